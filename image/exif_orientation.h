// The EXIF orientation of a JPEG file, read by the program itself: the system's imaging component
// does not report it everywhere (Wine's gives no metadata for JPEG).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fw {

// The orientation tag of the first EXIF segment in the first bytes of a JPEG file, 1 to 8
// (1 is upright); 1 when the data is no JPEG, has no such tag, or is cut short.
int ExifOrientation(const unsigned char* data, size_t size);
// The same for a file (UTF-8 path), looked for in its first 128 KiB; 1 when it cannot be read.
int FileExifOrientation(const std::string& utf8Path);

// Where stored pixel (sx, sy) goes in the upright picture: origin + sx * stepX + sy * stepY,
// in pixels, for orientations 1 to 8 (anything else counts as 1).
struct Placement {
    int64_t origin, stepX, stepY;
};
Placement PlacementFor(int orientation, int64_t storedWidth, int64_t storedHeight);
// Whether the orientation keeps the stored width and height (it turns no quarter).
inline bool KeepsSize(int orientation) { return orientation < 5 || orientation > 8; }

}  // namespace fw
