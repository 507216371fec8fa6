// Stands in for the platform's file opening: the file's content is the current fuzz input.
#include "fuzz_input.h"

#include "memory_hooks.h"
#include "platform/file.h"

#include <vector>

static std::vector<unsigned char> g_input;

void SetFuzzInput(const uint8_t* data, size_t size)
{
    g_input.assign(data, data + size);
}

std::FILE* fw::OpenFileForRead(const std::string&)
{
    if (g_input.empty()) return std::fopen("/dev/null", "rb");
    return fmemopen(g_input.data(), g_input.size(), "rb");
}

// A machine of little memory: the many inputs that declare huge pictures are refused or stay
// small, so the fuzzer spends its time decoding rather than blackening.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fw::headless::SetAvailableMemory(uint64_t(16) << 20);
    return 0;
}
