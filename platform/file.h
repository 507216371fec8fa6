#pragma once
#include <cstdio>
#include <string>

namespace fw {

// Opens a regular file for binary reading by its full path, which may hold any characters
// (UTF-8). Anything else (a FIFO, a device, a folder) gives null, as a file that does not open
// does: the open never waits, so a FIFO without a writer cannot hold up a read.
std::FILE* OpenFileForRead(const std::string& utf8Path);
// Whether the path names something that is there but is not a regular file.
bool IsOtherThanFile(const std::string& utf8Path);

}  // namespace fw
