// How much memory the machine, and the process's address space, can give a picture now.
#pragma once
#include <cstdint>
#include <vector>

namespace fw {

// Physical memory available at this moment, in bytes (the system's memory status).
uint64_t AvailablePhysicalMemory();

// Whether the address space can hold blocks of these sizes (in bytes) all at once, as the system
// would place them now: a 32-bit program runs out of address space long before the machine runs
// out of memory, and a block needs one free piece of its whole size.
bool AddressSpaceHolds(std::vector<uint64_t> sizes);

}  // namespace fw
