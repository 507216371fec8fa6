// libFuzzer target: GIFRead on any bytes must end in a picture or a message, within bounds.
#include "image/gif_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetFuzzInput(data, size);
    CGifReader reader;
    int width = 0;
    int height = 0;
    unsigned char* pixels = reader.GIFRead("fuzz.gif", &width, &height);
    if (pixels != nullptr) {
        // Every byte of the picture must be there to be read.
        volatile unsigned sum = 0;
        for (size_t i = 0; i < size_t(width) * size_t(height) * 3; ++i) sum = sum + pixels[i];
        delete[] pixels;
    } else if (reader.m_strError.empty() || reader.m_strError == "No Error") {
        __builtin_trap();   // a refusal always says why
    }
    return 0;
}
