// The EXIF orientation of a JPEG file, read by the program itself: the system's imaging component
// does not report it everywhere (Wine's gives no metadata for JPEG).
#pragma once
#include <cstddef>

namespace fw {

// How much of a file's beginning the orientation is looked for in.
constexpr size_t kExifSearchBytes = size_t(128) << 10;

// The orientation tag of the first EXIF segment in the first bytes of a JPEG file, 1 to 8
// (1 is upright); 1 when the data is no JPEG, has no such tag, or is cut short.
int ExifOrientation(const unsigned char* data, size_t size);

}  // namespace fw
