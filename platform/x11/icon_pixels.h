// The program's icon for _NET_WM_ICON, from the same icon file as the Windows program's.
#pragma once
#include <cstddef>
#include <vector>

namespace fw::x11 {

// Each 32-bit image of an icon file as _NET_WM_ICON holds it: width, height, then the pixels
// as 0xAARRGGBB from the top row down. Empty for a file that is not such an icon; a damaged
// image is left out.
std::vector<unsigned long> IconCardinals(const unsigned char* data, size_t size);

// The program's own icon file, built in.
extern const unsigned char kIconFile[];
extern const size_t kIconFileSize;

}  // namespace fw::x11
