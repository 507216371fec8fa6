/*
 * Builds picture bytes in memory, each number written in a chosen byte order and joined behind its
 * signature. Bmp24 puts the pixels in stored order, then hands them to Bmp, which works out the
 * offsets.
 */
#include "picture_fixture.h"

namespace picture_fixture {

using gif_fixture::operator+;

Bytes Field(uint64_t value, size_t size, bool bigEndian)
{
    Bytes out(size);
    for (size_t i = 0; i < size; ++i) out[bigEndian ? size - 1 - i : i] = uint8_t(value >> (8 * i));
    return out;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Bmp(uint64_t infoSize, uint64_t width, uint64_t height, const Bytes& pixelData)
{
    const size_t sizeBytes = infoSize == 12 ? 2 : 4;
    Bytes info = Le(infoSize, 4) + Le(width, sizeBytes) + Le(height, sizeBytes) + Le(1, 2) +
                 Le(24, 2);
    // Fills the fields after the bit count with zeros; for a size of 13 it cuts the 16 bytes
    // written.
    info.resize(infoSize, 0);
    const uint64_t pixelsAt = 14 + infoSize;
    return Text("BM") + Le(pixelsAt + pixelData.size(), 4) + Le(0, 4) + Le(pixelsAt, 4) + info +
           pixelData;
}

Bytes Bmp24(int width, int height, const Bytes& rgb, bool storedTopFirst)
{
    Bytes data;
    for (int row = 0; row < height; ++row) {
        const int y = storedTopFirst ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const size_t p = (size_t(y) * width + x) * 3;
            data = data + Bytes{rgb[p + 2], rgb[p + 1], rgb[p]};
        }
        // Earlier rows already end on 4 bytes, so rounding the total pads just this row: 9 bytes
        // become 12.
        data.resize((data.size() + 3) / 4 * 4, 0);   // rows end on 4 bytes
    }
    return Bmp(40, uint32_t(width), storedTopFirst ? uint32_t(-height) : uint32_t(height), data);
}

}  // namespace picture_fixture
