// What is opened for a read: regular files only, and never with an open that waits.
#include "platform/file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Place(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("file_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / name).string();
    fs::remove_all(path);
    return path;
}

}  // namespace

// The test holds the FIFO open for writing, so that an open that does not check what it opens
// returns at once and the test fails rather than waits.
TEST(FileTest, OnlyARegularFileIsOpened)
{
    const std::string file = Place("a.gif");
    std::ofstream(file) << "GIF89a";
    const std::string fifo = Place("fifo.gif");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string folder = Place("folder.gif");
    fs::create_directories(folder);
    struct Case {
        std::string path;
        bool opens, otherThanFile;
    } cases[] = {
        {file, true, false},    {fifo, false, true},    {folder, false, true},
        {"/dev/null", false, true}, {Place("missing.gif"), false, false},
    };
    for (const Case& c : cases) {
        std::FILE* f = fw::OpenFileForRead(c.path);
        EXPECT_EQ(f != nullptr, c.opens) << c.path;
        if (f) {
            char magic[7] = {};
            EXPECT_EQ(std::fread(magic, 1, 6, f), 6u);
            EXPECT_STREQ(magic, "GIF89a");
            std::fclose(f);
        }
        EXPECT_EQ(fw::IsOtherThanFile(c.path), c.otherThanFile) << c.path;
    }
    close(writer);
    fs::remove_all(fs::path(file).parent_path());
}
