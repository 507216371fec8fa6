#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace fw {

// Opens a regular file for binary reading by its full path, which may hold any characters
// (UTF-8). Anything else (a FIFO, a device, a folder) gives null, as a file that does not open
// does: the open never waits, so a FIFO without a writer cannot hold up a read.
std::FILE* OpenFileForRead(const std::string& utf8Path);
// Moves an open file to offset bytes from its start, past 2 GiB too; false when it cannot.
bool SeekFile(std::FILE* file, uint64_t offset);
// Whether the path names something that is there but is not a regular file.
bool IsOtherThanFile(const std::string& utf8Path);

}  // namespace fw
