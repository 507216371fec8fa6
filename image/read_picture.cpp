#include "image/read_picture.h"

#include "image/picture_memory.h"
#include "platform/file.h"
#include "platform/picture.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Whether the file opens and its first three bytes are something other than "GIF".
bool NotGif(const std::string& path)
{
    std::FILE* file = fw::OpenFileForRead(path);
    if (!file) return false;
    char magic[3];
    const bool read = std::fread(magic, sizeof magic, 1, file) == 1;
    std::fclose(file);
    return read && std::memcmp(magic, "GIF", 3) != 0;
}

}  // namespace

unsigned char* ReadPicture(CGifReader& reader, const std::string& path, int* pWidth, int* pHeight)
{
    if (!NotGif(path)) return reader.GIFRead(path, pWidth, pHeight);
    fw::SystemPicture picture;
    if (!picture.Open(path)) return reader.GIFRead(path, pWidth, pHeight);
    const int width = picture.Width();
    const int height = picture.Height();
    std::unique_ptr<unsigned char[]> pixels(
        PictureFits(width, height)
            ? new (std::nothrow) unsigned char[size_t(width) * size_t(height) * 3]
            : nullptr);
    if (!pixels) {
        reader.m_strError = "Out of Memory in GIFRead";
        return nullptr;
    }
    if (!picture.ReadPixels(pixels.get())) return reader.GIFRead(path, pWidth, pHeight);
    *pWidth = width;
    *pHeight = height;
    return pixels.release();
}
