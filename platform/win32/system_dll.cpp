#include "system_dll.h"

namespace fw {

// The DLL stays loaded for the rest of the program, as an imported one would.
FARPROC SystemDllProc(const wchar_t* dll, const char* name)
{
    HMODULE module = GetModuleHandleW(dll);
    if (!module)
        module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace fw
