// Pictures that are not GIF, through gdk-pixbuf: the first frame, laid over black and turned
// upright by a JPEG's EXIF orientation, read by the program itself as on Windows. gdk-pixbuf
// decodes the whole picture before it is copied, so the decoder's memory is the picture's; asked
// a smaller size, a JPEG is decoded at a reduced scale, a PNG or BMP whose rows are stored one
// after another is read and shrunk row by row (by libpng, png_shrink_x11.cpp, and the program's
// own image/bmp_rows.cpp), other kinds decoded whole and then scaled.
#include "picture.h"

#include "image/bmp_rows.h"
#include "image/exif_orientation.h"
#include "image/over_black.h"
#include "image/picture_header.h"
#include "png_shrink_x11.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace fw {

struct SystemPicture::Impl {
    std::string path;
    int storedWidth = 0;
    int storedHeight = 0;
    int orientation = 1;
    DeclaredPicture declared;   // by the file's own header

    // width x height is the stored size asked; on failure, reason holds the decoder's words.
    bool ReadPixels(unsigned char* out, int width, int height, std::string& reason)
    {
        const bool whole = width == storedWidth && height == storedHeight;
        if (ShrinksByRows(declared) && !whole)
            return declared.kind == PictureKind::kPng
                       ? ReadPngShrunk(path, out, width, height, reason)
                       : ReadBmpShrunk(path, out, width, height, reason);
        GError* error = nullptr;
        GdkPixbuf* pixbuf =
            whole ? gdk_pixbuf_new_from_file(path.c_str(), &error)
                  : gdk_pixbuf_new_from_file_at_scale(path.c_str(), width, height, FALSE, &error);
        if (error) {
            reason = error->message;
            g_error_free(error);
        }
        if (!pixbuf) return false;
        const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
        const bool ok = gdk_pixbuf_get_width(pixbuf) == width &&
                        gdk_pixbuf_get_height(pixbuf) == height &&
                        gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
                        gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
                        gdk_pixbuf_get_n_channels(pixbuf) == (alpha ? 4 : 3);
        if (ok) {
            const DecodedRows rows = {gdk_pixbuf_read_pixels(pixbuf),
                                      size_t(gdk_pixbuf_get_rowstride(pixbuf)), alpha,
                                      ChannelOrder::kRedGreenBlue};
            LayOverBlack(rows, 0, height, width, PlacementFor(orientation, width, height), out);
        }
        g_object_unref(pixbuf);
        return ok;
    }
};

// An interlaced PNG's rows are whole only after its last pass, and a compressed BMP's are not
// stored apart: gdk-pixbuf reads them whole.
bool ShrinksByRows(const DeclaredPicture& declared) { return declared.rowByRow; }

SystemPicture::SystemPicture() : m_impl(new Impl) {}
SystemPicture::~SystemPicture() = default;

// Only the size is read here, so that a picture too large for the memory is refused before it
// is decoded.
bool SystemPicture::Open(const std::string& utf8Path)
{
    m_impl.reset(new Impl);
    m_impl->path = utf8Path;
    m_reason.clear();
    int width = 0, height = 0;
    if (!gdk_pixbuf_get_file_info(utf8Path.c_str(), &width, &height) || width < 1 || height < 1) {
        m_reason = "gdk-pixbuf does not know this kind of picture.";
        return false;
    }
    m_impl->storedWidth = width;
    m_impl->storedHeight = height;
    m_impl->orientation = FileExifOrientation(utf8Path);
    ReadFileHeader(utf8Path, m_impl->declared);
    return true;
}

int SystemPicture::Width() const
{
    return KeepsSize(m_impl->orientation) ? m_impl->storedWidth : m_impl->storedHeight;
}

int SystemPicture::Height() const
{
    return KeepsSize(m_impl->orientation) ? m_impl->storedHeight : m_impl->storedWidth;
}

bool SystemPicture::ReadPixels(unsigned char* out, int width, int height)
{
    m_reason.clear();
    const bool upright = KeepsSize(m_impl->orientation);
    return m_impl->ReadPixels(out, upright ? width : height, upright ? height : width, m_reason);
}

}  // namespace fw
