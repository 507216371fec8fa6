// The headless backend's figure of available memory, which tests set.
#pragma once
#include <cstdint>

namespace fw::headless {

constexpr uint64_t kDefaultAvailableMemory = uint64_t(8) << 30;
void SetAvailableMemory(uint64_t bytes);

}  // namespace fw::headless
