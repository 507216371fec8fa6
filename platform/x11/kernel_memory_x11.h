// The memory a Linux machine can give a picture now, as its kernel tells it; no X11 in it, so
// that the developers' tools on Linux can take the bound the Linux program takes.
#pragma once
#include <cstdint>

namespace fw {

// What the kernel estimates can be had without swapping (MemAvailable), or failing that the
// free pages.
uint64_t KernelAvailableMemory();

}  // namespace fw
