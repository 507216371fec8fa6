// The program's GIFRead in the oracle's terms, and the comparison of the two.
#include "gif_oracle.h"
#include "image/gif_reader.h"

// Reads through CGifReader under its own name, as oracle_names.h is not included here; the
// comparison below sets this result against the oracle's and reports only the first difference.
GifReadResult ProgramGifRead(const std::string& path)
{
    return ReadWith<CGifReader>(path);
}

std::string DifferenceFromOracle(const std::string& path)
{
    const GifReadResult want = OracleGifRead(path);
    const GifReadResult got = ProgramGifRead(path);
    if (got.read != want.read || got.error != want.error) {
        return "read " + std::to_string(got.read) + " \"" + got.error + "\", oracle " +
               std::to_string(want.read) + " \"" + want.error + "\"";
    }
    // Checked for failed reads too, where a size stays -1 unless the reader set it.
    if (got.width != want.width || got.height != want.height) {
        return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) +
               ", oracle " + std::to_string(want.width) + "x" + std::to_string(want.height);
    }
    // Flags and sizes agree by now, so both vectors have equal length, and are empty after failed
    // reads. In a picture 10 wide, byte 35 is row 1, column 1, third channel.
    for (size_t i = 0; i < want.pixels.size(); ++i) {
        if (got.pixels[i] != want.pixels[i]) {
            return "byte " + std::to_string(i) + " of the pixels: " +
                   std::to_string(got.pixels[i]) + ", oracle " + std::to_string(want.pixels[i]);
        }
    }
    return "";
}
