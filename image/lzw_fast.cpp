// The LZW decoder's hot loop: settled codes only, its state in locals, no call per code.
#include "image/lzw_state.h"

#include <algorithm>

bool DecodeFast(LzwState& s)
{
    if (!PreviousSettled(s)) return true;
    // A round takes at most 24 bits (a clear code and the literal after it) and gives at least
    // one index, so stopping by the count of indices keeps every read inside the data.
    const uint64_t rounds = BitsLeft(s.data) / 24;
    const int stop = int(std::min<uint64_t>(
        {uint64_t(kLzwWindow), s.placement.left, uint64_t(s.pending) + rounds}));
    if (s.pending >= stop) return true;

    const unsigned char* const bytes = s.data.bytes;
    LzwEntry* const table = s.table;
    const unsigned clear = unsigned(s.clearCode);
    const unsigned firstLimit = std::min(clear, 256u);   // first codes that are colour indices
    const int resetWidth = s.minCodeSize + 1;
    uint64_t position = s.data.bitPosition;
    int w = s.pending;
    unsigned next = unsigned(s.nextCode);
    int width = s.codeWidth;
    unsigned limit = unsigned(s.widthLimit);
    unsigned previous = unsigned(s.previous);
    LzwEntry previousEntry = table[previous];
    uint8_t previousFirst = uint8_t(s.firstByte);
    bool special = false;

    while (w < stop) {
        unsigned code = PeekCode(bytes, position, (1u << width) - 1);
        LzwEntry entry;
        uint8_t first;
        if (code < next && table[code].lengthMinus1 != kUnsettled) {
            entry = table[code];
            first = WriteString(table, entry, s.window + w);
            position += width;
        } else if (code == next) {
            // The string being defined: the previous string and its own first byte.
            entry = Extend(previousEntry, uint16_t(previous), previousFirst);
            first = WriteString(table, entry, s.window + w);
            position += width;
        } else if (code == clear) {
            code = PeekCode(bytes, position + width, (1u << resetWidth) - 1);
            if (code >= firstLimit) {
                special = true;
                break;
            }
            position += width + resetWidth;
            width = resetWidth;
            next = clear + 2;
            limit = 2 * clear;
            entry = table[code];
            first = uint8_t(code);
            s.window[w++] = first;
            previous = code;
            previousEntry = entry;
            previousFirst = first;
            continue;
        } else {
            special = true;
            break;
        }
        w += entry.lengthMinus1 + 1;
        if (next < unsigned(kLzwTableSize)) {
            table[next] = Extend(previousEntry, uint16_t(previous), first);
            if (++next >= limit && limit < unsigned(kLzwTableSize)) {
                limit *= 2;
                ++width;
            }
        }
        previous = code;
        previousEntry = entry;
        previousFirst = first;
    }

    s.data.bitPosition = position;
    s.pending = w;
    s.nextCode = int(next);
    s.codeWidth = width;
    s.widthLimit = int(limit);
    s.previous = int(previous);
    s.firstByte = previousFirst;
    return special;
}
