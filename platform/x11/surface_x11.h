// What drawing into one X window needs: its visual, a graphics context, and an image the size of
// the window that pixels are put into before they go to the server, in shared memory when the
// server offers it (not over a network) and otherwise sent with the request.
#pragma once
#include "x11_backend.h"

namespace fw::x11 {

struct Surface {
    WindowRecord* owner = nullptr;   // the program window drawn for; its size is the surface's
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    // The visual's channels: each mask's lowest bit and width.
    int shift[3] = {};   // blue, green, red
    int bits[3] = {};
    // The bits of a pixel that are none of the three: an alpha channel in a 32-bit visual, set so
    // that a compositing desktop shows the pixels opaque.
    unsigned long opaque = 0;
    bool byteOrderBgrx = false;   // 32-bit pixels of blue, green, red, unused byte, in that order,
                                  // in the order of this machine's words

    XImage* image = nullptr;
    XShmSegmentInfo shm = {};
    bool shared = false;

    // Makes the image the window's size; false when no room can be had.
    bool Fit();
    // Writes count pixels of blue, green, red to row y of the image from column x.
    void WriteRow(const unsigned char* bgr, int x, int y, int count);
    // Sends the rectangle of the image to the same place in the window.
    void Put(const RECT& r);
    unsigned long Pixel(unsigned blue, unsigned green, unsigned red) const;
    void ReleaseImage();
};

}  // namespace fw::x11
