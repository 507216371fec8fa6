// The text of messages, made valid UTF-8 for Xft, and the icon the windows carry.
#include "icon_pixels.h"
#include "utf8_text.h"

#include <gtest/gtest.h>

using fw::x11::ValidUtf8;

TEST(Utf8Text, EachMalformedByteBecomesAReplacementCharacter)
{
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string text, valid;
    } cases[] = {
        {"/home/u/a.gif", "/home/u/a.gif"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"/a\xFF\xFE.gif", "/a" + r + r + ".gif"},            // Latin-1 bytes, the rest kept
        {"\xE9t\xE9", r + "t" + r},
        {"\xC3", r},                                         // cut short at the end
        {"\xE2\x82", r + r},
        {"\xC0\xAF", r + r},                                 // an overlong '/'
        {"\xED\xA0\x80", r + r + r},                         // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                 // past U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

TEST(Icon, TheBuiltInIconGivesBothSizesOpaqueTopRowFirst)
{
    const std::vector<unsigned long> icon =
        fw::x11::IconCardinals(fw::x11::kIconFile, fw::x11::kIconFileSize);
    ASSERT_EQ(icon.size(), 2 + 32 * 32 + 2 + 16 * 16);
    EXPECT_EQ(icon[0], 32u);
    EXPECT_EQ(icon[1], 32u);
    EXPECT_EQ(icon[2 + 32 * 32], 16u);
    // The dark frame at the corners, the sky (blue above red) at the top, grass at the bottom.
    EXPECT_EQ(icon[2], 0xFF141414u);
    const unsigned long top = icon[2 + 2 * 32 + 4], bottom = icon[2 + 29 * 32 + 4];
    EXPECT_GT(top & 0xFF, (top >> 16) & 0xFF);
    EXPECT_GT((bottom >> 8) & 0xFF, bottom & 0xFF);
}

TEST(Icon, ADamagedFileGivesWhatIsWhole)
{
    const unsigned char* file = fw::x11::kIconFile;
    const size_t size = fw::x11::kIconFileSize;
    EXPECT_TRUE(fw::x11::IconCardinals(file, 5).empty());
    // Cut inside the second image: the first alone.
    EXPECT_EQ(fw::x11::IconCardinals(file, size - 10).size(), 2u + 32 * 32);
    // Cut inside the directory.
    EXPECT_TRUE(fw::x11::IconCardinals(file, 20).empty());
    std::vector<unsigned char> bad(file, file + size);
    bad[2] = 2;   // a cursor file
    EXPECT_TRUE(fw::x11::IconCardinals(bad.data(), bad.size()).empty());
}
