// The 32-bit Windows heap hands out blocks aligned to 8 bytes only, though the compiler takes a
// plain new to give 16. Here every plain new, while asked, returns a block 8 bytes off a
// multiple of 16, so that vector code loading 16 aligned bytes from the heap faults here as it
// does there.
#include "image/area_shrink.h"
#include "support/vector_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

bool g_eightByteHeap = false;

// The block's start is kept just before what is handed out.
void* Allocate(size_t size)
{
    unsigned char* block = static_cast<unsigned char*>(std::malloc(size + 32));
    if (!block)
        return nullptr;
    uintptr_t at = (reinterpret_cast<uintptr_t>(block) + 16 + 15) & ~uintptr_t(15);
    if (g_eightByteHeap)
        at += 8;
    reinterpret_cast<void**>(at)[-1] = block;
    return reinterpret_cast<void*>(at);
}

void Free(void* p)
{
    if (p)
        std::free(static_cast<void**>(p)[-1]);
}

}  // namespace

void* operator new(size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    Free(p);
}
void operator delete[](void* p) noexcept
{
    Free(p);
}
void operator delete(void* p, size_t) noexcept
{
    Free(p);
}
void operator delete[](void* p, size_t) noexcept
{
    Free(p);
}

namespace {

std::vector<unsigned char> Shrunk(const std::vector<unsigned char>& picture, int width,
                                  int height, int toWidth, int toHeight)
{
    std::vector<unsigned char> out((size_t)toWidth * toHeight * 3);
    const fw::PixelRows rows = {picture.data(), width, height, (size_t)width * 3};
    EXPECT_TRUE(fw::ShrinkPart(rows, toWidth, toHeight, 0, 0, toWidth, toHeight, out.data(),
                               (size_t)toWidth * 3));
    return out;
}

}  // namespace

// Sizes the vector code takes, on each path: a photograph on a screen, one on a 2160-line
// screen, and sizes of no common divisor (summed in 32 bits).
TEST(EightByteHeap, TheShrinkGivesTheSameBytes)
{
    const struct {
        int width, height, toWidth, toHeight;
    } sizes[] = {{600, 400, 384, 216}, {1536, 1152, 1024, 768}, {600, 400, 324, 216},
                 {1583, 61, 649, 25}};
    for (const VectorPath& path : VectorPaths()) {
        VectorLimit limit(path.level);
        for (const auto& s : sizes) {
            std::vector<unsigned char> picture((size_t)s.width * s.height * 3);
            uint32_t noise = 1;
            for (unsigned char& b : picture) {
                noise = noise * 1664525u + 1013904223u;
                b = (unsigned char)(noise >> 24);
            }
            const std::vector<unsigned char> usual =
                Shrunk(picture, s.width, s.height, s.toWidth, s.toHeight);
            g_eightByteHeap = true;
            const std::vector<unsigned char> offset =
                Shrunk(picture, s.width, s.height, s.toWidth, s.toHeight);
            g_eightByteHeap = false;
            EXPECT_EQ(offset, usual) << path.name << ", " << s.width << "x" << s.height << " to "
                                     << s.toWidth << "x" << s.toHeight;
        }
    }
}
