// Pictures that are not GIF, through the system's imaging component: the first frame, converted
// to 32-bit blue, green, red, alpha (a palette picture does not convert to 24-bit directly), a
// band of rows at a time, laid over black and turned upright by a JPEG's EXIF orientation.
#include "picture.h"

#include "com.h"
#include "exif_orientation.h"
#include "file.h"
#include "system_message.h"
#include "utf.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fw {

namespace {

// The converted band stays near this size, whatever the picture's.
constexpr size_t kBandBytes = size_t(4) << 20;

// Where stored pixel (sx, sy) goes in the upright picture: origin + sx * stepX + sy * stepY,
// in pixels, for EXIF orientations 1 to 8 (anything else counts as 1).
struct Placement {
    int64_t origin, stepX, stepY;
};

Placement PlacementFor(int orientation, int64_t sw, int64_t sh)
{
    const int64_t w = orientation >= 5 && orientation <= 8 ? sh : sw;   // upright width
    switch (orientation) {
    case 2: return {sw - 1, -1, w};                 // mirrored left to right
    case 3: return {(sh - 1) * w + sw - 1, -1, -w};  // turned half round
    case 4: return {(sh - 1) * w, 1, -w};           // mirrored top to bottom
    case 5: return {0, w, 1};                       // mirrored along the diagonal
    case 6: return {sh - 1, w, -1};                 // to be turned a quarter clockwise
    case 7: return {(sw - 1) * w + sh - 1, -w, -1}; // mirrored along the other diagonal
    case 8: return {(sw - 1) * w, -w, 1};           // to be turned a quarter anticlockwise
    default: return {0, 1, w};
    }
}

}  // namespace

struct SystemPicture::Impl {
    Ole ole;
    bool comStarted = false;
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    int storedWidth = 0;
    int storedHeight = 0;
    int orientation = 1;
    HRESULT failure = S_OK;   // the last call that failed

    Impl()
    {
        // Free-threaded: the picture is read on a thread of its own, with no message loop, and
        // under Wine a single-threaded start takes a quarter of a second. If another part of the
        // program has started it in another mode on this thread, use it as it is.
        comStarted = ole.Found() && SUCCEEDED(ole.initialize(nullptr, COINIT_MULTITHREADED));
    }
    ~Impl()
    {
        converter.Reset();
        frame.Reset();
        decoder.Reset();
        factory.Reset();
        if (comStarted) ole.uninitialize();
    }

    bool Upright() const { return orientation < 5 || orientation > 8; }

    void ReadOrientation(const std::string& utf8Path)
    {
        std::FILE* file = OpenFileForRead(utf8Path);
        if (!file) return;
        std::vector<unsigned char> head(kExifSearchBytes);
        head.resize(std::fread(head.data(), 1, head.size(), file));
        std::fclose(file);
        orientation = ExifOrientation(head.data(), head.size());
    }

    // Whether the call succeeded; a failure is kept as the reason.
    bool Ok(HRESULT result)
    {
        if (FAILED(result)) failure = result;
        return SUCCEEDED(result);
    }

    bool Open(const std::string& utf8Path)
    {
        if (!ole.Found() ||
            !Ok(ole.createInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, (void**)factory.Out())))
            return false;
        if (!Ok(factory->CreateDecoderFromFilename(Widen(utf8Path).c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand,
                                                   decoder.Out())) ||
            !Ok(decoder->GetFrame(0, frame.Out())))
            return false;
        UINT w = 0, h = 0;
        if (!Ok(frame->GetSize(&w, &h)) || w == 0 || h == 0 || w > INT_MAX || h > INT_MAX)
            return false;
        storedWidth = int(w);
        storedHeight = int(h);
        ReadOrientation(utf8Path);
        return Ok(factory->CreateFormatConverter(converter.Out())) &&
               Ok(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom));
    }

    std::string Reason() const { return FAILED(failure) ? SystemMessage(DWORD(failure)) : ""; }

    bool ReadPixels(unsigned char* out)
    {
        const size_t stride = size_t(storedWidth) * 4;
        const int bandRows = int(std::clamp<size_t>(kBandBytes / stride, 1, size_t(storedHeight)));
        std::vector<unsigned char> band;
        try {
            band.resize(stride * size_t(bandRows));
        } catch (const std::bad_alloc&) {
            failure = E_OUTOFMEMORY;
            return false;
        }
        const Placement at = PlacementFor(orientation, storedWidth, storedHeight);
        for (int top = 0; top < storedHeight; top += bandRows) {
            const int rows = std::min(bandRows, storedHeight - top);
            const WICRect rect = {0, top, storedWidth, rows};
            if (!Ok(converter->CopyPixels(&rect, UINT(stride), UINT(stride * rows), band.data())))
                return false;
            for (int y = 0; y < rows; ++y) {
                const unsigned char* src = band.data() + size_t(y) * stride;
                int64_t pixel = at.origin + int64_t(top + y) * at.stepY;
                for (int x = 0; x < storedWidth; ++x, src += 4, pixel += at.stepX) {
                    unsigned char* dst = out + pixel * 3;
                    const unsigned alpha = src[3];
                    if (alpha == 255) {   // every pixel of most pictures: the sum below, cheaper
                        std::memcpy(dst, src, 3);
                        continue;
                    }
                    for (int c = 0; c < 3; ++c)   // over black
                        dst[c] = static_cast<unsigned char>((src[c] * alpha + 127) / 255);
                }
            }
        }
        return true;
    }
};

SystemPicture::SystemPicture() : m_impl(new Impl) {}
SystemPicture::~SystemPicture() = default;

bool SystemPicture::Open(const std::string& utf8Path)
{
    m_impl.reset(new Impl);
    const bool opened = m_impl->Open(utf8Path);
    m_reason = opened ? "" : m_impl->Reason();
    return opened;
}

int SystemPicture::Width() const
{
    return m_impl->Upright() ? m_impl->storedWidth : m_impl->storedHeight;
}

int SystemPicture::Height() const
{
    return m_impl->Upright() ? m_impl->storedHeight : m_impl->storedWidth;
}

bool SystemPicture::ReadPixels(unsigned char* out)
{
    const bool read = m_impl->ReadPixels(out);
    m_reason = read ? "" : m_impl->Reason();
    return read;
}

}  // namespace fw
