/*
 * Checks the columns TriangleSpans gives for one row of a triangle against tables of expected
 * values. Each case loads a TriangleRec through Set, builds the spans from it, asks Row about a
 * single row and compares the returned flag and both ends. The cases share no state, so they can
 * be reordered or extended freely.
 */
#include "effects/triangle_span.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct SpanCase {
    const char* what;
    int xA, yA, xB, yB, xC, yC;
    int y;
    // TRUE means only that y is within the triangle's rows; the span can still be empty, as in the
    // all-horizontal case, where left is 29 and right 20.
    BOOL inside;
    // Both ends are inclusive, one column wider than the crossings but held to the triangle's
    // columns: crossings 0 and 5 widen to -1 and 6, and give 0 to 6.
    int left, right;
};

// Vertices in Set's order: (xA, yA), (xB, yB), (xC, yC).
const SpanCase kCases[] = {
    {"row below the triangle", 0, 0, 10, 0, 0, 10, -1, FALSE, -2, -1},
    {"row above the triangle", 0, 0, 10, 0, 0, 10, 11, FALSE, -2, -1},
    {"empty span sits left of the columns", 5, 2, 9, 2, 5, 6, 1, FALSE, 3, 4},
    {"horizontal side 0, vertical side 2", 0, 0, 10, 0, 0, 10, 5, TRUE, 0, 6},
    {"widening kept within the columns", 0, 0, 10, 0, 0, 10, 0, TRUE, 0, 10},
    {"apex row", 0, 0, 10, 0, 0, 10, 10, TRUE, 0, 1},
    {"sides 0 and 2 inside, 1 outside", 0, 0, 10, 4, 4, 10, 2, TRUE, 0, 6},
    {"sides 1 and 2 inside, 0 outside", 0, 0, 10, 4, 4, 10, 6, TRUE, 1, 9},
    {"all three inside: outermost pair", 0, 0, 10, 4, 4, 10, 4, TRUE, 1, 10},
    {"only side 0 inside", 0, 5, 0, 5, 20, 5, 5, TRUE, 0, 1},
    {"only side 1 inside", 20, 5, 6, 5, 6, 5, 5, TRUE, 6, 7},
    {"all horizontal: side 2's outside crossing, empty", 0, 5, 10, 5, 20, 5, 5, TRUE, 29, 20},
    {"crossing -0.5 truncates toward zero, inside", 0, 1, 1, 0, 2, 2, 2, TRUE, 0, 2},
    {"nearly horizontal side crossing beyond int range", 0, 0, 2000000000, 1, 0, 2, 2, TRUE, 0, 1},
    {"its line crossing beyond int range below", 0, 0, 2000000000, 1, 0, 2, 0, TRUE, 0, 1},
    {"beyond-range crossing stays outside at the least int", INT_MIN, 1, INT_MIN + 1, 0, -1, 3, 3,
     TRUE, -1, -1},
};

TEST(TriangleSpansTest, CrossesEachSideAndWidensWithinTheColumns)
{
    for (const SpanCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TriangleRec t;
        t.Set(c.xA, c.yA, c.xB, c.yB, c.xC, c.yC);
        // No case expects 12345, so an end that Row leaves unwritten fails, even where it returns
        // FALSE.
        int left = 12345, right = 12345;
        EXPECT_EQ(TriangleSpans(t).Row(c.y, &left, &right), c.inside);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

// Off its rows, the triangle at INT_MIN has no columns further left, so both ends stop at INT_MIN.
// That looks like a one-pixel span, and only the FALSE tells a caller to skip it.
TEST(TriangleSpansTest, ExtremeCoordinatesGiveSpansWithoutOverflow)
{
    // Marker and widening arithmetic at the ends of the int range (UBSan checks the rest).
    struct Case { int xA, yA, xB, yB, xC, yC, y; BOOL inside; int left, right; } cases[] = {
        {INT_MIN, 0, INT_MIN, 0, INT_MIN, 4, 9, FALSE, INT_MIN, INT_MIN},
        {INT_MAX - 5, 5, INT_MAX - 9, 5, INT_MAX - 7, 5, 5, TRUE, INT_MAX, INT_MAX - 5},
        {INT_MIN, 0, INT_MAX, 0, INT_MIN, INT_MAX, INT_MAX, TRUE, INT_MIN, INT_MIN + 2},
        {INT_MIN, 0, INT_MAX, 0, INT_MIN, INT_MAX, 0, TRUE, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        TriangleRec t;
        t.Set(c.xA, c.yA, c.xB, c.yB, c.xC, c.yC);
        int left = 0, right = 0;
        EXPECT_EQ(TriangleSpans(t).Row(c.y, &left, &right), c.inside);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

}  // namespace
