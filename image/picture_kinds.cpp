/*
 * One extension list serves both the dialog's filter and the folder search's name test, so the two
 * agree.
 */
#include "image/picture_kinds.h"

namespace {

// Lower case without the dot, since names are lowered before the comparison.
const char* const kExtensions[] = {"gif", "jpg", "jpeg", "png", "bmp", "tif", "tiff"};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::string PicturePattern()
{
    std::string pattern;
    for (const char* ext : kExtensions)
        pattern += (pattern.empty() ? "*." : ";*.") + std::string(ext);
    return pattern;
}

bool HasPictureExtension(const std::string& name)
{
    // The last dot counts: "a.png.GIF" gives "gif"; "a." gives an empty extension, which matches
    // nothing.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext;
    for (size_t i = dot + 1; i < name.size(); ++i)
        ext += Lower(name[i]);
    for (const char* known : kExtensions)
        if (ext == known)
            return true;
    return false;
}
