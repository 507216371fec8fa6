// The LZW decoder's state, explicit and in one place: the gathered data, the string table, the
// window of indices not yet placed, and the counters the clear code resets.
#pragma once
#include "image/gif_data.h"
#include "image/lzw_table.h"
#include "image/row_placement.h"

constexpr int kLzwWindow = 8192;   // indices decoded between two placements

struct LzwState {
    GifData data;
    RowPlacement placement;
    LzwTable table = {};
    // A string may start just below kLzwWindow; the 8 bytes take WriteString's overshoot.
    uint8_t window[kLzwWindow + kLzwMaxString + 8] = {};
    int pending = 0;                   // indices in the window
    uint8_t stack[kLzwMaxString] = {};   // bytes of an unsettled string, last byte first

    int minCodeSize = 0;
    int clearCode = 0;
    int endCode = 0;
    int nextCode = 0;      // entry to be assigned next; 4096 when the table is full
    int codeWidth = 0;
    int widthLimit = 0;    // the width grows when nextCode reaches it
    bool firstCode = false;   // the next code is the first of the image or after a clear
    int previous = 0;      // the code read last
    int firstByte = 0;     // first byte of the last string; after a first code, that code
};

// Sets up the table for minimum code size m (0 to 11) and the counters.
void StartLzw(LzwState& s, int m);
void ResetCounters(LzwState& s);

// Whether the previous code has a fixed string, as the fast decoder needs.
inline bool PreviousSettled(const LzwState& s)
{
    return !s.firstCode && s.previous < s.nextCode &&
           s.table.lengthMinus1[s.previous] != kUnsettled;
}

// The next free entry becomes the previous code's string followed by byte; the width grows
// when the entry reaches the width limit.
void AddEntry(LzwState& s, uint8_t byte);

// Decodes one code with every check, into the window; false when the decode ends there.
bool DecodeOneCode(LzwState& s);

// Decodes codes while they are settled and the data and the window have room for them; true
// when it stopped at a code it leaves to DecodeOneCode.
bool DecodeFast(LzwState& s);

// Places the window's indices, at most as many as the picture still takes.
void PlacePending(LzwState& s);
