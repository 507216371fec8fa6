// The sample picture is a resource of the program, named by a path no file can have ('<' and
// '>' are not allowed in names), so that it is stored and shown as any other path is.
#pragma once
#include <cstdio>

namespace fw {

inline constexpr char kSamplePicturePath[] = "<sample picture>";

// The sample's bytes as a file for reading; null when they cannot be given.
std::FILE* OpenSamplePicture();

}  // namespace fw
