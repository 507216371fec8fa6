// libFuzzer target: the header of any bytes gives a kind and a size, or no size, reading only
// inside them; read from a file, a block at a time, it gives the same.
#include "image/picture_header.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

bool Same(const DeclaredPicture& a, const DeclaredPicture& b)
{
    return a.kind == b.kind && a.width == b.width && a.height == b.height &&
           a.rowByRow == b.rowByRow;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryBytes memory(data, size);
    const DeclaredPicture fromMemory = ReadPictureHeader(memory);
    if ((fromMemory.width == 0) != (fromMemory.height == 0)) __builtin_trap();
    if (size == 0) return 0;   // an empty stream cannot be opened
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    FileBytes fileBytes(file);
    const DeclaredPicture fromFile = ReadPictureHeader(fileBytes);
    std::fclose(file);
    if (!Same(fromMemory, fromFile)) __builtin_trap();
    return 0;
}
