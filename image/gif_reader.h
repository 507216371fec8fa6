// The picture-file routines: reading the first image of a GIF file into a 24-bit buffer, and
// the row operations on such buffers.
#pragma once
#include "platform/sys.h"

#include <cstdint>
#include <string>

class CGifReader {
public:
    CGifReader();

    // The first image of the file, width x height pixels of blue, green, red, rows top-first
    // (new[]; the caller frees it), or null with the reason in m_strError. The sizes are
    // written only on success.
    unsigned char* GIFRead(std::string path, int* pWidth, int* pHeight);

    // Reverses the order of rowCount rows of rowLength bytes in place; FALSE when the buffer
    // is missing or no room for the temporary rows can be had.
    BOOL FlipRows(unsigned char* buffer, uint32_t rowLength, int rowCount);

    // A copy of the packed 24-bit rows with each row padded to a multiple of 4 bytes, as a
    // device-independent bitmap wants them (new[]), or null.
    unsigned char* MakeDibBits(const unsigned char* src, int width, int height, int& stride);

    // The words for a path that does not open, which a folder that does not open gets too.
    static std::string CannotOpenText(const std::string& path) { return "Cant open GIF :\n" + path; }

    std::string m_strError;   // why the last GIFRead failed
};
