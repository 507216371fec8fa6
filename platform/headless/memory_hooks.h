// The headless backend's figures of available memory and of the address space, which tests set.
#pragma once
#include <cstdint>
#include <vector>

namespace fw::headless {

constexpr uint64_t kDefaultAvailableMemory = uint64_t(8) << 30;
void SetAvailableMemory(uint64_t bytes);
// The free pieces of the address space, in bytes; none given (the default) is no limit.
void SetFreeAddressPieces(std::vector<uint64_t> pieces);

}  // namespace fw::headless
