// A message in light grey letters on black, in the desktop's sans-serif font through Xft: any
// size, and any letter the fonts have.
#include "dc.h"

#include "surface_x11.h"
#include "utf8_text.h"

#include <X11/Xft/Xft.h>

#include <algorithm>
#include <map>
#include <vector>

namespace fw {

using namespace x11;

namespace {

// Letters of at least this many pixels, as the small ones of a desktop are.
const int kSmallestLetters = 12;

// One font a size, kept for the program's life.
XftFont* FontOfSize(int pixels)
{
    static std::map<int, XftFont*> fonts;
    XftFont*& font = fonts[pixels];
    if (!font)
        font = XftFontOpen(X().dpy, X().screen, XFT_FAMILY, XftTypeString, "sans-serif",
                           XFT_PIXEL_SIZE, XftTypeDouble, double(pixels), nullptr);
    return font;
}

int Width(XftFont* font, const std::string& text)
{
    if (text.empty())
        return 0;
    XGlyphInfo extents;
    XftTextExtentsUtf8(X().dpy, font, reinterpret_cast<const FcChar8*>(text.data()),
                       int(text.size()), &extents);
    return extents.xOff;
}

// The length of the UTF-8 letter that starts at i (a malformed byte is one letter).
size_t LetterLength(const std::string& text, size_t i)
{
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// Greedy lines: words while they fit; a word wider than the area cut where it must be.
std::vector<std::string> BreakLines(XftFont* font, const std::string& text, int width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        size_t at = start;
        while (at < end) {
            size_t wordEnd = std::min(text.find(' ', at), end);
            const std::string word = text.substr(at, wordEnd - at);
            const std::string joined = line.empty() ? word : line + " " + word;
            if (Width(font, joined) <= width || line.empty()) {
                line = joined;
            } else {
                lines.push_back(line);
                line = word;
            }
            while (Width(font, line) > width && LetterLength(line, 0) < line.size()) {
                size_t fit = LetterLength(line, 0);
                for (size_t next = fit + LetterLength(line, fit);
                     next <= line.size() && Width(font, line.substr(0, next)) <= width;
                     next += next < line.size() ? LetterLength(line, next) : 1)
                    fit = next;
                lines.push_back(line.substr(0, fit));
                line.erase(0, fit);
            }
            at = wordEnd + 1;
        }
        lines.push_back(line);
        if (end >= text.size())
            return lines;
        start = end + 1;
    }
}

XftColor Colour(Surface& s, Colormap colormap, unsigned short level)
{
    XRenderColor value = {level, level, level, 0xFFFF};
    XftColor colour = {};
    XftColorAllocValue(X().dpy, s.visual, colormap, &value, &colour);
    return colour;
}

}  // namespace

void DrawMessageText(HDC hdc, const RECT& area, const std::string& text)
{
    Surface* s = reinterpret_cast<Surface*>(hdc);
    const int width = area.right - area.left, height = area.bottom - area.top;
    XftFont* font = s && width > 0 && height > 0
                        ? FontOfSize(std::max(kSmallestLetters, height / 40))
                        : nullptr;
    if (!font)
        return;
    ::Display* dpy = X().dpy;
    XWindowAttributes attrs = {};
    {
        ErrorTrap trap;
        if (!XGetWindowAttributes(dpy, s->owner->xwin, &attrs) || trap.Failed())
            return;
    }
    XftDraw* draw = XftDrawCreate(dpy, s->owner->xwin, s->visual, attrs.colormap);
    if (!draw)
        return;
    XRectangle clip = {short(area.left), short(area.top), static_cast<unsigned short>(width),
                       static_cast<unsigned short>(height)};
    XftDrawSetClipRectangles(draw, 0, 0, &clip, 1);
    XftColor grey = Colour(*s, attrs.colormap, 0xC0C0);
    XftColor black = Colour(*s, attrs.colormap, 0);
    const std::vector<std::string> lines = BreakLines(font, ValidUtf8(text), width);
    const int lineHeight = font->ascent + font->descent;
    const int textHeight = lineHeight * int(lines.size());
    // Centred in height too; a text taller than the area shows its beginning.
    int top = area.top + std::max(0, (height - textHeight) / 2);
    for (const std::string& line : lines) {
        const int lineWidth = Width(font, line);
        const int x = area.left + (width - lineWidth) / 2;
        // Black behind each line first, so that drawing the same text again changes nothing.
        XftDrawRect(draw, &black, x, top, unsigned(std::max(lineWidth, 0)), unsigned(lineHeight));
        XftDrawStringUtf8(draw, &grey, font, x, top + font->ascent,
                          reinterpret_cast<const FcChar8*>(line.data()), int(line.size()));
        top += lineHeight;
    }
    XftColorFree(dpy, s->visual, attrs.colormap, &grey);
    XftColorFree(dpy, s->visual, attrs.colormap, &black);
    XftDrawDestroy(draw);
}

}  // namespace fw
