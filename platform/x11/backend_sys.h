// The Win32 names the program uses, with the system's values: the same set as the tests'
// stand-in, which defines them without Windows.
#pragma once
#include "../headless/backend_sys.h"
