// Real damaged files: each is read or refused with one of the reader's own messages, and
// nothing is read or written outside a buffer (the tests run under the sanitizers).
#include "image/gif_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace {

std::set<std::string> ReaderMessages(const std::string& path)
{
    return {
        "Error reading GIF Magic #\n" + path,
        "Error, " + path + " is not a valid .GIF file",
        "Error, Bad GIF Version number",
        "Error, failed to GIF read screen descriptor.\nGiving up",
        "Error reading GIF colormap",
        "Unexpected EOF in GIF.\nGiving up",
        "Error on extension read.\nGiving up",
        "Error on dimension read\nGiving up",
        "Error, image has no pixels.\nGiving up.",
        "Out of Memory in GIFRead",
        "Error reading GIF colormap\nGiving up",
        "Error reading GIF file\nLocalColorMap\nGiving up",
        "Error reading GIF file\nGIFScreen Colormap\nGiving up",
    };
}

}  // namespace

TEST(DamagedGifs, EachIsReadOrRefusedWithAMessage)
{
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(TEST_DATA_DIR "/damaged-gifs")) {
        if (entry.path().extension() == ".gif") paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    ASSERT_GT(paths.size(), 250u) << "the damaged files are missing";
    int read = 0;
    for (const std::string& path : paths) {
        CGifReader reader;
        int width = -1;
        int height = -1;
        std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(path, &width, &height));
        if (pixels) {
            ++read;
            EXPECT_GE(width, 1) << path;
            EXPECT_GE(height, 1) << path;
            // Touch every byte, so that a short buffer shows up under the sanitizers.
            volatile unsigned sum = 0;
            for (size_t i = 0; i < size_t(width) * height * 3; ++i) sum = sum + pixels[i];
        } else {
            EXPECT_EQ(ReaderMessages(path).count(reader.m_strError), 1u)
                << path << ": " << reader.m_strError;
            EXPECT_EQ(width, -1) << path;
        }
    }
    EXPECT_GT(read, 0);
}
