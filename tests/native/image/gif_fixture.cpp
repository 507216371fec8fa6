/*
 * Builds GIF files byte by byte for the image tests and hands them to readers in memory or on
 * disk. Small builders each return one piece of the format, and operator+ joins them in file
 * order: header, screen, colour table, descriptor, image data, trailer byte. Codes become packed
 * bits, then length-prefixed sub-blocks. Apart from the temporary directory, created once per run,
 * the functions share no state, and they don't check their arguments, so tests can build damaged
 * files too.
 */
#include "gif_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace gif_fixture {

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Codes go in lowest bit first, as GIF's LZW wants: codes 4, 1 and 5 at width 3 make 332, written
// as 0x4C then 0x01.
Bytes PackCodes(const Codes& codes)
{
    Bytes out;
    unsigned long long bits = 0;
    int count = 0;
    for (auto [code, width] : codes) {
        bits |= static_cast<unsigned long long>(code) << count;
        count += width;
        while (count >= 8) {
            out.push_back(static_cast<unsigned char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    // Leftover bits get a byte of their own, its upper bits zero.
    if (count > 0) out.push_back(static_cast<unsigned char>(bits & 0xFF));
    return out;
}

// blockSize must be 1 to 255: the length has to fit one byte, 0 would never advance, and a zero
// length ends the data. Empty input yields just that terminator.
Bytes SubBlocks(const Bytes& data, size_t blockSize)
{
    Bytes out;
    for (size_t i = 0; i < data.size(); i += blockSize) {
        size_t n = std::min(blockSize, data.size() - i);
        out.push_back(static_cast<unsigned char>(n));
        out.insert(out.end(), data.begin() + i, data.begin() + i + n);
    }
    out.push_back(0);
    return out;
}

Bytes ImageData(int minCodeSize, const Codes& codes, size_t blockSize)
{
    return Bytes{static_cast<unsigned char>(minCodeSize)} + SubBlocks(PackCodes(codes), blockSize);
}

Bytes LiteralImageData(int minCodeSize, const std::vector<int>& indices)
{
    const int clear = 1 << minCodeSize;
    const int width = minCodeSize + 1;
    // Clearing this often keeps the decoder's code width from growing, so one fixed width serves
    // throughout. For minCodeSize 2 that means a clear every 2 literals; 1 would make the run zero
    // and the modulo below invalid.
    const size_t run = static_cast<size_t>(clear - 2);   // entries added stay below 2 x clear
    Codes codes;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % run == 0) codes.push_back({clear, width});
        codes.push_back({indices[i], width});
    }
    codes.push_back({clear + 1, width});
    return ImageData(minCodeSize, codes);
}

Bytes Header(const std::string& six)
{
    return Bytes(six.begin(), six.end());
}

Bytes Screen(unsigned char flags)
{
    return Bytes{1, 0, 1, 0, flags, 0, 0};
}

Bytes ColourTable(const std::vector<Rgb>& entries)
{
    Bytes out;
    for (const Rgb& c : entries) out.insert(out.end(), {c.r, c.g, c.b});
    return out;
}

Bytes Descriptor(int width, int height, unsigned char flags)
{
    // Sizes are stored low byte first, so 3001 becomes 0xB9, 0x0B.
    return Bytes{0x2C, 0, 0, 0, 0,
                 static_cast<unsigned char>(width & 0xFF), static_cast<unsigned char>(width >> 8),
                 static_cast<unsigned char>(height & 0xFF), static_cast<unsigned char>(height >> 8),
                 flags};
}

Bytes Extension(unsigned char label, const Bytes& data)
{
    return Bytes{0x21, label} + SubBlocks(data);
}

// Flags bits 2..0 for a table of at least n entries.
static unsigned char TableBits(size_t n)
{
    unsigned char bits = 0;
    while ((2u << bits) < n) ++bits;
    return bits;
}

Bytes SimpleGif(int width, int height, const std::vector<Rgb>& palette,
                const std::vector<int>& indices)
{
    const unsigned char bits = TableBits(palette.size());
    std::vector<Rgb> table = palette;
    // The flags can express only powers of two, so 5 colours give bits 2 and are padded with black
    // to 8.
    table.resize(2u << bits, Rgb{0, 0, 0});
    const int minCodeSize = std::max(2, bits + 1);
    return Header() + Screen(0x80 | bits) + ColourTable(table) + Descriptor(width, height, 0) +
           LiteralImageData(minCodeSize, indices) + Bytes{0x3B};
}

MemFile::MemFile(Bytes data) : m_data(std::move(data))
{
    // The stream reads straight from m_data, which must therefore outlive it.
    m_file = fmemopen(m_data.data(), m_data.size(), "rb");
    if (m_file == nullptr) throw std::runtime_error("fmemopen failed");
}

MemFile::~MemFile()
{
    std::fclose(m_file);
}

const std::string& TempDir()
{
    // Kept for the whole run, so that the removal at exit still finds its name.
    static const std::string* dir = [] {
        char pattern[] = "/tmp/vorlix-image-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
        auto* made = new std::string(pattern);
        std::atexit([] { std::system(("rm -rf '" + TempDir() + "'").c_str()); });
        return made;
    }();
    return *dir;
}

std::string WriteTempFile(const std::string& name, const Bytes& data)
{
    std::string path = TempDir() + "/" + name;
    // Writing a name again replaces the earlier file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace gif_fixture
