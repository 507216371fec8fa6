/*
 * Opens files through fopen in binary mode; null means failure.
 */
#include "file.h"

namespace fw {

std::FILE* OpenFileForRead(const std::string& utf8Path)
{
    return std::fopen(utf8Path.c_str(), "rb");
}

}  // namespace fw
