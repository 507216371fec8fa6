#include "png_shrink_x11.h"

#include "file.h"
#include "image/over_black.h"
#include "image/row_shrink.h"

#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>

namespace fw {

namespace {

// What one read holds, freed however it ends. libpng leaves by a long jump on an error, past the
// destructors of the functions between: only this, made before the jump's mark, has any.
struct PngRead {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::unique_ptr<unsigned char[]> decoded, laid;
    RowShrink shrink;
    char reason[256] = "";   // written inside libpng's error call, which must not throw

    ~PngRead()
    {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
    bool Fail(const char* why)
    {
        std::snprintf(reason, sizeof reason, "%s", why);
        return false;
    }
};

void OnError(png_structp png, png_const_charp message)
{
    static_cast<PngRead*>(png_get_error_ptr(png))->Fail(message);
    png_longjmp(png, 1);
}

// A damaged ancillary chunk is passed over: the pixels still come.
void OnWarning(png_structp, png_const_charp) {}

// Every kind of pixel made 8-bit blue, green, red, with alpha where the file has any (tRNS
// included), each row laid over black where it has alpha and given to the shrink. 16-bit
// samples keep their high byte, as gdk-pixbuf keeps it: a picture has the same colours, shrunk
// or not.
bool ReadRows(PngRead& r, unsigned char* out, int width, int height)
{
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_bgr(r.png);
    png_read_update_info(r.png, r.info);
    const png_uint_32 w = png_get_image_width(r.png, r.info);
    const png_uint_32 h = png_get_image_height(r.png, r.info);
    const int channels = png_get_channels(r.png, r.info);
    const size_t stride = png_get_rowbytes(r.png, r.info);
    if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE)
        return r.Fail("Its rows come in passes.");
    if (w > INT_MAX || h > INT_MAX || png_get_bit_depth(r.png, r.info) != 8 ||
        (channels != 3 && channels != 4) || stride != size_t(w) * size_t(channels))
        return r.Fail("Its pixels are of a kind that cannot be read.");
    const bool alpha = channels == 4;
    r.decoded.reset(new (std::nothrow) unsigned char[stride]);
    r.laid.reset(alpha ? new (std::nothrow) unsigned char[size_t(w) * 3] : nullptr);
    if (!r.decoded || (alpha && !r.laid) ||
        !r.shrink.Start(int(w), int(h), width, height, out, size_t(width) * 3))
        return r.Fail("There is not enough memory to shrink it.");
    const DecodedRows rows = {r.decoded.get(), stride, true, ChannelOrder::kBlueGreenRed};
    const Placement inRow = PlacementFor(1, w, 1);
    for (png_uint_32 y = 0; y < h; ++y) {
        png_read_row(r.png, r.decoded.get(), nullptr);
        if (alpha) LayOverBlack(rows, 0, 1, int(w), inRow, r.laid.get());
        r.shrink.AddRow(alpha ? r.laid.get() : r.decoded.get());
    }
    return true;
}

// The jump's mark: on an error, libpng comes back here with its reason kept.
bool Read(PngRead& r, unsigned char* out, int width, int height)
{
    if (setjmp(png_jmpbuf(r.png))) return false;
    return ReadRows(r, out, width, height);
}

}  // namespace

bool ReadPngShrunk(const std::string& utf8Path, unsigned char* out, int width, int height,
                   std::string& reason)
{
    PngRead r;
    r.file = OpenFileForRead(utf8Path);
    if (!r.file) {
        reason = "The file cannot be opened.";
        return false;
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, OnError, OnWarning);
    r.info = r.png ? png_create_info_struct(r.png) : nullptr;
    const bool read = r.info ? Read(r, out, width, height)
                             : r.Fail("There is not enough memory to read it.");
    if (!read) reason = r.reason;
    return read;
}

}  // namespace fw
