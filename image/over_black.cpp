#include "image/over_black.h"

#include <cstdint>
#include <cstring>

namespace {

// The channel order is a template argument so that the loop over every pixel has no choice in it.
template <ChannelOrder kOrder>
void LayRows(const DecodedRows& rows, int top, int count, int storedWidth, const fw::Placement& at,
             unsigned char* out)
{
    for (int y = 0; y < count; ++y) {
        const unsigned char* src = rows.pixels + size_t(y) * rows.stride;
        int64_t pixel = at.origin + int64_t(top + y) * at.stepY;
        for (int x = 0; x < storedWidth; ++x, src += rows.channels, pixel += at.stepX) {
            unsigned char* dst = out + pixel * 3;
            const unsigned alpha = rows.alpha ? src[3] : 255;
            if (alpha == 255 && kOrder == ChannelOrder::kBlueGreenRed) {
                std::memcpy(dst, src, 3);   // every pixel of most pictures: the sum below, cheaper
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned value = src[kOrder == ChannelOrder::kBlueGreenRed ? c : 2 - c];
                dst[c] = alpha == 255 ? static_cast<unsigned char>(value)
                                      : static_cast<unsigned char>((value * alpha + 127) / 255);
            }
        }
    }
}

}  // namespace

void LayOverBlack(const DecodedRows& rows, int top, int count, int storedWidth,
                  const fw::Placement& at, unsigned char* out)
{
    if (rows.order == ChannelOrder::kBlueGreenRed)
        LayRows<ChannelOrder::kBlueGreenRed>(rows, top, count, storedWidth, at, out);
    else
        LayRows<ChannelOrder::kRedGreenBlue>(rows, top, count, storedWidth, at, out);
}
