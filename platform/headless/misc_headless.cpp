/*
 * Answers message boxes at once with IDOK, keeping their text, and opens files through fopen.
 */
#include "file.h"
#include "message_box.h"
#include "test_hooks.h"

namespace fw {

int MessageBox(const std::string& text)
{
    headless::State().messageBoxes.push_back(text);
    return IDOK;
}

std::FILE* OpenFileForRead(const std::string& utf8Path)
{
    return std::fopen(utf8Path.c_str(), "rb");
}

}  // namespace fw
