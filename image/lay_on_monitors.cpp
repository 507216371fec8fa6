#include "image/lay_on_monitors.h"

#include "image/area_shrink.h"
#include "image/enlarge.h"
#include "image/picture_memory.h"
#include "platform/memory.h"
#include "saver/picture_rect.h"

#include <cstring>

namespace {

// Rows of a frame: where a part of one picture goes, bottom-up, rows stride bytes apart.
struct Target {
    unsigned char* bits;
    size_t stride;
};

void CopyRows(const unsigned char* from, size_t fromStride, Target to, int width, int height)
{
    for (int y = 0; y < height; ++y)
        std::memcpy(to.bits + size_t(y) * to.stride, from + size_t(y) * fromStride,
                    size_t(width) * 3);
}

// Writes the part of the picture placed at dest that the area shows, and adds where it is to
// the parts; false, writing nothing, when the enlargement it needs cannot be had.
bool LayPart(const LoadedPicture& p, const RECT& dest, const RECT& area, const RECT& all,
             Target frame, std::vector<BufferRect>& parts)
{
    const int w = dest.right - dest.left, h = dest.bottom - dest.top;
    const RECT shown = fw::Intersection(dest, area);
    if (w < 1 || h < 1 || shown.right <= shown.left || shown.bottom <= shown.top)
        return true;
    const BufferRect part = {shown.left - all.left, all.bottom - shown.bottom,
                             shown.right - all.left, all.bottom - shown.top};
    // The shown part in the placed picture's own pixels, rows from the bottom as in the frame.
    const int x0 = shown.left - dest.left, x1 = shown.right - dest.left;
    const int y0 = dest.bottom - shown.bottom, y1 = dest.bottom - shown.top;
    const Target to = {frame.bits + size_t(part.y0) * frame.stride + size_t(part.x0) * 3,
                       frame.stride};
    const size_t stride = size_t(p.width) * 3;
    if (w == p.width && h == p.height) {
        CopyRows(p.image.get() + size_t(y0) * stride + size_t(x0) * 3, stride, to, x1 - x0,
                 y1 - y0);
    } else if (w <= p.width && h <= p.height) {
        if (!fw::ShrinkPart({p.image.get(), p.width, p.height, stride}, w, h, x0, y0, x1, y1,
                            to.bits, to.stride))
            return false;
    } else {
        const std::unique_ptr<unsigned char[]> big =
            w < p.width || h < p.height || !PictureFits(w, h)
                ? nullptr
                : EnlargePicture(p.image.get(), p.width, p.height, w, h);
        if (!big)
            return false;
        const size_t bigStride = size_t(w) * 3;
        CopyRows(big.get() + size_t(y0) * bigStride + size_t(x0) * 3, bigStride, to, x1 - x0,
                 y1 - y0);
    }
    parts.push_back(part);
    return true;
}

// A picture whose enlargement cannot be had is laid at its own size, as a presentation without
// the room would show it.
void LayOne(const LoadedPicture& p, const RECT& area, const RECT& all, FitMode mode, Target frame,
            std::vector<BufferRect>& parts)
{
    if (!LayPart(p, PictureRect(area, p.width, p.height, mode), area, all, frame, parts))
        LayPart(p, PictureRect(area, p.width, p.height, FitMode::kOwnSize), area, all, frame,
                parts);
}

}  // namespace

RECT UnionOf(const std::vector<RECT>& areas)
{
    if (areas.empty())
        return {0, 0, 0, 0};
    RECT all = areas.front();
    for (const RECT& a : areas)
        all = fw::Union(all, a);
    return all;
}

LoadedPicture LayOnMonitors(std::vector<LoadedPicture>& pictures, const std::vector<RECT>& areas,
                            FitMode mode)
{
    const RECT all = UnionOf(areas);
    const int width = all.right - all.left, height = all.bottom - all.top;
    if (width < 1 || height < 1 || !PictureFits(width, height))
        return std::move(pictures[0]);
    const size_t size = size_t(width) * size_t(height) * 3;
    LoadedPicture frame;
    frame.image.reset(fw::NewBuffer(size));
    frame.work.reset(frame.image ? fw::NewBuffer(size) : nullptr);
    if (!frame.work)
        return std::move(pictures[0]);
    std::memset(frame.image.get(), 0, size);
    std::memset(frame.work.get(), 0, size);
    for (size_t i = 0; i < areas.size(); ++i)
        LayOne(pictures[i % pictures.size()], areas[i], all, mode,
               {frame.image.get(), size_t(width) * 3}, frame.parts);
    if (frame.parts.empty())
        return std::move(pictures[0]);   // nothing shows: the show as with one picture
    frame.width = width;
    frame.height = height;
    return frame;
}
