// The picture the saver shows, of any kind: a GIF by the program's own reader, any other file by
// the system's decoder.
#pragma once
#include "image/gif_reader.h"

#include <string>

// As reader.GIFRead: width x height pixels of blue, green, red, rows top-first (new[]), or null
// with the reason in reader.m_strError; the sizes are written only on success. A file that no
// decoder reads gets the GIF reader's message for it.
unsigned char* ReadPicture(CGifReader& reader, const std::string& path, int* pWidth, int* pHeight);
