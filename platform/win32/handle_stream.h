// A C stream over a file the system opened, for the readers that take one.
#pragma once
#include "backend_sys.h"

#include <cstdio>

namespace fw {

// A stream that reads from the handle's position on and owns it; null, with the handle closed,
// when none can be made.
std::FILE* ReadStreamOf(HANDLE handle);

}  // namespace fw
