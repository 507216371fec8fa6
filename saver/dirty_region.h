// The part of the frame that changed since it was last presented: a few rectangles, joined when
// more would be needed, and the whole frame until the first presentation. It also keeps the box
// of everything written since the frame was last made black, so that blackening it again needs
// only that box presented.
#pragma once
#include <cstdint>

// Half-open, in buffer pixels (row 0 is the bottom row of the picture).
struct BufferRect {
    int x0, y0, x1, y1;
};

class DirtyRegion {
public:
    static constexpr int kMaxRects = 8;

    void MarkAll();
    // Called for every pixel an effect writes, so the common case (a pixel already held both
    // as changed and as written) is two comparisons and no call.
    void MarkPixel(int x, int y)
    {
        const BufferRect& r = m_known;
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1)
            return;
        Mark({x, y, x + 1, y + 1});
    }
    void Mark(const BufferRect& r);
    // The frame was made black again: what was written since it last was is marked changed.
    void Blackened();
    // Whether anything was marked since the frame was last made black.
    bool AnyWritten() const { return m_bWritten; }

    // The marked rectangles cut to the width x height frame (at most kMaxRects of them, the
    // whole frame when everything was marked) into out; the region is empty afterwards.
    int Take(int width, int height, BufferRect* out);

private:
    void Join(int i, const BufferRect& r);
    // The last mark went into the given rectangle of the changed region.
    void Known(const BufferRect& changed);
    // The screen shows the frame as it is: nothing to present.
    void Discard();

    BufferRect m_rects[kMaxRects] = {};
    int m_nRects = 0;
    bool m_bAll = true;
    BufferRect m_written = {};
    bool m_bWritten = false;
    // Inside both the changed region and the written box, so a mark there changes nothing:
    // the part of the written box that the last mark's rectangle holds. Emptied whenever either
    // of the two forgets what it held.
    BufferRect m_known = {};
};
