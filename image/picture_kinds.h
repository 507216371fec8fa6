// The kinds of picture the saver reads, by the extensions its file dialog lists.
#pragma once
#include <string>

// "*.gif;*.jpg;..." for a file dialog's filter.
std::string PicturePattern();
// Whether a file's name ends in one of the extensions, in any case.
bool HasPictureExtension(const std::string& name);
