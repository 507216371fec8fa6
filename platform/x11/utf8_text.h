// Text for Xft, which stops drawing at the first byte that is not UTF-8: a path may hold any.
#pragma once
#include <string>

namespace fw::x11 {

// The text with each byte that is not part of a well-formed UTF-8 letter replaced by U+FFFD.
std::string ValidUtf8(const std::string& text);

}  // namespace fw::x11
