// The picture setting, GIFName: a stored value, whatever it is, is used as stored; when none
// was ever stored, the first showing takes the first of the system's places that is there, so
// that it shows a picture before any is chosen.
#pragma once
#include <optional>
#include <string>

// The path as the configuration dialog shows it and OK stores it; the show fills in its
// variables (fw::ExpandPath).
std::string PictureSetting(const std::optional<std::string>& stored);
