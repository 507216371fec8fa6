// The platform's file opening, without the rest of the headless backend.
#include "platform/file.h"

std::FILE* fw::OpenFileForRead(const std::string& utf8Path)
{
    return std::fopen(utf8Path.c_str(), "rb");
}
