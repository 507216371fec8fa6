/*
 * Gets the text of an error code from the system, trims its end and returns it as UTF-8.
 */
#include "system_message.h"

#include "utf.h"

namespace fw {

std::string SystemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || !text) return "";
    std::wstring message(text, length);
    // FormatMessageW allocated this buffer for the caller to free; message already holds its own
    // copy.
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' '))
        message.pop_back();
    return Narrow(message);
}

}  // namespace fw
