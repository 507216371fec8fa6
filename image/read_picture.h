// The picture the saver shows, of any kind: a GIF by the program's own reader; a JPEG, PNG, BMP
// or TIFF, told by its first bytes, by the system's decoder once its header's size fits; any
// other file by the system's decoder, which tells whether it can read it.
#pragma once
#include "image/gif_reader.h"

#include <string>

// As reader.GIFRead: width x height pixels of blue, green, red, rows top-first (new[]), or null
// with the reason in reader.m_strError; the sizes are written only on success. A file that does
// not open, and a GIF, get the GIF reader's messages; anything else that cannot be read (and
// whatever is not a regular file) says that it is not a picture that can be read, with the
// system's reason where it gives one.
unsigned char* ReadPicture(CGifReader& reader, const std::string& path, int* pWidth, int* pHeight);
