#pragma once
#include <cstdio>
#include <string>

namespace fw {

// Opens a file for binary reading by its full path, which may hold any characters (UTF-8).
std::FILE* OpenFileForRead(const std::string& utf8Path);

}  // namespace fw
