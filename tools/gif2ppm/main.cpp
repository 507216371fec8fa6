// gif2ppm IN.gif OUT.ppm: shows what the saver's GIF reader makes of a file, as a binary PPM
// with the rows as they stand in the file, top row first.
#include "image/gif_reader.h"
#include "memory_hooks.h"
#include "platform/x11/kernel_memory_x11.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

static bool WritePpm(const char* path, const unsigned char* bgr, int width, int height)
{
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = bgr + static_cast<size_t>(y) * row.size();
        for (size_t i = 0; i < row.size(); i += 3) {
            row[i] = src[i + 2];
            row[i + 1] = src[i + 1];
            row[i + 2] = src[i];
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    bool written = !std::ferror(out);
    return std::fclose(out) == 0 && written;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gif2ppm IN.gif OUT.ppm\n");
        return 2;
    }
    // The reader's bound on a picture's size is this machine's, not the headless figure.
    fw::headless::SetAvailableMemory(fw::KernelAvailableMemory());
    CGifReader reader;
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(argv[1], &width, &height));
    if (!pixels) {
        std::fprintf(stderr, "%s\n", reader.m_strError.c_str());
        return 1;
    }
    if (!WritePpm(argv[2], pixels.get(), width, height)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
