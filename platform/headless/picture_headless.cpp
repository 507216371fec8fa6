// A stand-in for the system's decoder: uncompressed 24-bit BMP, so that the native tests can
// take the path of the pictures that are not GIF; a smaller size is taken by the nearest pixel.
// It refuses anything else with a reason, as the system gives one.
#include "picture.h"

#include "file.h"
#include "test_hooks.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace fw {

struct SystemPicture::Impl {
    std::vector<unsigned char> file;
    int width = 0;
    int height = 0;
    bool topFirst = false;
    size_t pixelsAt = 0;

    uint32_t U32(size_t at) const
    {
        return uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
               uint32_t(file[at + 3]) << 24;
    }
    size_t Stride() const { return (size_t(width) * 3 + 3) / 4 * 4; }

    bool Load(const std::string& utf8Path)
    {
        std::FILE* f = OpenFileForRead(utf8Path);
        if (!f) return false;
        unsigned char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            file.insert(file.end(), chunk, chunk + n);
        std::fclose(f);
        return true;
    }

    // The file header and a 40-byte info header of 24 bits a pixel, no compression.
    bool Parse()
    {
        if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || U32(14) < 40 ||
            (U32(28) & 0xFFFF) != 24 || U32(30) != 0)
            return false;
        const int32_t w = int32_t(U32(18));
        const int32_t h = int32_t(U32(22));
        if (w <= 0 || h == 0 || h == INT32_MIN) return false;
        width = w;
        topFirst = h < 0;
        height = topFirst ? -h : h;
        pixelsAt = U32(10);
        return true;
    }
};

bool ShrinksByRows(const DeclaredPicture&) { return headless::State().shrinksByRows; }

SystemPicture::SystemPicture() : m_impl(new Impl) {}
SystemPicture::~SystemPicture() = default;

bool SystemPicture::Open(const std::string& utf8Path)
{
    m_impl.reset(new Impl);
    m_reason.clear();
    if (!m_impl->Load(utf8Path)) {
        m_reason = "The file cannot be opened.";
        return false;
    }
    if (headless::State().decoderWidth > 0) {   // whatever the file is
        m_impl->width = headless::State().decoderWidth;
        m_impl->height = headless::State().decoderHeight;
        return true;
    }
    if (!m_impl->Parse()) {
        m_reason = "The stand-in reads only uncompressed 24-bit BMP.";
        return false;
    }
    return true;
}

int SystemPicture::Width() const { return m_impl->width; }
int SystemPicture::Height() const { return m_impl->height; }

bool SystemPicture::ReadPixels(unsigned char* out, int width, int height)
{
    const Impl& p = *m_impl;
    const size_t stride = p.Stride();
    if (p.pixelsAt > p.file.size() || (p.file.size() - p.pixelsAt) / stride < size_t(p.height)) {
        m_reason = "The pixel data is cut short.";
        return false;
    }
    for (int y = 0; y < height; ++y) {
        const int row = int(int64_t(y) * p.height / height);
        const int fileRow = p.topFirst ? row : p.height - 1 - row;
        const unsigned char* from = p.file.data() + p.pixelsAt + fileRow * stride;
        unsigned char* to = out + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x)
            std::memcpy(to + size_t(x) * 3, from + int64_t(x) * p.width / width * 3, 3);
    }
    return true;
}

}  // namespace fw
