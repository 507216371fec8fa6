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
    LzwTable& t = s.table;
    const unsigned clear = unsigned(s.clearCode);
    const unsigned firstLimit = std::min(clear, 256u);   // first codes that are colour indices
    const int resetWidth = s.minCodeSize + 1;
    uint64_t position = s.data.bitPosition;
    int w = s.pending;
    unsigned next = unsigned(s.nextCode);
    int width = s.codeWidth;
    unsigned mask = unsigned(s.widthLimit) - 1;   // the width limit is 1 << width
    unsigned previous = unsigned(s.previous);
    LzwString previousString = StringOf(t, previous);
    uint8_t previousFirst = uint8_t(s.firstByte);
    bool special = false;

    while (w < stop) {
        unsigned code = PeekCode(bytes, position, mask);
        if (code == next) {
            // The string being defined: the previous string and its own first byte. The entry
            // made below is the same one.
            EnterExtended(t, code, previousString, previous, previousFirst);
        } else if (code > next || t.lengthMinus1[code] == kUnsettled) {
            if (code != clear) {
                special = true;
                break;
            }
            code = PeekCode(bytes, position + width, (1u << resetWidth) - 1);
            if (code >= firstLimit) {
                special = true;
                break;
            }
            position += width + resetWidth;
            width = resetWidth;
            mask = 2 * clear - 1;
            next = clear + 2;
            s.window[w++] = uint8_t(code);
            previous = code;
            previousString = StringOf(t, code);
            previousFirst = uint8_t(code);
            continue;
        }
        position += width;
        const LzwString string = StringOf(t, code);
        const uint8_t first = WriteString(t, code, s.window + w);
        w += string.lengthMinus1 + 1;
        if (next < unsigned(kLzwTableSize)) {
            EnterExtended(t, next, previousString, previous, first);
            if (++next > mask && mask < unsigned(kLzwTableSize - 1)) {
                mask = 2 * mask + 1;
                ++width;
            }
        }
        previous = code;
        previousString = string;
        previousFirst = first;
    }

    s.data.bitPosition = position;
    s.pending = w;
    s.nextCode = int(next);
    s.codeWidth = width;
    s.widthLimit = int(mask + 1);
    s.previous = int(previous);
    s.firstByte = previousFirst;
    return special;
}
