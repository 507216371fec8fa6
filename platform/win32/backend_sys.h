#pragma once
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
// The framework's own operation of this name would otherwise be renamed by the A/W macros.
#undef PostMessage
