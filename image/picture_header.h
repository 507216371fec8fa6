// What a picture file's own header says: its kind, told by its first bytes, and for the kinds
// the system decodes the size it declares. Read before the system's decoder is given the file,
// which takes a whole frame of memory as it opens it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// A file's bytes at any offset. A read that would pass the end fails; nothing else can read.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies count bytes (at most kMaxRead) from offset at into out; false when any of them
    // lies past the end.
    virtual bool Read(uint64_t at, unsigned char* out, size_t count) = 0;

    static constexpr size_t kMaxRead = 8;
};

class MemoryBytes final : public ByteSource {
public:
    MemoryBytes(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    bool Read(uint64_t at, unsigned char* out, size_t count) override;

private:
    const unsigned char* m_data;
    size_t m_size;
};

// An open file (not closed here), read a block at a time: the parsers ask for a few bytes at
// once, mostly near the last ones.
class FileBytes final : public ByteSource {
public:
    explicit FileBytes(std::FILE* file) : m_file(file) {}
    bool Read(uint64_t at, unsigned char* out, size_t count) override;

private:
    std::FILE* m_file;
    unsigned char m_block[4096];
    uint64_t m_blockStart = 0;
    size_t m_blockSize = 0;
};

enum class PictureKind { kNone, kGif, kJpeg, kPng, kBmp, kTiff };

struct DeclaredPicture {
    PictureKind kind = PictureKind::kNone;
    // As stored (a JPEG's EXIF orientation may swap them); both 0 for a GIF, and when the header
    // is cut short, damaged or declares no pixels.
    uint64_t width = 0;
    uint64_t height = 0;
    // Whether its rows are stored whole, one after another, so that a reader can take them one
    // at a time: a PNG not interlaced, a BMP of 24 bits a pixel without compression.
    bool rowByRow = false;
};

DeclaredPicture ReadPictureHeader(ByteSource& bytes);
// The same for a file (UTF-8 path); false when it does not open.
bool ReadFileHeader(const std::string& utf8Path, DeclaredPicture& declared);
