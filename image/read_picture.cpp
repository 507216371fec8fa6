#include "image/read_picture.h"

#include "image/picture_header.h"
#include "image/picture_memory.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "platform/picture.h"

#include <cstdio>
#include <memory>

namespace {

const char kOutOfMemory[] = "Out of Memory in GIFRead";

// The kind and declared size of the file, or nothing when it does not open.
bool ReadHeader(const std::string& path, DeclaredPicture& declared)
{
    std::FILE* file = fw::OpenFileForRead(path);
    if (!file) return false;
    FileBytes bytes(file);
    declared = ReadPictureHeader(bytes);
    std::fclose(file);
    return true;
}

unsigned char* NotReadable(CGifReader& reader, const std::string& path, const std::string& reason)
{
    reader.m_strError = "Error, " + path + " is not a picture that can be read";
    if (!reason.empty()) reader.m_strError += "\n" + reason;
    return nullptr;
}

}  // namespace

unsigned char* ReadPicture(CGifReader& reader, const std::string& path, int* pWidth, int* pHeight)
{
    DeclaredPicture declared;
    // A file that does not open, and a GIF, get the GIF reader's own words.
    if (!ReadHeader(path, declared) || declared.kind == PictureKind::kGif)
        return reader.GIFRead(path, pWidth, pHeight);
    if (declared.width == 0) return NotReadable(reader, path, "");   // no kind, or no size
    // Before the decoder opens it: the opening itself takes the whole frame.
    if (!SystemPictureFits(declared.width, declared.height)) {
        reader.m_strError = kOutOfMemory;
        return nullptr;
    }
    fw::SystemPicture picture;
    if (!picture.Open(path)) return NotReadable(reader, path, picture.Reason());
    const int width = picture.Width();
    const int height = picture.Height();
    std::unique_ptr<unsigned char[]> pixels(
        SystemPictureFits(uint64_t(width), uint64_t(height))
            ? fw::NewBuffer(size_t(width) * size_t(height) * 3)
            : nullptr);
    if (!pixels) {
        reader.m_strError = kOutOfMemory;
        return nullptr;
    }
    if (!picture.ReadPixels(pixels.get())) return NotReadable(reader, path, picture.Reason());
    *pWidth = width;
    *pHeight = height;
    return pixels.release();
}
