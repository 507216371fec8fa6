// Which byte of a blue-green-red pixel holds a colour channel.
#pragma once
#include <cstddef>

// Channel 1 is green (byte 1), 2 is blue (byte 0), and every other number red (byte 2).
inline size_t ChannelByte(int nChannel)
{
    return nChannel == 1 ? 1 : nChannel == 2 ? 0 : 2;
}
