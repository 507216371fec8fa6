// The component library (ole32), found at its first use, and a holder that releases an interface.
#pragma once
#include "system_dll.h"

#include <objbase.h>

namespace fw {

// Owns one reference and releases it at destruction; copying is barred because two holders would
// both release it.
template <class T>
class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() { Reset(); }
    // Releases what is held first, so the callee can write a new reference into the empty holder.
    T** Out() { Reset(); return &m_p; }
    T* operator->() const { return m_p; }
    // Lends the pointer without adding a reference; it is good only while the holder keeps it.
    T* Get() const { return m_p; }
    void Reset()
    {
        if (m_p) m_p->Release();
        m_p = nullptr;
    }

private:
    T* m_p = nullptr;
};

struct Ole {
    decltype(CoInitializeEx)* initialize =
        SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    decltype(CoUninitialize)* uninitialize =
        SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
    decltype(CoCreateInstance)* createInstance =
        SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    decltype(CoTaskMemFree)* taskMemFree =
        SystemFunction<decltype(CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");

    // Check this before calling through the pointers, since a function that was not found is null
    // here.
    bool Found() const { return initialize && uninitialize && createInstance && taskMemFree; }
};

}  // namespace fw
