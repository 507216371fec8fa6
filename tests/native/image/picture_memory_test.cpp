// The size bound follows the memory the machine has now: a picture whose two buffers would take
// more than half of it, or that the address space cannot hold, is refused with the reader's
// out-of-memory message.
#include "gif_fixture.h"
#include "image/gif_reader.h"
#include "image/picture_memory.h"
#include "memory_hooks.h"

#include <gtest/gtest.h>

#include <memory>

using namespace gif_fixture;

namespace {

class PictureMemoryTest : public ::testing::Test {
protected:
    ~PictureMemoryTest() override
    {
        fw::headless::SetAvailableMemory(fw::headless::kDefaultAvailableMemory);
        fw::headless::SetFreeAddressPieces({});
    }
};

std::string Picture(int width)
{
    const std::vector<int> indices(size_t(width) * 60, 1);
    return WriteTempFile("memory.gif", SimpleGif(width, 60, {{0, 0, 0}, {9, 8, 7}}, indices));
}

}  // namespace

// 100 x 60 pixels: 18,000 bytes a buffer, 36,000 for the source and the work buffer together.
// 99 x 60: rows of 297 bytes, padded to 300 in the presentation's copy: 17,820 twice and 18,000.
TEST_F(PictureMemoryTest, RefusedWhenItsBuffersExceedHalfOfWhatIsAvailable)
{
    struct Case {
        int width;
        uint64_t available;
        bool shows;
    } cases[] = {{100, 72'000, true}, {100, 71'999, false}, {100, 0, false},
                 {100, uint64_t(1) << 40, true}, {99, 107'280, true}, {99, 107'279, false}};
    for (const Case& c : cases) {
        const std::string path = Picture(c.width);
        fw::headless::SetAvailableMemory(c.available);
        CGifReader reader;
        int width = -1, height = -1;
        std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(path, &width, &height));
        EXPECT_EQ(pixels != nullptr, c.shows) << c.width << " wide, " << c.available << " bytes";
        if (c.shows) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(pixels[3 * (c.width * 60 - 1) + 2], 9);   // the last pixel's red
        } else {
            EXPECT_EQ(reader.m_strError, "Out of Memory in GIFRead");
            EXPECT_EQ(width, -1);
        }
    }
}

// Plenty of memory, little address space: each buffer of 18,000 bytes needs a free piece that
// holds it whole, beside the room the rest of the show takes; two pieces may share the buffers.
TEST_F(PictureMemoryTest, RefusedWhenTheAddressSpaceCannotHoldItsBuffers)
{
    const uint64_t room = kRoomForTheShow;
    struct Case {
        std::vector<uint64_t> pieces;
        bool shows;
    } cases[] = {
        {{room + 36'000}, true},
        {{room + 35'999}, false},
        {{room, 18'000, 18'000}, true},
        {{room, 18'000, 17'999}, false},
        {{room - 1, 1'000'000}, false},
    };
    for (const Case& c : cases) {
        const std::string path = Picture(100);
        fw::headless::SetFreeAddressPieces(c.pieces);
        CGifReader reader;
        int width = -1, height = -1;
        std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(path, &width, &height));
        EXPECT_EQ(pixels != nullptr, c.shows) << c.pieces.back();
        if (!c.shows) {
            EXPECT_EQ(reader.m_strError, "Out of Memory in GIFRead");
        }
    }
}

// A 32-bit program marked large-address-aware, as its address space looks under Wine: pieces of
// 1883, 1007, 598 and 343 MB. 16000 x 16000 fits (768 MB twice, and the decoder's frame of
// 1 GB); 24000 x 24000 (1.7 GB twice) does not, nor does 13500 x 13500 (547 MB twice) in the
// pieces of 598, 497 and 343 MB that the 2 GB of a program without the mark leave.
TEST_F(PictureMemoryTest, AThirtyTwoBitAddressSpaceBoundsThePicture)
{
    const uint64_t mb = 1 << 20;
    const std::vector<uint64_t> wide = {1883 * mb, 1007 * mb, 598 * mb, 343 * mb};
    fw::headless::SetAvailableMemory(uint64_t(32) << 30);
    fw::headless::SetFreeAddressPieces(wide);
    EXPECT_TRUE(SystemPictureFits(16000, 16000));
    EXPECT_FALSE(SystemPictureFits(24000, 24000));
    EXPECT_TRUE(PictureFits(13500, 13500));
    fw::headless::SetFreeAddressPieces({598 * mb, 497 * mb, 343 * mb});
    EXPECT_FALSE(PictureFits(13500, 13500));
}

// 65535 x 21845 declared by a tiny file: 4.3 GB a buffer, refused on a machine of 8 GB before
// anything is allocated.
TEST_F(PictureMemoryTest, HugeDeclaredSizeIsRefusedWithoutAllocating)
{
    const Bytes data = Header() + Screen(0x80) + ColourTable({{0, 0, 0}, {1, 1, 1}}) +
                       Descriptor(65535, 21845, 0) + ImageData(2, {{4, 3}, {5, 3}}) + Bytes{0x3B};
    CGifReader reader;
    int width = -1, height = -1;
    std::unique_ptr<unsigned char[]> pixels(
        reader.GIFRead(WriteTempFile("huge.gif", data), &width, &height));
    EXPECT_EQ(pixels, nullptr);
    EXPECT_EQ(reader.m_strError, "Out of Memory in GIFRead");
}

// However much the machine has, one buffer stays within 4 GiB: the window's 3 bytes a pixel, and
// the system decoder's frame at 4 bytes a pixel.
TEST_F(PictureMemoryTest, NoBufferPasses4GiBOnAMachineOfAnySize)
{
    fw::headless::SetAvailableMemory(uint64_t(1) << 50);
    struct Case {
        uint64_t width, height;
        bool fits, systemFits;
    } cases[] = {
        {65535, 21845, true, false},   // 4,294,836,225 bytes a buffer
        {65535, 21846, false, false},  // 4,295,032,830
        {32768, 32767, true, true},    // a frame of 4,294,836,224 bytes
        {32768, 32768, true, false},   // 4,294,967,296
        {uint64_t(1) << 32, 1, false, false},
        {1, uint64_t(1) << 32, false, false},
        {uint64_t(1) << 40, uint64_t(1) << 40, false, false},
    };
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(SystemPictureFits(c.width, c.height), c.systemFits) << size;
        if (c.width > INT32_MAX || c.height > INT32_MAX) continue;
        EXPECT_EQ(PictureFits(int(c.width), int(c.height)), c.fits) << size;
    }
}
