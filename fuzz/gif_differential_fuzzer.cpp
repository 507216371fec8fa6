// libFuzzer target: the program's GIFRead and today's (the oracle) on the same bytes must give
// the same pixels, size and message.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_input.h"
#include "gif_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetFuzzInput(data, size);
    const std::string difference = DifferenceFromOracle("fuzz.gif");
    if (!difference.empty()) {
        std::fprintf(stderr, "the readers differ: %s\n", difference.c_str());
        __builtin_trap();
    }
    return 0;
}
