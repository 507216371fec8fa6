/*
 * Decides whether a picture's buffers can be held by adding up their bytes, then comparing them
 * with a share of the free physical memory and with the address space. The three public tests
 * differ only in the decoder frame they count and in that share, and all end in Fits.
 */
#include "image/picture_memory.h"

#include "platform/memory.h"

namespace {

constexpr uint64_t kBufferLimit = UINT32_MAX;

// The system decoder's frame at 4 bytes a pixel, or more than any buffer may take.
uint64_t FrameBytes(uint64_t width, uint64_t height)
{
    if (width > kBufferLimit || height > kBufferLimit) return UINT64_MAX;
    const uint64_t pixels = width * height;   // below 2^64: both are below 2^32
    // The largest value stands for too much: Fits refuses a frame above the limit before adding it
    // to a sum that would wrap.
    return pixels > kBufferLimit ? UINT64_MAX : pixels * 4;
}

bool Fits(uint64_t width, uint64_t height, uint64_t frame, uint64_t share)
{
    if (width == 0 || height == 0 || width > kBufferLimit || height > kBufferLimit) return false;
    const uint64_t pixels = width * height;
    if (pixels > kBufferLimit / 3 || frame > kBufferLimit) return false;
    const uint64_t row = width * 3;
    const uint64_t buffer = pixels * 3;
    // A width of 5 gives rows of 15 bytes padded to 16, so a third buffer counts; a width of 4
    // gives 12 and none.
    const uint64_t stride = (row + 3) / 4 * 4;
    const uint64_t padded = stride == row ? 0 : stride * height;
    return 2 * buffer + padded + frame <= fw::AvailablePhysicalMemory() / share &&
           fw::AddressSpaceHolds({buffer, buffer, padded, frame, kRoomForTheShow});
}

}  // namespace

bool PictureFits(int width, int height)
{
    return width > 0 && height > 0 && Fits(uint64_t(width), uint64_t(height), 0, 2);
}

bool SystemPictureFits(uint64_t width, uint64_t height)
{
    return Fits(width, height, FrameBytes(width, height), 4);
}

bool ShrunkPictureFits(int width, int height, uint64_t frameWidth, uint64_t frameHeight)
{
    return width > 0 && height > 0 &&
           Fits(uint64_t(width), uint64_t(height), FrameBytes(frameWidth, frameHeight), 4);
}
