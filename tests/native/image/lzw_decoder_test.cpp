// The LZW decoder's hard cases, each on a small hand-made code stream.
#include "gif_fixture.h"
#include "image/gif_decoder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gif_fixture;

namespace {

constexpr int kUnwritten = -1;   // the decoder left the pixel alone
constexpr int kBlack = -2;       // the pixel was written black

// Colour table whose entry i is (red i, green 255 - i, blue 0x11): every index can be told from
// black and from the untouched filler.
std::vector<unsigned char> TestTable()
{
    std::vector<unsigned char> table(kColourTableSize);
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<unsigned char>(i);
        table[256 + i] = static_cast<unsigned char>(255 - i);
        table[512 + i] = 0x11;
    }
    return table;
}

struct Decoded {
    int result = 0;
    std::vector<int> indices;   // per pixel, rows as placed
};

Decoded Decode(const Bytes& imageData, int width, int height, BOOL interlaced = FALSE)
{
    const std::vector<unsigned char> table = TestTable();
    std::vector<unsigned char> buffer(size_t(width) * height * 3, 0xEE);
    MemFile file(imageData);
    Decoded d;
    d.result = DecodeRaster(file.get(), buffer.data(), width, height, table.data(), interlaced);
    for (size_t p = 0; p < buffer.size(); p += 3) {
        const unsigned char b = buffer[p], g = buffer[p + 1], r = buffer[p + 2];
        if (b == 0xEE && g == 0xEE && r == 0xEE) d.indices.push_back(kUnwritten);
        else if (b == 0 && g == 0 && r == 0) d.indices.push_back(kBlack);
        else if (b == 0x11 && g == 255 - r) d.indices.push_back(r);
        else ADD_FAILURE() << "pixel " << p / 3 << " has a colour of no entry";
    }
    return d;
}

std::vector<int> Indices(const Bytes& imageData, int width, int height)
{
    Decoded d = Decode(imageData, width, height);
    EXPECT_EQ(d.result, 1);
    return d.indices;
}

// Bits needed to write n.
int BitsFor(int n)
{
    int bits = 0;
    while ((1 << bits) <= n) ++bits;
    return bits;
}

}  // namespace

// Minimum code size 2: clear 4, end 5, first free code 6, 3-bit codes growing to 4 bits at 8.
TEST(LzwDecoder, LeadingClearCodesAreOptionalAndRepeatable)
{
    for (int leading : {0, 1, 3}) {
        Codes codes(leading, {4, 3});
        codes.insert(codes.end(), {{1, 3}, {2, 3}, {6, 3}, {5, 4}});
        EXPECT_EQ(Indices(ImageData(2, codes), 4, 1), (std::vector<int>{1, 2, 1, 2}))
            << leading << " leading clear codes";
    }
}

TEST(LzwDecoder, CodeEqualToNextFreeCodeIsPreviousStringPlusItsFirstByte)
{
    // 6 is being defined as "1 1"; 7 then as "1 1 1".
    const Codes codes = {{4, 3}, {1, 3}, {6, 3}, {7, 3}, {5, 4}};
    EXPECT_EQ(Indices(ImageData(2, codes), 6, 1), std::vector<int>(6, 1));
}

TEST(LzwDecoder, ClearCodeInTheMiddleResetsWidthAndTable)
{
    // Before the clear, 6 is "1 2" and the width has grown to 4; after it, 6 is being defined
    // again ("0 0") and the codes are 3 bits wide.
    const Codes codes = {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {3, 4},
                         {4, 4}, {0, 3}, {6, 3}, {5, 3}};
    EXPECT_EQ(Indices(ImageData(2, codes), 8, 1), (std::vector<int>{1, 2, 1, 2, 3, 0, 0, 0}));
}

TEST(LzwDecoder, FullTableKeepsTwelveBitCodesUntilClear)
{
    // Literal codes only; code n adds entry 6 + n - 1, so 4091 literals fill the table.
    Codes codes = {{4, 3}};
    std::vector<int> expected;
    int nextFree = 6;
    for (int n = 0; n < 4091; ++n) {
        codes.push_back({n % 4, std::min(12, BitsFor(nextFree))});
        expected.push_back(n % 4);
        if (n > 0) ++nextFree;
    }
    ASSERT_EQ(nextFree, 4096);
    // Entry 4095 is "1 2" (literals 4089 and 4090), entry 6 is "0 1"; no new entries now.
    codes.insert(codes.end(), {{4095, 12}, {6, 12}, {2, 12}, {4, 12}, {1, 3}, {6, 3}, {5, 3}});
    expected.insert(expected.end(), {1, 2, 0, 1, 2, 1, 1, 1});
    for (size_t blockSize : {255, 1}) {
        EXPECT_EQ(Indices(ImageData(2, codes, blockSize), int(expected.size()), 1), expected)
            << "sub-blocks of " << blockSize;
    }
}

TEST(LzwDecoder, CodesAcrossSubBlockBoundaries)
{
    struct Case {
        const char* what;
        int minCodeSize;
        Codes codes;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // 8-bit codes end exactly where every sub-block ends.
        {"8-bit", 7, {{128, 8}, {10, 8}, {20, 8}, {30, 8}, {130, 8}, {129, 8}},
         {10, 20, 30, 10, 20}},
        {"3-bit", 2, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {6, 4}, {5, 4}},
         {1, 2, 3, 0, 1, 2}},
        // 12-bit codes in 1-byte sub-blocks span up to three of them.
        {"12-bit", 11, {{2048, 12}, {10, 12}, {20, 12}, {30, 12}, {2050, 12}, {2049, 12}},
         {10, 20, 30, 10, 20}},
    };
    for (const Case& c : cases) {
        for (size_t blockSize : {1, 2, 3, 4, 255}) {
            const Bytes data = ImageData(c.minCodeSize, c.codes, blockSize);
            EXPECT_EQ(Indices(data, int(c.expected.size()), 1), c.expected)
                << c.what << " codes, sub-blocks of " << blockSize;
        }
    }
}

TEST(LzwDecoder, InterlacedRowsComeInFourPasses)
{
    struct Case {
        int height;
        std::vector<int> rowOrder;   // rows in the order the data fills them
    };
    const Case cases[] = {
        {1, {0}},
        {4, {0, 2, 1, 3}},
        {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        std::vector<int> indices;   // the n-th row of the data is two pixels of index n
        for (int n = 0; n < c.height; ++n) indices.insert(indices.end(), {n, n});
        Decoded d = Decode(LiteralImageData(4, indices), 2, c.height, TRUE);
        ASSERT_EQ(d.result, 1);
        std::vector<int> expected(size_t(c.height) * 2);
        for (int n = 0; n < c.height; ++n) {
            expected[size_t(c.rowOrder[n]) * 2] = expected[size_t(c.rowOrder[n]) * 2 + 1] = n;
        }
        EXPECT_EQ(d.indices, expected) << "height " << c.height;
    }
}

TEST(LzwDecoder, PictureEndsEarlyWithTheRestBlack)
{
    struct Case {
        const char* what;
        Bytes data;
    };
    const Bytes stream = PackCodes({{4, 3}, {1, 3}, {2, 3}, {6, 3}, {3, 4}});
    const Case cases[] = {
        {"end code", ImageData(2, {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {3, 4}, {5, 4}})},
        {"codes run out", Bytes{2} + SubBlocks(stream)},
        {"file ends in a sub-block", Bytes{2, 1, stream[0], 1, stream[1], 5, 0xAB}},
        {"no terminator", Bytes{2, static_cast<unsigned char>(stream.size())} + stream},
    };
    for (const Case& c : cases) {
        std::vector<int> expected = {1, 2, 1, 2, 3};
        expected.resize(12, kBlack);
        EXPECT_EQ(Indices(c.data, 4, 3), expected) << c.what;
    }
}

TEST(LzwDecoder, DamagedDataStopsOrStaysInBounds)
{
    struct Case {
        const char* what;
        int minCodeSize;
        Codes codes;
        std::vector<int> expected;   // for 8 pixels
    };
    const int u = kBlack;   // not reached
    const Case cases[] = {
        // 7, beyond the next free code 6, sets the previous code; 1 then defines entry 7 with
        // itself as prefix, and decoding 7 finds the loop.
        {"self-referring entry", 2, {{4, 3}, {0, 3}, {7, 3}, {1, 3}, {7, 4}, {0, 4}},
         {0, 0, 0, 1, u, u, u, u}},
        // A first code of 7 gives entry 6 the prefix 7, and 6 right after gives entry 7 the
        // prefix 6: each names the other.
        {"loop through two entries", 2, {{4, 3}, {7, 3}, {6, 3}, {1, 3}, {6, 4}},
         {7, 0, 0, 7, 1, u, u, u}},
        // 500 lies far beyond the next free code 258: decoded like it, and entry 259 then
        // chains through the undefined entry 500.
        {"code far beyond the table", 8, {{256, 9}, {0, 9}, {500, 9}, {2, 9}, {259, 9}},
         {0, 0, 0, 2, 0, 0, 2, u}},
        // A first code that is no colour index of the table is drawn black.
        {"first code beyond 255", 8, {{256, 9}, {300, 9}, {1, 9}, {257, 9}},
         {kBlack, 1, u, u, u, u, u, u}},
        {"end code as the first code", 2, {{4, 3}, {5, 3}, {1, 3}}, {u, u, u, u, u, u, u, u}},
        {"clear codes after a clear code", 2, {{4, 3}, {1, 3}, {4, 3}, {4, 3}, {2, 3}, {5, 3}},
         {1, 2, u, u, u, u, u, u}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Indices(ImageData(c.minCodeSize, c.codes), 8, 1), c.expected) << c.what;
    }
}

TEST(LzwDecoder, MinimumCodeSizeMissingOrTooLargeFailsTheDecode)
{
    const Bytes usable = ImageData(11, {{2048, 12}, {1, 12}, {2049, 12}});
    EXPECT_EQ(Decode(usable, 1, 1).result, 1);
    for (unsigned char size : {12, 13, 255}) {
        Bytes data = usable;
        data[0] = size;
        EXPECT_EQ(Decode(data, 1, 1).result, 0) << "minimum code size " << int(size);
    }
    Bytes one = {1};
    MemFile empty(one);
    std::fgetc(empty.get());
    std::vector<unsigned char> table = TestTable(), pixel(3, 0xEE);
    EXPECT_EQ(DecodeRaster(empty.get(), pixel.data(), 1, 1, table.data(), FALSE), 0);
    EXPECT_EQ(pixel, std::vector<unsigned char>(3, 0xEE));
}

// The fast decoder stops by a count of rounds that the bits left can pay for, taking 24 bits a
// round: a clear code and the literal after it, both 12 bits wide. Data made only of such pairs
// and cut right after them must give exactly its pixels and then black. Past the data's end lie
// bytes of an earlier gathering (the data is longer than one), the same pairs: a bound that
// took fewer bits a round would decode them as pixels.
TEST(LzwDecoder, DataCutAfterClearCodeAndLiteralPairsEndsWhereTheDataDoes)
{
    const int pairs = 23000;   // 69000 bytes, more than one gathering holds
    Codes codes;
    for (int i = 0; i < pairs; ++i) codes.insert(codes.end(), {{2048, 12}, {0x11, 12}});
    const int width = 240, height = 100;
    std::vector<int> expected(size_t(pairs), 0x11);
    expected.resize(size_t(width) * height, kBlack);
    EXPECT_EQ(Indices(ImageData(11, codes), width, height), expected);
}
