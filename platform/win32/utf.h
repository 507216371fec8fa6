/*
 * Conversions between UTF-8 strings and the UTF-16 of the wide Win32 calls.
 */
#pragma once
#include <string>

namespace fw {

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

}  // namespace fw
