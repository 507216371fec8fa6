/*
 * Gives each window record a surface on demand and carries rows of pixels through an image to its
 * X window. SurfaceOf makes the surface, Fit then gives it an image of the window's present size,
 * WriteRow fills that and Put sends it. WriteRow and Put use the image unchecked, so Fit must have
 * returned true first. The shared flag decides how Put sends the image and how ReleaseImage frees
 * it.
 */
#include "surface_x11.h"

#include "image/pixel_expand.h"

#include <cstdint>
#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace fw::x11 {

namespace {

// Counts the zeros below the mask's run of ones, then the run: 0xF800 gives shift 11 and 5 bits. A
// zero mask must leave early, as the first loop would never end on it.
void MaskBits(unsigned long mask, int& shift, int& bits)
{
    shift = bits = 0;
    if (mask == 0)
        return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
}

// An image in a segment shared with the server; null when the server cannot attach it (a remote
// display), and then the program no longer tries.
XImage* SharedImage(Surface& s, int width, int height)
{
    Connection& c = X();
    // The image keeps a pointer to s.shm, so the surface must stay at its address while the image
    // lives.
    XImage* image = XShmCreateImage(c.dpy, s.visual, unsigned(s.depth), ZPixmap, nullptr, &s.shm,
                                    unsigned(width), unsigned(height));
    if (!image)
        return nullptr;
    s.shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(height),
                         IPC_CREAT | 0600);
    // Failing here leaves c.shm set, so a later Fit tries shared memory again; only a failed
    // attach below turns it off for all surfaces.
    if (s.shm.shmid < 0) {
        XDestroyImage(image);
        return nullptr;
    }
    s.shm.shmaddr = image->data = static_cast<char*>(shmat(s.shm.shmid, nullptr, 0));
    s.shm.readOnly = False;
    bool attached = false;
    if (s.shm.shmaddr != reinterpret_cast<char*>(-1)) {
        ErrorTrap trap;
        // XShmAttach only sends the request, so its result alone does not tell whether the server
        // accepted it; the trap is asked as well.
        attached = XShmAttach(c.dpy, &s.shm) && !trap.Failed();
    }
    // Freed by the system once both sides have let go, whatever becomes of this program.
    shmctl(s.shm.shmid, IPC_RMID, nullptr);
    if (attached)
        return image;
    if (s.shm.shmaddr != reinterpret_cast<char*>(-1))
        shmdt(s.shm.shmaddr);
    // Cleared so that XDestroyImage finds no data to free: this address came from shmat, not
    // malloc.
    image->data = nullptr;
    XDestroyImage(image);
    c.shm = false;
    return nullptr;
}

XImage* PlainImage(Surface& s, int width, int height)
{
    XImage* image = XCreateImage(X().dpy, s.visual, unsigned(s.depth), ZPixmap, 0, nullptr,
                                 unsigned(width), unsigned(height), 32, 0);
    if (!image)
        return nullptr;
    // Must come from malloc, since XDestroyImage frees it along with the image.
    image->data = static_cast<char*>(std::malloc(size_t(image->bytes_per_line) * size_t(height)));
    if (!image->data) {
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

// The surface for drawing into the record's X window; null when its visual cannot be read.
Surface* MakeSurface(WindowRecord& rec)
{
    Connection& c = X();
    XWindowAttributes attrs = {};
    {
        ErrorTrap trap;
        if (!XGetWindowAttributes(c.dpy, rec.xwin, &attrs) || trap.Failed())
            return nullptr;
    }
    auto s = std::make_unique<Surface>();
    s->owner = &rec;
    s->visual = attrs.visual;
    s->depth = attrs.depth;
    s->gc = XCreateGC(c.dpy, rec.xwin, 0, nullptr);
    MaskBits(attrs.visual->blue_mask, s->shift[0], s->bits[0]);
    MaskBits(attrs.visual->green_mask, s->shift[1], s->bits[1]);
    MaskBits(attrs.visual->red_mask, s->shift[2], s->bits[2]);
    const unsigned long colours =
        attrs.visual->red_mask | attrs.visual->green_mask | attrs.visual->blue_mask;
    // With 8-bit channels in the low 24 bits this is 0xFF000000. At other depths opaque stays 0.
    if (attrs.depth == 32)
        s->opaque = 0xFFFFFFFFul & ~colours;
    rec.surface = std::move(s);
    return rec.surface.get();
}

}  // namespace

// Does nothing without a surface. It needs the X connection still open, and pointers got from
// SurfaceOf are dead afterwards.
void ReleaseSurface(WindowRecord& rec)
{
    if (!rec.surface)
        return;
    rec.surface->ReleaseImage();
    XFreeGC(X().dpy, rec.surface->gc);
    rec.surface.reset();
}

Surface* SurfaceOf(WindowRecord& rec)
{
    if (rec.surface)
        return rec.surface.get();
    // A failure is not remembered, so the next call tries again.
    return rec.xwin ? MakeSurface(rec) : nullptr;
}

bool Surface::Fit()
{
    const int width = owner->width, height = owner->height;
    if (width < 1 || height < 1)
        return false;
    // A matching image is kept with its pixels; a new one has to be filled before it is put.
    if (image && image->width == width && image->height == height)
        return true;
    ReleaseImage();
    image = X().shm ? SharedImage(*this, width, height) : nullptr;
    shared = image != nullptr;
    if (!image)
        image = PlainImage(*this, width, height);
    // Words of this machine's order then hold the bytes in the image's.
    const bool littleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    // Only this exact layout lets WriteRow store whole words; any other goes pixel by pixel.
    byteOrderBgrx = littleEndian && image && image->bits_per_pixel == 32 &&
                    image->byte_order == LSBFirst && shift[0] == 0 && shift[1] == 8 &&
                    shift[2] == 16 && bits[0] == 8 && bits[1] == 8 && bits[2] == 8;
    return image != nullptr;
}

// Scales 8-bit channels to each mask's width: 200 in 5 bits is 200 >> 3 = 25, in 10 bits 200 << 2
// = 800, then moved to the channel's place.
unsigned long Surface::Pixel(unsigned blue, unsigned green, unsigned red) const
{
    const unsigned channel[3] = {blue, green, red};
    unsigned long pixel = opaque;
    for (int i = 0; i < 3; ++i)
        if (bits[i] > 0)
            pixel |= (bits[i] >= 8 ? (unsigned long)channel[i] << (bits[i] - 8)
                                   : (unsigned long)channel[i] >> (8 - bits[i]))
                     << shift[i];
    return pixel;
}

// Nothing is clipped: the caller keeps y and x to x + count - 1 inside the image.
void Surface::WriteRow(const unsigned char* bgr, int x, int y, int count)
{
    if (byteOrderBgrx) {
        char* row = image->data + size_t(y) * size_t(image->bytes_per_line);
        ExpandBgr(bgr, reinterpret_cast<uint32_t*>(row) + x, count, uint32_t(opaque));
        return;
    }
    for (int i = 0; i < count; ++i, bgr += 3)
        XPutPixel(image, x + i, y, Pixel(bgr[0], bgr[1], bgr[2]));
}

void Surface::Put(const RECT& r)
{
    ::Display* dpy = X().dpy;
    // Right and bottom are exclusive. They must not lie before left and top, as a negative size
    // would turn into a huge unsigned one.
    const unsigned w = unsigned(r.right - r.left), h = unsigned(r.bottom - r.top);
    if (shared)
        XShmPutImage(dpy, owner->xwin, gc, image, r.left, r.top, r.left, r.top, w, h, False);
    else
        XPutImage(dpy, owner->xwin, gc, image, r.left, r.top, r.left, r.top, w, h);
}

void Surface::ReleaseImage()
{
    if (!image)
        return;
    if (shared) {
        // The server may still be reading the segment.
        XSync(X().dpy, False);
        XShmDetach(X().dpy, &shm);
        shmdt(shm.shmaddr);
        image->data = nullptr;
    }
    XDestroyImage(image);
    image = nullptr;
    // Reset with the image, so that a second call does nothing and Fit starts afresh.
    shared = false;
}

}  // namespace fw::x11
