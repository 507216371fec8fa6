// The few system services the show needs besides windows: messages, time, cursor.
#pragma once
#include "sys.h"
#include <string>

namespace fw {

// Whether any message for this thread is waiting; nothing is removed.
BOOL MessageWaiting();
void PostQuit(int exitCode);
LRESULT SendMessageTo(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

DWORD TickCount();
// Blocks for up to ms milliseconds, returning early once input or a posted message is waiting.
void WaitForMessage(DWORD ms);

void HideCursor();

// The module's file name without directory and extension.
std::string ModuleBaseName();

}  // namespace fw
