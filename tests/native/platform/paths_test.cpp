// Paths parted and joined as on Windows, whose paths the tests' stand-in takes: roots keep their
// separator.
#include "platform/folder.h"

#include <gtest/gtest.h>

TEST(PathsTest, ARootKeepsItsSeparator)
{
    struct Case {
        const char* path;
        const char* parent;
    } cases[] = {
        {"C:\\a\\b.gif", "C:\\a"}, {"D:\\photo.jpg", "D:\\"}, {"\\b.gif", "\\"},
        {"/photo.jpg", "/"},       {"/a/b/c.gif", "/a/b"},   {"b.gif", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::ParentFolder(c.path), c.parent) << c.path;

    EXPECT_EQ(fw::JoinPath("/", "a"), "/a");
    EXPECT_EQ(fw::JoinPath("D:\\", "a.gif"), "D:\\a.gif");
    EXPECT_EQ(fw::JoinPath("/home/me", "a.gif"), "/home/me/a.gif");
    EXPECT_EQ(fw::JoinPath("", "a.gif"), "a.gif");
}
