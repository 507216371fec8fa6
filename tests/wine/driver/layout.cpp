// Whether a dialog's controls fit: each text against the room its control gives it, measured
// in the font the dialog manager makes from the template's, and controls that overlap.
#include "driver.h"

#include <vector>

namespace {

struct Item {
    HWND hwnd;
    int id;
    std::string cls;
    LONG style;
    RECT rect;   // in the dialog's client coordinates
};

BOOL CALLBACK CollectItem(HWND hwnd, LPARAM lParam)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    reinterpret_cast<std::vector<Item>*>(lParam)->push_back(
        {hwnd, GetDlgCtrlID(hwnd), ClassOf(hwnd), GetWindowLongW(hwnd, GWL_STYLE), r});
    return TRUE;
}

bool IsGroupBox(const Item& item)
{
    return item.cls == "Button" && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The width of the control that its text may take, less what the system draws beside it; 0 for
// a control whose text is not drawn whole (an edit box scrolls, a path line shortens itself).
int TextRoom(const Item& item, int averageChar)
{
    const int width = item.rect.right - item.rect.left;
    const LONG type = item.style & BS_TYPEMASK;
    if (item.cls == "Button") {
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
            return width - 2 * 4;   // the edges and the focus frame
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON)
            return width - GetSystemMetrics(SM_CXMENUCHECK) - averageChar / 2;
        if (type == BS_GROUPBOX)
            return width - 2 * averageChar;
        return 0;
    }
    const LONG kind = item.style & SS_TYPEMASK;
    if (item.cls == "Static" && kind == SS_LEFT && !(item.style & SS_PATHELLIPSIS))
        return width;
    return 0;
}

}  // namespace

void SayLayout(HWND dlg, const wchar_t* face, int points)
{
    HDC dc = GetDC(nullptr);
    LOGFONTW lf = {};
    lf.lfHeight = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    // The dialog base units, worked out as the dialog manager does.
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent = {};
    GetTextExtentPoint32W(dc, letters, 52, &extent);
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc, &tm);
    const int baseX = (extent.cx / 26 + 1) / 2;
    Say("font base=%dx%d", baseX, (int)tm.tmHeight);

    std::vector<Item> items;
    EnumChildWindows(dlg, CollectItem, reinterpret_cast<LPARAM>(&items));
    RECT client = {};
    GetClientRect(dlg, &client);
    for (const Item& item : items) {
        if (!Inside(item.rect, client))
            Say("outside id=%d", item.id);
        const int room = TextRoom(item, baseX);
        std::wstring text = TextOf(item.hwnd);
        if (room <= 0 || text.empty())
            continue;
        RECT need = {};
        UINT format = DT_CALCRECT | DT_SINGLELINE;
        if (item.cls == "Static" && (item.style & SS_NOPREFIX))
            format |= DT_NOPREFIX;
        DrawTextW(dc, text.c_str(), (int)text.size(), &need, format);
        Say("fit id=%d text=%s need=%ldx%ld room=%dx%ld", item.id, fw::Narrow(text).c_str(),
            need.right, need.bottom, room, item.rect.bottom - item.rect.top);
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& a = items[i];
            const Item& b = items[j];
            RECT common = {};
            if (!IntersectRect(&common, &a.rect, &b.rect))
                continue;
            const bool framed = (IsGroupBox(a) && Inside(b.rect, a.rect)) ||
                                (IsGroupBox(b) && Inside(a.rect, b.rect));
            if (!framed)
                Say("overlap id=%d id=%d", a.id, b.id);
        }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
}
