// How much memory the machine can give a picture now.
#pragma once
#include <cstdint>

namespace fw {

// Physical memory available at this moment, in bytes (the system's memory status).
uint64_t AvailablePhysicalMemory();

}  // namespace fw
