// Pictures that are not GIF, through the system's imaging component: the first frame, converted
// to 32-bit blue, green, red, alpha (a palette picture does not convert to 24-bit directly),
// scaled while decoded when a smaller size is asked, a band of rows at a time, laid over black
// and turned upright by a JPEG's EXIF orientation.
#include "picture.h"

#include "com.h"
#include "image/exif_orientation.h"
#include "image/over_black.h"
#include "system_message.h"
#include "utf.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace fw {

namespace {

// The converted band stays near this size, whatever the picture's.
constexpr size_t kBandBytes = size_t(4) << 20;

}  // namespace

struct SystemPicture::Impl {
    Ole ole;
    bool comStarted = false;
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    Com<IWICBitmapScaler> scaler;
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
        scaler.Reset();
        converter.Reset();
        frame.Reset();
        decoder.Reset();
        factory.Reset();
        if (comStarted) ole.uninitialize();
    }

    bool Upright() const { return KeepsSize(orientation); }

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
        orientation = FileExifOrientation(utf8Path);
        return Ok(factory->CreateFormatConverter(converter.Out())) &&
               Ok(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom));
    }

    std::string Reason() const { return FAILED(failure) ? SystemMessage(DWORD(failure)) : ""; }

    // The converted frame, or a scaler over it when a smaller size is asked.
    IWICBitmapSource* SourceOf(int width, int height)
    {
        if (width == storedWidth && height == storedHeight) return converter.Get();
        if (!Ok(factory->CreateBitmapScaler(scaler.Out())) ||
            !Ok(scaler->Initialize(converter.Get(), UINT(width), UINT(height),
                                   WICBitmapInterpolationModeFant)))
            return nullptr;
        return scaler.Get();
    }

    // width x height is the stored size asked, before the orientation turns it.
    bool ReadPixels(unsigned char* out, int width, int height)
    {
        IWICBitmapSource* source = SourceOf(width, height);
        if (!source) return false;
        const size_t stride = size_t(width) * 4;
        const int bandRows = int(std::clamp<size_t>(kBandBytes / stride, 1, size_t(height)));
        std::vector<unsigned char> band;
        try {
            band.resize(stride * size_t(bandRows));
        } catch (const std::bad_alloc&) {
            failure = E_OUTOFMEMORY;
            return false;
        }
        const Placement at = PlacementFor(orientation, width, height);
        const DecodedRows decoded = {band.data(), stride, true, ChannelOrder::kBlueGreenRed};
        for (int top = 0; top < height; top += bandRows) {
            const int rows = std::min(bandRows, height - top);
            const WICRect rect = {0, top, width, rows};
            if (!Ok(source->CopyPixels(&rect, UINT(stride), UINT(stride * rows), band.data())))
                return false;
            LayOverBlack(decoded, top, rows, width, at, out);
        }
        return true;
    }
};

// The imaging component's decoders may hold their whole frame, whatever the scaler reads of it:
// Wine's PNG decoder does, and more beside it.
bool ShrinksByRows(const DeclaredPicture&) { return false; }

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

bool SystemPicture::ReadPixels(unsigned char* out, int width, int height)
{
    const bool upright = m_impl->Upright();
    const bool read = m_impl->ReadPixels(out, upright ? width : height, upright ? height : width);
    m_reason = read ? "" : m_impl->Reason();
    return read;
}

}  // namespace fw
