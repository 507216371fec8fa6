// The LZW decoder's careful half: setting up, one code at a time with every check, and the
// codes that only damaged data brings (handled as GIF's original walk along the prefixes).
#include "image/lzw_state.h"

void StartLzw(LzwState& s, int m)
{
    s.minCodeSize = m;
    s.clearCode = 1 << m;
    s.endCode = s.clearCode + 1;
    for (int i = 0; i < s.clearCode; ++i) {
        s.table.tail[i] = uint8_t(i);   // literals above 255 stand for their low byte
        s.table.lengthMinus1[i] = 0;
        s.table.head[i] = 0;
    }
    s.table.lengthMinus1[s.clearCode] = kUnsettled;
    s.table.lengthMinus1[s.endCode] = kUnsettled;
    s.pending = 0;
    s.previous = 0;
    s.firstByte = 0;
    ResetCounters(s);
}

// Entries from the next free one up are left as they are: nothing reads them.
void ResetCounters(LzwState& s)
{
    s.codeWidth = s.minCodeSize + 1;
    s.widthLimit = 2 * s.clearCode;
    s.nextCode = s.clearCode + 2;
    s.firstCode = true;
}

void AddEntry(LzwState& s, uint8_t byte)
{
    if (s.nextCode >= kLzwTableSize) return;   // full: codes go on without new entries
    LzwTable& t = s.table;
    if (PreviousSettled(s)) {
        EnterExtended(t, s.nextCode, StringOf(t, s.previous), s.previous, byte);
    } else {
        t.lengthMinus1[s.nextCode] = kUnsettled;
        t.prefix[s.nextCode] = uint16_t(s.previous);
        t.suffix[s.nextCode] = byte;
    }
    ++s.nextCode;
    if (s.nextCode >= s.widthLimit && s.widthLimit < kLzwTableSize) {
        s.widthLimit *= 2;
        ++s.codeWidth;
    }
}

void PlacePending(LzwState& s)
{
    const uint64_t n = uint64_t(s.pending) < s.placement.left ? s.pending : s.placement.left;
    PlaceIndices(s.placement, s.window, n);
    s.pending = 0;
}

namespace {

// The first code of the image, or after a clear code, has no string before it and is a
// colour index as it stands; beyond 255, only in damaged data, it is black.
bool TakeFirstCode(LzwState& s, int code)
{
    s.firstCode = false;
    s.previous = code;
    s.firstByte = code;
    if (code < 256) {
        s.window[s.pending++] = uint8_t(code);
    } else {
        PlacePending(s);
        PlaceBlack(s.placement, 1);
    }
    return true;
}

bool IsUnassigned(const LzwState& s, int code)
{
    return code >= s.nextCode || code == s.clearCode || code == s.endCode;
}

// The string of a code: unsettled links go onto the stack until a settled entry is reached,
// which gives the rest of the string at once. False when the chain loops.
bool TakeCode(LzwState& s, int code)
{
    int depth = 0;
    int k = code;
    if (k >= s.nextCode) {
        // The string being defined (or, in damaged data, a code beyond it): the previous
        // string followed by its own first byte.
        s.stack[depth++] = uint8_t(s.firstByte);
        k = s.previous;
    }
    for (;;) {
        // What a clear leaves in an entry: the literal 0 followed by 0.
        const bool unassigned = IsUnassigned(s, k);
        if (!unassigned && s.table.lengthMinus1[k] != kUnsettled) break;
        // A valid chain is shorter than the table; a longer one runs in a loop.
        if (depth > kLzwTableSize || (!unassigned && s.table.prefix[k] == k)) return false;
        s.stack[depth++] = unassigned ? 0 : s.table.suffix[k];
        k = unassigned ? 0 : s.table.prefix[k];
    }
    const int settledLengthMinus1 = s.table.lengthMinus1[k];
    // The same bound on the links of the settled rest, without walking them.
    if (depth + settledLengthMinus1 - 1 > kLzwTableSize) return false;
    uint8_t* out = s.window + s.pending;
    const uint8_t first = WriteString(s.table, unsigned(k), out);
    int length = settledLengthMinus1 + 1;
    while (depth > 0) out[length++] = s.stack[--depth];
    AddEntry(s, first);
    s.previous = code;
    s.firstByte = first;
    s.pending += length;
    return true;
}

}  // namespace

bool DecodeOneCode(LzwState& s)
{
    const int code = ReadCode(s.data, s.codeWidth);
    if (code < 0 || code == s.endCode) return false;
    if (code == s.clearCode) {
        // Further clear codes right after are passed over the same way.
        ResetCounters(s);
        return true;
    }
    if (s.firstCode) return TakeFirstCode(s, code);
    return TakeCode(s, code);
}
