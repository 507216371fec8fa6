// The oracle's GIFRead: the program's own GIFRead compiled against today's decoder, with the
// picture cleared before decoding as today's reader did.
#include "gif_oracle.h"
#include "image/gif_reader.h"
#include "image/lzw_decoder.h"

#include <cstring>

int ClearedOracleDecodeRaster(std::FILE* file, unsigned char* buffer, int width, int height,
                              const unsigned char* colourTable, BOOL interlaced)
{
    if (buffer != nullptr && width > 0 && height > 0) {
        std::memset(buffer, 0, size_t(width) * size_t(height) * 3);
    }
    return DecodeRaster(file, buffer, width, height, colourTable, interlaced);
}

GifReadResult OracleGifRead(const std::string& path)
{
    return ReadWith<CGifReader>(path);
}
