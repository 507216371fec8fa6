#include "image/over_black.h"

#include <cstdint>
#include <cstring>

namespace {

// The channel order and the alpha channel are template arguments: the loop over every pixel then
// makes no choice but the one on the pixel's alpha.
template <ChannelOrder kOrder, bool kAlpha>
void LayRows(const DecodedRows& rows, int top, int count, int storedWidth, const fw::Placement& at,
             unsigned char* out)
{
    constexpr bool kSwap = kOrder == ChannelOrder::kRedGreenBlue;
    for (int y = 0; y < count; ++y) {
        const unsigned char* src = rows.pixels + size_t(y) * rows.stride;
        int64_t pixel = at.origin + int64_t(top + y) * at.stepY;
        for (int x = 0; x < storedWidth; ++x, src += kAlpha ? 4 : 3, pixel += at.stepX) {
            unsigned char* dst = out + pixel * 3;
            const unsigned alpha = kAlpha ? src[3] : 255;
            if (alpha == 255) {   // every pixel of most pictures: the sum below, cheaper
                if (kSwap) {
                    dst[0] = src[2];
                    dst[1] = src[1];
                    dst[2] = src[0];
                } else {
                    std::memcpy(dst, src, 3);
                }
                continue;
            }
            for (int c = 0; c < 3; ++c)   // over black
                dst[c] = static_cast<unsigned char>((src[kSwap ? 2 - c : c] * alpha + 127) / 255);
        }
    }
}

}  // namespace

void LayOverBlack(const DecodedRows& rows, int top, int count, int storedWidth,
                  const fw::Placement& at, unsigned char* out)
{
    auto lay = rows.order == ChannelOrder::kBlueGreenRed
                   ? (rows.alpha ? LayRows<ChannelOrder::kBlueGreenRed, true>
                                 : LayRows<ChannelOrder::kBlueGreenRed, false>)
                   : (rows.alpha ? LayRows<ChannelOrder::kRedGreenBlue, true>
                                 : LayRows<ChannelOrder::kRedGreenBlue, false>);
    lay(rows, top, count, storedWidth, at, out);
}
