#include "image/read_picture.h"

#include "image/picture_header.h"
#include "image/picture_memory.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "platform/monitors.h"
#include "platform/picture.h"

#include <algorithm>
#include <memory>

namespace {

const char kOutOfMemory[] = "Out of Memory in GIFRead";

// Whether the size shown is the one the header declared, perhaps turned a quarter round.
bool IsDeclaredSize(const DeclaredPicture& declared, int width, int height)
{
    const uint64_t w = uint64_t(width), h = uint64_t(height);
    return (declared.width == w && declared.height == h) ||
           (declared.width == h && declared.height == w);
}

// The largest size within screen of a picture of width x height, aspect kept; never enlarged.
ScreenSize ShrunkInto(ScreenSize screen, uint64_t width, uint64_t height)
{
    const uint64_t sw = uint64_t(std::max(screen.width, 0));
    const uint64_t sh = uint64_t(std::max(screen.height, 0));
    if (width <= sw && height <= sh) return {int(width), int(height)};
    // Below 2^64: the sides are below 2^32, the screen's below 2^31.
    if (width * sh <= height * sw)
        return {int(std::max<uint64_t>(1, (width * sh + height / 2) / height)), int(sh)};
    return {int(sw), int(std::max<uint64_t>(1, (height * sw + width / 2) / width))};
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
    if (!ReadFileHeader(path, declared) || declared.kind == PictureKind::kGif)
        return reader.GIFRead(path, pWidth, pHeight);
    const bool known = declared.kind != PictureKind::kNone;
    if (known && declared.width == 0) return NotReadable(reader, path, "");   // no size
    // The kinds the header check knows are bounded by it before the decoder opens them: the
    // opening itself may take the whole frame, even when the picture is then decoded shrunk.
    // Any other kind the system may still read.
    const bool wholeFits = !known || SystemPictureFits(declared.width, declared.height);
    if (!wholeFits) {
        const ScreenSize shrunk = ShrunkInto(screen, declared.width, declared.height);
        // A decoder that shrinks a few rows at a time never holds the frame.
        const bool byRows = fw::ShrinksByRows(declared) && !IsDeclaredSize(declared, shrunk.width,
                                                                           shrunk.height);
        const uint64_t frameWidth = byRows ? 0 : declared.width;
        const uint64_t frameHeight = byRows ? 0 : declared.height;
        if (!ShrunkPictureFits(shrunk.width, shrunk.height, frameWidth, frameHeight)) {
            reader.m_strError = kOutOfMemory;
            return nullptr;
        }
    }
    fw::SystemPicture picture;
    if (!picture.Open(path)) return NotReadable(reader, path, picture.Reason());
    // The decoder's own size is bounded again before a pixel is decoded. When it is the header's,
    // its frame was counted before the opening, which may have taken it already: counted again,
    // the frame would leave a 32-bit program no room for the buffers.
    const int width = picture.Width();
    const int height = picture.Height();
    const bool counted = known && IsDeclaredSize(declared, width, height);
    const bool whole =
        wholeFits && (counted ? PictureFits(width, height) : SystemPictureFits(width, height));
    // Too large, it is decoded straight to the screen's size.
    const ScreenSize size = whole ? ScreenSize{width, height} : ShrunkInto(screen, width, height);
    const bool fits = whole || ShrunkPictureFits(size.width, size.height, counted ? 0 : width,
                                                 counted ? 0 : height);
    std::unique_ptr<unsigned char[]> pixels(
        fits ? fw::NewBuffer(size_t(size.width) * size_t(size.height) * 3) : nullptr);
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
