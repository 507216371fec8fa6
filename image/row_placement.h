// Placing decoded colour indices into the picture's rows as blue, green, red pixels, in the
// file's row order (interlacing undone).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kColourTableSize = 3 * 256;   // planar: 256 reds, 256 greens, 256 blues
constexpr int kPairColours = 64;   // pictures whose indices stay below this go by pairs

struct RowPlacement {
    unsigned char* buffer = nullptr;   // width x height pixels, rows top-first
    int width = 0;
    int height = 0;
    bool interlaced = false;
    int row = 0;                       // row being filled
    int pass = 0;                      // interlace pass of that row
    int x = 0;                         // next column in that row
    uint64_t left = 0;                 // pixels not placed yet
    uint32_t palette[256] = {};        // blue | green << 8 | red << 16
    bool byPairs = false;
    uint64_t pairs[kPairColours * 256] = {};   // at a | b << 8: a's colour | b's colour << 24
};

// Indices at or above colours do not occur.
void StartPlacement(RowPlacement& p, unsigned char* buffer, int width, int height,
                    const unsigned char* colourTable, int colours, bool interlaced);

// Places n indices (n at most p.left) at the next pixels.
void PlaceIndices(RowPlacement& p, const uint8_t* indices, uint64_t n);

// Makes the next n pixels (at most p.left) black.
void PlaceBlack(RowPlacement& p, uint64_t n);
