// Functions of the system DLLs that only some runs need (the configuration dialog, pictures that
// are not GIF), found at their first use: under Wine, loading them at start delays the show's
// first frame by tens of milliseconds.
#pragma once
#include <windows.h>

namespace fw {

// The function name of the DLL of that name in the system directory, never one beside the
// program; null when either is missing.
FARPROC SystemDllProc(const wchar_t* dll, const char* name);

// The same with the function's own type, e.g. SystemFunction<decltype(CoUninitialize)>.
template <typename F>
F* SystemFunction(const wchar_t* dll, const char* name)
{
    return reinterpret_cast<F*>(reinterpret_cast<void*>(SystemDllProc(dll, name)));
}

}  // namespace fw
