#pragma once
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
// The framework's own operations of these names would otherwise be renamed by the A/W macros.
#undef MessageBox
#undef PostMessage
