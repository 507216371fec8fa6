// Hand-made GIF data for the image tests: LZW codes packed into bits and sub-blocks, the
// blocks of a file, and ways to hand them to the reader.
#pragma once
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace gif_fixture {

using Bytes = std::vector<unsigned char>;
using Codes = std::vector<std::pair<int, int>>;   // (code, width in bits)

Bytes operator+(Bytes a, const Bytes& b);

// Packs the codes least significant bit first, as GIF does.
Bytes PackCodes(const Codes& codes);
// The data as sub-blocks of at most blockSize bytes, followed by the terminator.
Bytes SubBlocks(const Bytes& data, size_t blockSize = 255);
// Minimum code size byte, then the packed codes in sub-blocks.
Bytes ImageData(int minCodeSize, const Codes& codes, size_t blockSize = 255);
// Image data for the indices using literal codes only, each run short enough that the code
// width never grows: an encoder independent of the decoder's table.
Bytes LiteralImageData(int minCodeSize, const std::vector<int>& indices);

struct Rgb {
    unsigned char r, g, b;
};
Bytes Header(const std::string& six = "GIF89a");
Bytes Screen(unsigned char flags);
Bytes ColourTable(const std::vector<Rgb>& entries);
Bytes Descriptor(int width, int height, unsigned char flags);
Bytes Extension(unsigned char label, const Bytes& data);
// A whole file: global table, one image made of the indices, trailer.
Bytes SimpleGif(int width, int height, const std::vector<Rgb>& palette,
                const std::vector<int>& indices);

// The file's bytes as a stream; closed with the object.
class MemFile {
public:
    explicit MemFile(Bytes data);
    ~MemFile();
    MemFile(const MemFile&) = delete;
    MemFile& operator=(const MemFile&) = delete;
    std::FILE* get() const { return m_file; }

private:
    Bytes m_data;
    std::FILE* m_file;
};

// A directory of its own for this test process, removed at exit.
const std::string& TempDir();
std::string WriteTempFile(const std::string& name, const Bytes& data);

}  // namespace gif_fixture
