// The fuzzer hands the reader its input as the content of every file it opens.
#pragma once
#include <cstddef>
#include <cstdint>

void SetFuzzInput(const uint8_t* data, size_t size);
