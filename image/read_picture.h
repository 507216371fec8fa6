// The picture the saver shows, of any kind: a GIF by the program's own reader; a JPEG, PNG, BMP
// or TIFF, told by its first bytes, by the system's decoder, shrunk to the screen when too large
// for the memory; any other file by the system's decoder, which tells whether it can read it.
#pragma once
#include "image/gif_reader.h"

#include <string>

// The size a picture too large for the memory is decoded within, aspect kept.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The largest monitor's size; asked on the window's thread, as the system wants it.
ScreenSize LargestMonitor();

// As reader.GIFRead: width x height pixels of blue, green, red, rows top-first (new[]), or null
// with the reason in reader.m_strError; the sizes are written only on success. A file that does
// not open, and a GIF, get the GIF reader's messages; anything else that cannot be read (and
// whatever is not a regular file) says that it is not a picture that can be read, with the
// system's reason where it gives one. A picture other than GIF whose buffers would not fit in a
// quarter of the free memory is decoded at the largest size within screen, aspect kept.
unsigned char* ReadPicture(CGifReader& reader, const std::string& path, ScreenSize screen,
                           int* pWidth, int* pHeight);
