// The Win32 types, messages and constants the program uses. On Windows they come from the system
// headers; platform/posix/ defines the same names with the same values.
#pragma once
#include "backend_sys.h"
