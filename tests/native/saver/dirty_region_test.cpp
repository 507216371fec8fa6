// The changed region's own rules: what a mark does to the rectangles it holds, what a taking
// hands out, and what a blackening marks.
#include "saver/dirty_region.h"

#include <gtest/gtest.h>
#include <vector>

static bool operator==(const BufferRect& a, const BufferRect& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

static std::ostream& operator<<(std::ostream& os, const BufferRect& r)
{
    return os << "{" << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1 << "}";
}

namespace {

const int kWidth = 40, kHeight = 30;

std::vector<BufferRect> Take(DirtyRegion& region, int width = kWidth, int height = kHeight)
{
    BufferRect out[DirtyRegion::kMaxRects];
    const int n = region.Take(width, height, out);
    return std::vector<BufferRect>(out, out + n);
}

// A region past its first presentation, which is whole.
DirtyRegion Presented()
{
    DirtyRegion region;
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{0, 0, kWidth, kHeight}}));
    return region;
}

TEST(DirtyRegionTest, MarksJoinAndAreCutToTheFrame)
{
    struct Case {
        const char* name;
        std::vector<BufferRect> marks;
        std::vector<BufferRect> taken;
    } cases[] = {
        {"nothing marked", {}, {}},
        {"apart they stay apart", {{0, 0, 2, 2}, {10, 10, 12, 12}},
         {{0, 0, 2, 2}, {10, 10, 12, 12}}},
        {"touching side by side become one", {{0, 0, 4, 4}, {4, 0, 8, 4}}, {{0, 0, 8, 4}}},
        {"touching one above the other become one", {{3, 5, 7, 9}, {3, 9, 7, 10}},
         {{3, 5, 7, 10}}},
        {"a mark inside a held one adds nothing", {{0, 0, 9, 9}, {2, 3, 4, 5}}, {{0, 0, 9, 9}}},
        {"with every place taken, the one that grows least takes the mark",
         {{0, 0, 1, 1}, {5, 0, 6, 1}, {10, 0, 11, 1}, {15, 0, 16, 1}, {20, 0, 21, 1},
          {25, 0, 26, 1}, {30, 0, 31, 1}, {35, 0, 36, 1}, {17, 0, 18, 1}},
         {{0, 0, 1, 1}, {5, 0, 6, 1}, {10, 0, 11, 1}, {15, 0, 18, 1}, {20, 0, 21, 1},
          {25, 0, 26, 1}, {30, 0, 31, 1}, {35, 0, 36, 1}}},
        {"cut on every side",
         {{-3, 2, 5, 4}, {10, -5, 12, 3}, {37, 10, 50, 11}, {20, 28, 21, 40}},
         {{0, 2, 5, 4}, {10, 0, 12, 3}, {37, 10, 40, 11}, {20, 28, 21, 30}}},
        {"wholly outside, nothing", {{40, 0, 45, 5}, {0, -9, 5, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirtyRegion region = Presented();
        for (const BufferRect& r : c.marks)
            region.Mark(r);
        EXPECT_EQ(Take(region), c.taken);
        EXPECT_TRUE(Take(region).empty()) << "a taking empties the region";
    }
}

// A row of pixels, left to right and back, grows one rectangle each; a pixel outside the frame
// takes a place but is cut away.
TEST(DirtyRegionTest, PixelsGrowTheRectangleTheyTouch)
{
    DirtyRegion region = Presented();
    for (int x = 3; x < 9; ++x)
        region.MarkPixel(x, 4);
    for (int x = 8; x >= 3; --x)
        region.MarkPixel(x, 5);
    region.MarkPixel(-1, 4);
    region.MarkPixel(5, 4);
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{3, 4, 9, 5}, {3, 5, 9, 6}}));
}

// Neither as changed nor as written: blackening afterwards marks only the real mark.
TEST(DirtyRegionTest, EmptyMarksChangeNothing)
{
    DirtyRegion region = Presented();
    region.Mark({2, 2, 6, 6});
    for (const BufferRect& empty : {BufferRect{30, 20, 30, 25}, BufferRect{3, 28, 9, 28},
                                    BufferRect{39, 29, 35, 25}})
        region.Mark(empty);
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{2, 2, 6, 6}}));
    region.Blackened();
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{2, 2, 6, 6}}));

    region.Blackened();
    region.Mark({7, 7, 7, 9});
    EXPECT_FALSE(region.AnyWritten());
}

TEST(DirtyRegionTest, MarkAllHandsOutTheWholeFrameOnce)
{
    DirtyRegion region = Presented();
    region.Mark({1, 1, 2, 2});
    region.MarkAll();
    region.MarkPixel(5, 5);
    EXPECT_EQ(Take(region, 20, 10), (std::vector<BufferRect>{{0, 0, 20, 10}}));
    EXPECT_TRUE(Take(region, 20, 10).empty());
    EXPECT_TRUE(Take(region, 0, 10).empty()) << "no frame, nothing";
}

// Blackening marks what was written since the last one, however it was marked: a pixel that
// landed inside a rectangle already held still counts as written.
TEST(DirtyRegionTest, BlackeningMarksEverythingWrittenSinceTheLastOne)
{
    DirtyRegion region = Presented();
    region.Mark({0, 0, 10, 10});
    EXPECT_TRUE(region.AnyWritten());
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{0, 0, 10, 10}}));

    region.Blackened();
    EXPECT_FALSE(region.AnyWritten());
    region.MarkPixel(1, 1);   // inside the rectangle the blackening marked
    region.MarkPixel(8, 8);
    EXPECT_TRUE(region.AnyWritten());
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{0, 0, 10, 10}}));

    region.Blackened();
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{1, 1, 9, 9}}));
    region.Blackened();   // nothing written since
    EXPECT_TRUE(Take(region).empty());

    region.MarkAll();     // a paint: the whole frame, and what is written is still known
    region.MarkPixel(30, 20);
    region.MarkPixel(31, 21);
    EXPECT_EQ(Take(region).size(), 1u);
    region.Blackened();
    EXPECT_EQ(Take(region), (std::vector<BufferRect>{{30, 20, 32, 22}}));
}

}  // namespace
