#include "image/read_picture.h"

#include "image/picture_header.h"
#include "image/picture_memory.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "platform/monitors.h"
#include "platform/picture.h"

#include <algorithm>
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

// Whether the size shown is the one the header declared, perhaps turned a quarter round.
bool IsDeclaredSize(const DeclaredPicture& declared, int width, int height)
{
    const uint64_t w = uint64_t(width), h = uint64_t(height);
    return (declared.width == w && declared.height == h) ||
           (declared.width == h && declared.height == w);
}

// The largest size within screen of a picture of width x height, aspect kept; never enlarged.
ScreenSize ShrunkInto(ScreenSize screen, int width, int height)
{
    const int64_t w = width, h = height, sw = screen.width, sh = screen.height;
    if (w <= sw && h <= sh) return {width, height};
    if (w * sh <= h * sw) return {int(std::max<int64_t>(1, (w * sh + h / 2) / h)), screen.height};
    return {screen.width, int(std::max<int64_t>(1, (h * sw + w / 2) / w))};
}

// The system's reason is drawn as a sentence of ours, with its full stop.
unsigned char* NotReadable(CGifReader& reader, const std::string& path, const std::string& reason)
{
    reader.m_strError = "Error, " + path + " is not a picture that can be read.";
    if (!reason.empty()) reader.m_strError += "\n" + reason;
    if (!reason.empty() && reason.back() != '.') reader.m_strError += ".";
    return nullptr;
}

}  // namespace

ScreenSize LargestMonitor()
{
    ScreenSize largest;
    for (const RECT& r : fw::MonitorRects()) {
        largest.width = std::max(largest.width, int(r.right - r.left));
        largest.height = std::max(largest.height, int(r.bottom - r.top));
    }
    return largest;
}

unsigned char* ReadPicture(CGifReader& reader, const std::string& path, ScreenSize screen,
                           int* pWidth, int* pHeight)
{
    // A FIFO, a device or the like is never opened: its open or its read could wait for good.
    if (fw::IsOtherThanFile(path)) return NotReadable(reader, path, "");
    DeclaredPicture declared;
    // A file that does not open, and a GIF, get the GIF reader's own words.
    if (!ReadHeader(path, declared) || declared.kind == PictureKind::kGif)
        return reader.GIFRead(path, pWidth, pHeight);
    if (declared.kind != PictureKind::kNone && declared.width == 0)
        return NotReadable(reader, path, "");   // no size
    // The kinds the header check knows are bounded by it before the decoder opens them: decoded
    // whole, the frame may come with the opening. Any other kind the system may still read.
    const bool declaredFits = declared.kind == PictureKind::kNone ||
                              SystemPictureFits(declared.width, declared.height);
    fw::SystemPicture picture;
    if (!picture.Open(path)) return NotReadable(reader, path, picture.Reason());
    // The decoder's own size is bounded again before a pixel is decoded. When it is the header's,
    // its frame was counted before the opening, which may have taken it already: counted again,
    // the frame would leave a 32-bit program no room for the buffers.
    const int width = picture.Width();
    const int height = picture.Height();
    const bool fits = declaredFits && (IsDeclaredSize(declared, width, height)
                                           ? PictureFits(width, height)
                                           : SystemPictureFits(uint64_t(width), uint64_t(height)));
    // Too large, it is decoded straight to the screen's size; the frame is never held whole.
    const ScreenSize size = fits ? ScreenSize{width, height} : ShrunkInto(screen, width, height);
    const bool shrunkFits = fits || (size.width > 0 && size.height > 0 &&
                                     SystemPictureFits(uint64_t(size.width), uint64_t(size.height)));
    std::unique_ptr<unsigned char[]> pixels(
        shrunkFits ? fw::NewBuffer(size_t(size.width) * size_t(size.height) * 3) : nullptr);
    if (!pixels) {
        reader.m_strError = kOutOfMemory;
        return nullptr;
    }
    if (!picture.ReadPixels(pixels.get(), size.width, size.height))
        return NotReadable(reader, path, picture.Reason());
    *pWidth = size.width;
    *pHeight = size.height;
    return pixels.release();
}
