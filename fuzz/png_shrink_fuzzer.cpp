// libFuzzer target: any bytes read as a PNG shrunk by rows give the picture or a reason, reading
// and writing only inside their buffers and leaving nothing behind.
#include "png_shrink_x11.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The size the IHDR declares, shrunk to a few pixels: the reader is asked for no larger.
    const uint32_t w = size >= 24 ? Be32(data + 16) : 1, h = size >= 24 ? Be32(data + 20) : 1;
    const int width = int(std::clamp<uint32_t>(w, 1, 13)), height = int(std::clamp<uint32_t>(h, 1, 7));
    const int fd = memfd_create("png", 0);
    if (fd < 0 || write(fd, data, size) != ssize_t(size)) __builtin_trap();
    std::vector<unsigned char> out(size_t(width) * size_t(height) * 3);
    std::string reason;
    const bool read = fw::ReadPngShrunk("/proc/self/fd/" + std::to_string(fd), out.data(), width,
                                        height, reason);
    if (!read && reason.empty()) __builtin_trap();
    close(fd);
    return 0;
}
