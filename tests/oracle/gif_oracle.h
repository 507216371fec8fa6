// Today's GIF reader, kept unchanged beside the program's: the oracle that the program's
// reader must match on every input, pixel for pixel and message for message.
#pragma once
#include <memory>
#include <string>
#include <vector>

struct GifReadResult {
    bool read = false;
    int width = -1;
    int height = -1;
    std::vector<unsigned char> pixels;
    std::string error;
};

// One read with a reader class: the program's CGifReader, or the oracle's under that name.
template <class Reader>
GifReadResult ReadWith(const std::string& path)
{
    Reader reader;
    GifReadResult r;
    std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(path, &r.width, &r.height));
    r.read = pixels != nullptr;
    if (r.read) r.pixels.assign(pixels.get(), pixels.get() + size_t(r.width) * r.height * 3);
    r.error = reader.m_strError;
    return r;
}

GifReadResult OracleGifRead(const std::string& path);
GifReadResult ProgramGifRead(const std::string& path);

// Empty when both readers give the same result for the file; otherwise what differs.
std::string DifferenceFromOracle(const std::string& path);
