// How much memory the machine, and the process's address space, can give a picture now, and the
// buffers of pictures and frames.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

// Physical memory available at this moment, in bytes (the system's memory status).
uint64_t AvailablePhysicalMemory();

// Whether the address space can hold blocks of these sizes (in bytes) all at once, as the system
// would place them now: a 32-bit program runs out of address space long before the machine runs
// out of memory, and a block needs one free piece of its whole size.
bool AddressSpaceHolds(std::vector<uint64_t> sizes);

// A buffer of bytes for a picture or a frame, freed with delete[]; null when none can be had.
// A large one is a buffer given back before when one is big enough (its pages are already
// the program's: a fresh buffer's first touch of each page costs more than writing it), or
// else fresh memory that the system may back with huge pages.
unsigned char* NewBuffer(size_t bytes);

// Takes back a buffer of at least bytes, made by NewBuffer, for the next NewBuffer to reuse;
// the two last given back are kept, and only large ones. Any thread may call both.
void GiveBackBuffer(unsigned char* buffer, size_t bytes);

// The backend's part: asks the system to back the buffer's whole pages with huge pages where
// it has them, before they are first touched.
void AdviseHugePages(unsigned char* buffer, size_t bytes);

}  // namespace fw
