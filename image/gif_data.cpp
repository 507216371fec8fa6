// Gathering the image data's sub-blocks, and reading a code at the end of what was gathered.
#include "image/gif_data.h"

int ReadSubBlock(std::FILE* file, unsigned char* buffer)
{
    int length = std::fgetc(file);
    if (length == EOF) return -1;
    if (length == 0) return 0;
    if (std::fread(buffer, static_cast<size_t>(length), 1, file) != 1) return -1;
    return length;
}

void StartGifData(GifData& data, std::FILE* file)
{
    data.file = file;
    data.length = 0;
    data.bitPosition = 0;
    data.ended = false;
}

void GatherSubBlocks(GifData& data)
{
    const size_t read = size_t(data.bitPosition >> 3);
    std::memmove(data.bytes, data.bytes + read, data.length - read);
    data.length -= read;
    data.bitPosition &= 7;
    while (!data.ended && data.length + 255 <= kGifDataCapacity) {
        const int length = ReadSubBlock(data.file, data.bytes + data.length);
        if (length <= 0) data.ended = true;
        else data.length += size_t(length);
    }
}

int ReadCode(GifData& data, int width)
{
    // One gathering brings at least 255 bytes or the end, more than a code can lack.
    if (data.bitPosition + width > uint64_t(data.length) * 8 && !data.ended) GatherSubBlocks(data);
    if (data.bitPosition + width > uint64_t(data.length) * 8) return -1;
    const int code = int(PeekCode(data.bytes, data.bitPosition, (1u << width) - 1));
    data.bitPosition += width;
    return code;
}
