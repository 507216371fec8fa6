// GIF's variable-length-code LZW: one call hands out one colour index; a decoded string waits
// on the stack, last byte on top.
#include "image/lzw_decoder.h"

static void ResetTable(LzwState& s)
{
    for (int i = 0; i < kLzwTableSize; ++i) {
        s.prefix[i] = 0;
        s.suffix[i] = i < s.clearCode ? static_cast<uint8_t>(i) : 0;
    }
    s.codeWidth = s.minCodeSize + 1;
    s.widthLimit = 2 * s.clearCode;
    s.nextFreeCode = s.clearCode + 2;
    s.stackTop = 0;
}

static int Initialise(LzwState& s, std::FILE* file, int minCodeSize)
{
    // Larger sizes leave no room for codes within 12 bits and 4096 entries.
    if (minCodeSize < 0 || minCodeSize > kLzwMaxBits - 1) return -1;
    s.minCodeSize = minCodeSize;
    s.clearCode = 1 << minCodeSize;
    s.endCode = s.clearCode + 1;
    ResetTable(s);
    LzwReadCode(s.bits, file, 0, TRUE);
    s.firstCode = TRUE;
    return 0;
}

// The first code of the image, or the first after a clear code, has no string before it and
// is handed out as it stands. Only damaged data puts a clear or an end code here: further
// clear codes are passed over, and an end code ends the image.
static int ReadFirstCode(LzwState& s, std::FILE* file)
{
    s.firstCode = FALSE;
    int code;
    do {
        code = LzwReadCode(s.bits, file, s.codeWidth, FALSE);
    } while (code == s.clearCode);
    if (code < 0) return code;
    if (code == s.endCode) return -2;
    s.previousCode = code;
    s.firstByte = code;
    return code;
}

static void AddEntry(LzwState& s)
{
    if (s.nextFreeCode >= kLzwTableSize) return;   // full: codes go on without new entries
    s.prefix[s.nextFreeCode] = static_cast<uint16_t>(s.previousCode);
    s.suffix[s.nextFreeCode] = static_cast<uint8_t>(s.firstByte);
    ++s.nextFreeCode;
    if (s.nextFreeCode >= s.widthLimit && s.widthLimit < kLzwTableSize) {
        s.widthLimit *= 2;
        ++s.codeWidth;
    }
}

// Damaged data can chain entries into themselves; the decode stops there.
static int Damaged(LzwState& s)
{
    s.stackTop = 0;
    return -1;
}

static int DecodeNextCode(LzwState& s, std::FILE* file)
{
    int code = LzwReadCode(s.bits, file, s.codeWidth, FALSE);
    if (code < 0) return code;
    if (code == s.clearCode) {
        ResetTable(s);
        return ReadFirstCode(s, file);
    }
    if (code == s.endCode) return -2;

    int k = code;
    if (k >= s.nextFreeCode) {
        // The string being defined (or, in damaged data, a code beyond it): the previous
        // string followed by its own first byte.
        s.stack[s.stackTop++] = static_cast<uint8_t>(s.firstByte);
        k = s.previousCode;
    }
    while (k >= s.clearCode) {
        // A valid chain is shorter than the table; a longer one runs in a loop.
        if (s.stackTop > kLzwTableSize || s.prefix[k] == k) return Damaged(s);
        s.stack[s.stackTop++] = s.suffix[k];
        k = s.prefix[k];
    }
    s.firstByte = s.suffix[k];
    s.stack[s.stackTop++] = static_cast<uint8_t>(s.firstByte);
    AddEntry(s);
    s.previousCode = code;
    return s.stack[--s.stackTop];
}

int LzwNextIndex(LzwState& s, std::FILE* file, BOOL initialise, int minCodeSize)
{
    if (initialise) return Initialise(s, file, minCodeSize);
    if (s.firstCode) return ReadFirstCode(s, file);
    if (s.stackTop > 0) return s.stack[--s.stackTop];
    return DecodeNextCode(s, file);
}
