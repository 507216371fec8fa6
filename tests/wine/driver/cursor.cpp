// "cursor-resource": checks that the saver's cursor 129 shows nothing: a two-colour cursor whose
// AND mask is all set and whose XOR mask is all clear.
#include "driver.h"

#include <vector>

namespace {

int CursorResource(const Args& args)
{
    if (args.empty())
        return 2;
    HMODULE module = LoadLibraryExW(args[0].c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HCURSOR cursor = module ? (HCURSOR)LoadImageW(module, MAKEINTRESOURCEW(129), IMAGE_CURSOR, 0,
                                                  0, LR_DEFAULTSIZE)
                            : nullptr;
    ICONINFO info = {};
    if (!cursor || !GetIconInfo(cursor, &info)) {
        Say("FAIL no cursor 129");
        return 1;
    }
    BITMAP bm = {};
    GetObjectW(info.hbmMask, sizeof bm, &bm);
    std::vector<unsigned char> bits((size_t)bm.bmWidthBytes * bm.bmHeight);
    GetBitmapBits(info.hbmMask, (LONG)bits.size(), bits.data());
    // A two-colour cursor keeps both masks in one bitmap of twice the height: AND, then XOR.
    size_t half = bits.size() / 2;
    size_t andSet = 0, xorSet = 0;
    for (size_t i = 0; i < half; ++i)
        andSet += __builtin_popcount(bits[i]);
    for (size_t i = half; i < bits.size(); ++i)
        xorSet += __builtin_popcount(bits[i]);
    Say("cursor %ldx%ld color=%d hotspot=%lu,%lu and-set=%zu of %zu xor-set=%zu", bm.bmWidth,
        bm.bmHeight / 2, info.hbmColor != nullptr, (unsigned long)info.xHotspot,
        (unsigned long)info.yHotspot, andSet, half * 8, xorSet);
    return 0;
}

DriverCommand cursorResource(L"cursor-resource", L"PROGRAM", CursorResource);

}  // namespace
