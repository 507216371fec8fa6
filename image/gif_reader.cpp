// GIFRead: header, screen descriptor, global colour table, extensions passed over, then the
// first image's descriptor, local colour table and data.
#include "image/gif_reader.h"

#include "image/gif_decoder.h"
#include "image/picture_memory.h"
#include "platform/file.h"
#include "platform/memory.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The global colour table keeps what earlier files put in it: a file without one is drawn
// with whatever the last global table left.
struct GifScreenState {
    unsigned char colourMap[kColourTableSize] = {};
    int colourCount = 0;
};
GifScreenState GIFScreen;
unsigned char g_scratchBlock[256];   // sub-blocks that are passed over

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ReadRecord(std::FILE* file, void* record, size_t size)
{
    return std::fread(record, size, 1, file) == 1;
}

// Reads count red-green-blue triples into the planar table; false at the first short read.
bool ReadColourMap(std::FILE* file, int count, unsigned char* map)
{
    for (int i = 0; i < count; ++i) {
        unsigned char rgb[3];
        if (!ReadRecord(file, rgb, 3)) return false;
        map[i] = rgb[0];
        map[256 + i] = rgb[1];
        map[512 + i] = rgb[2];
    }
    return true;
}

bool SkipSubBlocks(std::FILE* file)
{
    for (;;) {
        int length = ReadSubBlock(file, g_scratchBlock);
        if (length == 0) return true;
        if (length < 0) return false;
    }
}

enum class Block { kImage, kEndOfFile, kBadExtension };

// Passes over extensions and stray bytes up to the first image descriptor.
Block FindImage(std::FILE* file)
{
    for (;;) {
        int introducer = std::fgetc(file);
        if (introducer == EOF) return Block::kEndOfFile;
        if (introducer == 0x2C) return Block::kImage;
        if (introducer == 0x21) {
            if (std::fgetc(file) == EOF || !SkipSubBlocks(file)) return Block::kBadExtension;
        }
    }
}

// Header and logical screen descriptor with the global colour table; false with the message.
bool ReadScreen(std::FILE* f, const std::string& path, std::string& error)
{
    unsigned char header[6];
    if (!ReadRecord(f, header, sizeof header)) {
        error = "Error reading GIF Magic #\n" + path;
        return false;
    }
    if (std::memcmp(header, "GIF", 3) != 0) {
        error = "Error, " + path + " is not a valid .GIF file";
        return false;
    }
    const char* version = reinterpret_cast<const char*>(header + 3);
    const std::string versionText(version, strnlen(version, 3));
    if (versionText != "87a" && versionText != "89a") {
        error = "Error, Bad GIF Version number";
        return false;
    }
    unsigned char screen[7];
    if (!ReadRecord(f, screen, sizeof screen)) {
        error = "Error, failed to GIF read screen descriptor.\nGiving up";
        return false;
    }
    GIFScreen.colourCount = 2 << (screen[4] & 7);
    if ((screen[4] & 0x80) && !ReadColourMap(f, GIFScreen.colourCount, GIFScreen.colourMap)) {
        error = "Error reading GIF colormap";
        return false;
    }
    return true;
}

// Image descriptor, local colour table and image data; the pixels, or null with the message.
unsigned char* ReadImage(std::FILE* f, int& width, int& height, std::string& error)
{
    unsigned char descriptor[9];
    if (!ReadRecord(f, descriptor, sizeof descriptor)) {
        error = "Error on dimension read\nGiving up";
        return nullptr;
    }
    width = descriptor[4] | (descriptor[5] << 8);
    height = descriptor[6] | (descriptor[7] << 8);
    const unsigned char flags = descriptor[8];
    if (width == 0 || height == 0) {
        error = "Error, image has no pixels.\nGiving up.";
        return nullptr;
    }
    const size_t size = size_t(width) * size_t(height) * 3;
    // Not cleared: the decoder blackens only what the data does not reach.
    std::unique_ptr<unsigned char[]> pixels(
        PictureFits(width, height) ? fw::NewBuffer(size) : nullptr);
    if (!pixels) {
        error = "Out of Memory in GIFRead";
        return nullptr;
    }
    const BOOL interlaced = (flags & 0x40) ? TRUE : FALSE;
    if (flags & 0x80) {
        unsigned char localColorMap[kColourTableSize] = {};
        if (!ReadColourMap(f, 2 << (flags & 7), localColorMap)) {
            error = "Error reading GIF colormap\nGiving up";
            return nullptr;
        }
        if (!DecodeRaster(f, pixels.get(), width, height, localColorMap, interlaced)) {
            error = "Error reading GIF file\nLocalColorMap\nGiving up";
            return nullptr;
        }
    } else if (!DecodeRaster(f, pixels.get(), width, height, GIFScreen.colourMap, interlaced)) {
        error = "Error reading GIF file\nGIFScreen Colormap\nGiving up";
        return nullptr;
    }
    return pixels.release();
}

}  // namespace

CGifReader::CGifReader() : m_strError("No Error") {}

unsigned char* CGifReader::GIFRead(std::string path, int* pWidth, int* pHeight)
{
    if (path.empty()) {
        m_strError = "No Name Given";
        return nullptr;
    }
    File file(fw::OpenFileForRead(path));
    if (!file) {
        m_strError = CannotOpenText(path);
        return nullptr;
    }
    if (!ReadScreen(file.get(), path, m_strError)) return nullptr;
    switch (FindImage(file.get())) {
    case Block::kEndOfFile:
        m_strError = "Unexpected EOF in GIF.\nGiving up";
        return nullptr;
    case Block::kBadExtension:
        m_strError = "Error on extension read.\nGiving up";
        return nullptr;
    case Block::kImage:
        break;
    }
    int width = 0;
    int height = 0;
    unsigned char* pixels = ReadImage(file.get(), width, height, m_strError);
    if (pixels == nullptr) return nullptr;
    *pWidth = width;
    *pHeight = height;
    return pixels;
}
