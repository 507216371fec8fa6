// A message in small light grey letters on black, in the server's fixed font: the one covering
// all of Unicode where the server has it, otherwise the plain one, whose missing letters show
// as question marks.
#include "dc.h"

#include "surface_x11.h"

#include <vector>

namespace fw {

using namespace x11;

namespace {

using Line = std::vector<XChar2b>;

XFontStruct* Font()
{
    static XFontStruct* font = [] {
        XFontStruct* f = XLoadQueryFont(
            X().dpy, "-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso10646-1");
        return f ? f : XLoadQueryFont(X().dpy, "fixed");
    }();
    return font;
}

// The text's letters as the font numbers them; a malformed UTF-8 sequence is one unknown letter.
std::vector<unsigned> Letters(const std::string& text, bool wide)
{
    std::vector<unsigned> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3
                         : lead >> 3 == 30 ? 4 : 0;
        unsigned code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F
                      : lead & 0x07;
        bool ok = length > 0 && i + size_t(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
            ok = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        i += ok ? size_t(length) : 1;
        out.push_back(ok && code <= (wide ? 0xFFFFu : 0xFFu) ? code : unsigned('?'));
    }
    return out;
}

int Width(const Line& line)
{
    return line.empty() ? 0 : XTextWidth16(Font(), line.data(), int(line.size()));
}

// Greedy lines: words while they fit, a word wider than the area cut where it must be.
std::vector<Line> BreakLines(const std::vector<unsigned>& letters, int width)
{
    std::vector<Line> lines(1);
    Line word;
    auto addWord = [&] {
        Line& line = lines.back();
        Line joined = line;
        if (!joined.empty())
            joined.push_back({0, ' '});
        joined.insert(joined.end(), word.begin(), word.end());
        if (Width(joined) <= width || line.empty()) {
            line = joined;
        } else {
            lines.push_back(word);
        }
        while (Width(lines.back()) > width && lines.back().size() > 1) {
            Line& tooWide = lines.back();
            size_t fit = tooWide.size() - 1;
            while (fit > 1 && Width(Line(tooWide.begin(), tooWide.begin() + long(fit))) > width)
                --fit;
            Line rest(tooWide.begin() + long(fit), tooWide.end());
            tooWide.resize(fit);
            lines.push_back(rest);
        }
        word.clear();
    };
    for (unsigned code : letters) {
        if (code == '\n') {
            addWord();
            lines.emplace_back();
        } else if (code == ' ') {
            addWord();
        } else {
            word.push_back({static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)});
        }
    }
    if (!word.empty())
        addWord();
    return lines;
}

}  // namespace

void DrawMessageText(HDC hdc, const RECT& area, const std::string& text)
{
    Surface* s = reinterpret_cast<Surface*>(hdc);
    XFontStruct* font = Font();
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (!s || !font || width < 1 || height < 1)
        return;
    ::Display* dpy = X().dpy;
    const std::vector<Line> lines = BreakLines(Letters(text, font->max_byte1 > 0), width);
    const int lineHeight = font->ascent + font->descent;
    const int textHeight = lineHeight * int(lines.size());
    // Centred in height too; a text taller than the area shows its beginning.
    int y = area.top + (textHeight < height ? (height - textHeight) / 2 : 0) + font->ascent;
    XRectangle clip = {short(area.left), short(area.top), static_cast<unsigned short>(width),
                       static_cast<unsigned short>(height)};
    XSetClipRectangles(dpy, s->gc, 0, 0, &clip, 1, Unsorted);
    XSetFont(dpy, s->gc, font->fid);
    XSetForeground(dpy, s->gc, s->Pixel(192, 192, 192));
    XSetBackground(dpy, s->gc, s->Pixel(0, 0, 0));
    // Opaque on black, so that drawing the same text again changes nothing.
    for (const Line& line : lines) {
        const int x = area.left + (width - Width(line)) / 2;
        if (!line.empty())
            XDrawImageString16(dpy, s->owner->xwin, s->gc, x, y, line.data(), int(line.size()));
        y += lineHeight;
    }
    XSetClipMask(dpy, s->gc, None);
}

}  // namespace fw
