// The LZW decoder of GIF image data: sub-block reader, bit reader, code decoder and the
// placement of decoded pixels into rows (interlacing undone).
#pragma once
#include "platform/sys.h"

#include <cstdint>
#include <cstdio>

constexpr int kLzwMaxBits = 12;
constexpr int kLzwTableSize = 1 << kLzwMaxBits;   // 4096 codes
constexpr int kLzwStackSize = 2 * kLzwTableSize;
constexpr int kLzwBlockSize = 280;                 // 2 carried bytes + up to 255 of a sub-block
constexpr int kColourTableSize = 3 * 256;          // planar: 256 reds, 256 greens, 256 blues

// Bit reader: collects codes, least significant bit first, across the data sub-blocks.
struct LzwBitReader {
    unsigned char block[kLzwBlockSize] = {};   // bytes 0, 1: tail of the previous sub-block
    int bytesInBuffer = 2;
    int bitPosition = 0;                       // next bit to read, from bit 0 of block[0]
    int bitCount = 0;                          // first bit position past the data
    BOOL dataEnded = FALSE;                    // the terminating sub-block has been read
};

// Code decoder: the string table, the stack of the string being handed out, and the bit reader.
struct LzwState {
    int minCodeSize = 0;
    int codeWidth = 0;
    int clearCode = 0;
    int endCode = 0;
    int nextFreeCode = 0;
    int widthLimit = 0;
    BOOL firstCode = FALSE;   // the next call reads the first code of the image
    int firstByte = 0;
    int previousCode = 0;
    uint16_t prefix[kLzwTableSize] = {};
    uint8_t suffix[kLzwTableSize] = {};
    uint8_t stack[kLzwStackSize] = {};
    int stackTop = 0;
    LzwBitReader bits;
};

// Reads one sub-block into buffer (at least 255 bytes): its length 1..255, 0 for the
// terminator, -1 when the file ends or cannot be read.
int ReadSubBlock(std::FILE* file, unsigned char* buffer);

// Initialising call: 0. Otherwise the next code of width bits, or -1 once the data has ended.
int LzwReadCode(LzwBitReader& reader, std::FILE* file, int width, BOOL initialise);

// Initialising call: 0, or -1 for a minimum code size it cannot decode (above 11).
// Otherwise the next colour index, -1 when the codes ran out or the data is damaged,
// -2 at the end code.
int LzwNextIndex(LzwState& state, std::FILE* file, BOOL initialise, int minCodeSize);

// Decodes the image data at the file's position into buffer (width x height pixels of
// blue, green, red; rows top-first) with the planar colour table. 1 when decoding ran, even
// if the picture is incomplete; 0 when the minimum code size is missing or unusable.
// Uses the module's one decoder state, so one decode at a time.
int DecodeRaster(std::FILE* file, unsigned char* buffer, int width, int height,
                 const unsigned char* colourTable, BOOL interlaced);
