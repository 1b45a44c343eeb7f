// rectangle, bar, bar3d and fillpoly: edges included, fill and outline in
// their own colours, and clipping at every edge and far away.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "dsview/platform/graphics.h"
#include "platform/screen_reference.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::screentest;

namespace {

constexpr std::uint8_t kLine = LIGHTRED;  // current colour: outlines
constexpr std::uint8_t kFill = GREEN;     // fill colour

class FillTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
        setcolor(kLine);
        setfillstyle(SOLID_FILL, kFill);
    }
    void TearDown() override { closegraph(); }
};

// Pixels of a rectangle's area and of its outline, visiting only the
// on-screen part so that rectangles of any size can be described.
void referenceBox(Screen& s, long long l, long long t, long long r, long long b, int fill, int outline) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const long long x0 = std::max(l, 0LL), x1 = std::min(r, kW - 1LL);
    const long long y0 = std::max(t, 0LL), y1 = std::min(b, kH - 1LL);
    for (long long y = y0; y <= y1; ++y)
        for (long long x = x0; x <= x1; ++x) {
            const bool edge = x == l || x == r || y == t || y == b;
            const int c = edge && outline >= 0 ? outline : fill;
            if (c >= 0) plot(s, x, y, static_cast<std::uint8_t>(c));
        }
}

struct BoxCase {
    const char* name;
    int l, t, r, b;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

const BoxCase kBoxes[] = {
    {"inside", 100, 100, 200, 150},
    {"swapped_corners", 200, 150, 100, 100},
    {"swapped_x_only", 200, 100, 100, 150},
    {"one_pixel", 50, 50, 50, 50},
    {"one_row", 10, 20, 300, 20},
    {"one_column", 30, 5, 30, 400},
    {"whole_screen", 0, 0, 639, 479},
    {"across_left_edge", -30, 100, 40, 200},
    {"across_right_edge", 600, 100, 700, 200},
    {"across_top_edge", 100, -50, 200, 30},
    {"across_bottom_edge", 100, 450, 200, 600},
    {"across_top_left_corner", -20, -20, 20, 20},
    {"across_bottom_right_corner", 620, 460, 660, 500},
    {"far_left", -2000000, 100, -1000000, 200},
    {"far_below", 100, 1000000, 200, 1000010},
    {"far_away_diagonally", 1000000, 1000000, 1000010, 1000010},
    {"covers_the_screen", -1000000, -1000000, 1000000, 1000000},
    {"band_across", -1000000, 100, 2000000, 120},
    {"column_band_across", 300, -2000000, 310, 2000000},
    {"int_extremes", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {"int_extremes_band", INT_MIN, 10, INT_MAX, 20},
    {"int_extremes_far", INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
};

class BoxTest : public FillTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxTest, RectangleIsTheOutlineInTheCurrentColour) {
    const BoxCase& c = GetParam();
    rectangle(c.l, c.t, c.r, c.b);
    Screen want = blank();
    referenceBox(want, c.l, c.t, c.r, c.b, -1, kLine);
    EXPECT_EQ(diff(want, capture()), "");
}

TEST_P(BoxTest, BarFillsExactlyItsAreaWithNoOutline) {
    const BoxCase& c = GetParam();
    bar(c.l, c.t, c.r, c.b);
    Screen want = blank();
    referenceBox(want, c.l, c.t, c.r, c.b, kFill, -1);
    EXPECT_EQ(diff(want, capture()), "");
}

// The front face is filled and outlined; the side face of depth d on the
// right is two lines: from the bottom right corner up and right by d, then
// straight up to d above the top. Without the top flag nothing else.
TEST_P(BoxTest, Bar3dIsAFilledOutlinedFrontWithItsSideFaceOnTheRight) {
    const BoxCase& c = GetParam();
    for (int depth : {2, 3}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        clearviewport();
        bar3d(c.l, c.t, c.r, c.b, depth, 0);
        const long long l = std::min(c.l, c.r), r = std::max(c.l, c.r);
        const long long t = std::min(c.t, c.b), b = std::max(c.t, c.b);
        Screen want = blank();
        referenceBox(want, l, t, r, b, kFill, kLine);
        referenceLine(want, r, b, r + depth, b - depth, kLine, false);
        referenceLine(want, r + depth, b - depth, r + depth, t - depth, kLine, false);
        EXPECT_EQ(diff(want, capture()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FillTest, Bar3dOfTheDialogBoxPixelByPixel) {
    // A 6x4 box with depth 2: front rows 10..14, side face to x 17, up to y 8.
    bar3d(10, 10, 15, 14, 2, 0);
    const char* want[] = {
        // x 8..19
        "............",  // y 7
        ".........#..",  // y 8: only the top of the side face's back edge
        ".........#..",  // y 9
        "..######.#..",  // y 10
        "..#ffff#.#..",  // y 11
        "..#ffff#.#..",  // y 12
        "..#ffff##...",  // y 13
        "..######....",  // y 14
        "............",  // y 15
    };
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 12; ++col) {
            const char w = want[row][col];
            const int expect = w == '#' ? kLine : w == 'f' ? kFill : 0;
            EXPECT_EQ(testsupport::shownAt(8 + col, 7 + row), expect) << "at " << 8 + col << "," << 7 + row;
        }
}

TEST_F(FillTest, Bar3dWithTopFlagAddsTheTopFace) {
    bar3d(100, 100, 140, 130, 3, 1);
    Screen want = blank();
    referenceBox(want, 100, 100, 140, 130, kFill, kLine);
    referenceLine(want, 140, 130, 143, 127, kLine);
    referenceLine(want, 143, 127, 143, 97, kLine);
    referenceLine(want, 100, 100, 103, 97, kLine);
    referenceLine(want, 103, 97, 143, 97, kLine);
    referenceLine(want, 140, 100, 143, 97, kLine);
    EXPECT_EQ(diff(want, capture()), "");
}

TEST_F(FillTest, EmptyFillLeavesTheBackground) {
    bar(0, 0, 639, 479);
    setfillstyle(EMPTY_FILL, RED);
    bar(10, 10, 20, 20);
    EXPECT_EQ(testsupport::shownAt(15, 15), BLACK);
    EXPECT_EQ(testsupport::shownAt(21, 15), kFill);
}

// ---- fillpoly -------------------------------------------------------------

__extension__ typedef __int128 i128;

// Sign of the turn from (a, b) to (a, p): > 0 left of the edge, < 0 right.
int side(long long ax, long long ay, long long bx, long long by, long long px, long long py) {
    const i128 v = static_cast<i128>(bx - ax) * (py - ay) - static_cast<i128>(by - ay) * (px - ax);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Where pixel (x, y) lies against a convex polygon of n corners: 1 strictly
// inside, 0 on its boundary, -1 outside. Pixels sit at integer points, as
// the end points of lines do.
int whereInConvex(const std::vector<long long>& p, long long x, long long y) {
    const int n = static_cast<int>(p.size() / 2);
    int pos = 0, neg = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const int s = side(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1], x, y);
        pos += s > 0;
        neg += s < 0;
    }
    if (pos && neg) return -1;
    return (pos == 0 || neg == 0) && (pos + neg == n) ? 1 : 0;
}

struct PolyCase {
    const char* name;
    std::vector<long long> points;  // x, y pairs; the first point repeated at the end, as arrow heads are
};

void PrintTo(const PolyCase& c, std::ostream* os) {
    *os << c.name;
}

const PolyCase kConvexPolys[] = {
    {"arrow_head_right", {35, 50, 30, 47, 30, 53, 35, 50}},
    {"arrow_head_up", {100, 50, 97, 65, 103, 65, 100, 50}},
    {"arrow_head_down_right", {50, 20, 37, 11, 34, 16, 50, 20}},
    {"arrow_head_up_left", {60, 80, 71, 88, 74, 83, 60, 80}},
    {"arrow_head_down_left", {70, 130, 77, 116, 82, 121, 70, 130}},
    {"arrow_head_long_diagonal", {200, 200, 186, 192, 192, 186, 200, 200}},
    {"wide_triangle", {146, 112, 109, 101, 102, 107, 146, 112}},
    {"tall_triangle", {129, 142, 142, 118, 129, 127, 129, 142}},
    {"slanted_triangle", {113, 116, 131, 122, 109, 133, 113, 116}},
    {"big_triangle", {320, 20, 600, 400, 40, 300, 320, 20}},
    {"thin_sliver", {10, 10, 300, 30, 300, 33, 10, 10}},
    {"square", {400, 300, 450, 300, 450, 350, 400, 350}},
    {"diamond", {500, 100, 540, 140, 500, 180, 460, 140}},
    {"clockwise_quad", {200, 400, 260, 380, 280, 440, 210, 460}},
    {"across_left_edge", {-40, 200, 30, 170, 25, 260, -40, 200}},
    {"across_top_right_corner", {600, -30, 700, 20, 610, 40, 600, -30}},
    // Either side of the bound below which the fill scans in 64 bits.
    {"wide_triangle_just_inside_32767", {-32767, 100, 300, 50, 320, 400, -32767, 100}},
    {"wide_triangle_just_past_32768", {-32768, 100, 300, 50, 320, 400, -32768, 100}},
    {"huge_triangle_crossing", {-2000000000, -100, 2000000000, 300, 0, 2000000000, -2000000000, -100}},
    {"huge_steep_sliver", {-1500000000, -2000000000, 320, 240, 330, 240, -1500000000, -2000000000}},
};

class ConvexPolyTest : public FillTest, public ::testing::WithParamInterface<PolyCase> {};

// Only the polygon's own pixels are coloured: its edges in the current
// colour, exactly the pixels of line() along them, and every pixel strictly
// inside in the fill colour or the outline colour. Each row is one unbroken
// run that starts and ends on the outline, so the fill neither leaks past
// the outline nor leaves a gap before it.
TEST_P(ConvexPolyTest, FillsTheInsideAndOutlinesItInTheCurrentColour) {
    const PolyCase& c = GetParam();
    std::vector<int> pts(c.points.begin(), c.points.end());
    const int n = static_cast<int>(pts.size() / 2);
    fillpoly(n, pts.data());
    const Screen got = capture();

    Screen edges = blank();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        referenceLine(edges, pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1], kLine, false);
    }
    // Without the repeated last point: the corners proper.
    std::vector<long long> corners(c.points.begin(), c.points.end());
    if (corners[0] == corners[corners.size() - 2] && corners[1] == corners.back())
        corners.resize(corners.size() - 2);

    int inside = 0;
    for (int y = 0; y < kH; ++y) {
        int first = -1, last = -1, coloured = 0;
        for (int x = 0; x < kW; ++x) {
            const int g = at(got, x, y);
            const bool onEdge = at(edges, x, y) != 0;
            ASSERT_EQ(g == kLine, onEdge) << "outline pixel at " << x << "," << y;
            const int where = whereInConvex(corners, x, y);
            if (g == kFill) {
                ASSERT_GE(where, 0) << "fill outside the polygon at " << x << "," << y;
            }
            if (where > 0) {
                ++inside;
                ASSERT_NE(g, 0) << "unfilled pixel inside the polygon at " << x << "," << y;
            }
            if (g != 0) {
                if (first < 0) first = x;
                last = x;
                ++coloured;
            }
        }
        if (first < 0) continue;
        ASSERT_EQ(last - first + 1, coloured) << "gap in row " << y;
        // A run cut by the screen edge has no outline there.
        if (first > 0) {
            ASSERT_EQ(at(got, first, y), kLine) << "row " << y << " starts with fill at " << first;
        }
        if (last < kW - 1) {
            ASSERT_EQ(at(got, last, y), kLine) << "row " << y << " ends with fill at " << last;
        }
    }
    EXPECT_GT(inside, 0) << "the case should have an inside on the screen";
}

INSTANTIATE_TEST_SUITE_P(Convex, ConvexPolyTest, ::testing::ValuesIn(kConvexPolys),
                         [](const auto& param) { return std::string(param.param.name); });

// The head of a zero-length arrow: all four points on one row.
TEST_F(FillTest, FlatPolygonIsASevenPixelRun) {
    const int pts[] = {5, 5, 2, 5, 8, 5, 5, 5};
    fillpoly(4, pts);
    const Screen got = capture();
    EXPECT_EQ(count(got, kLine), 7);
    EXPECT_EQ(count(got, kFill), 0);
    for (int x = 2; x <= 8; ++x)
        EXPECT_EQ(at(got, x, 5), kLine) << "x " << x;
}

TEST_F(FillTest, ConcaveArrowFillsOnlyItsInside) {
    // A chevron: the notch at (20, 20) between two barbs.
    const int pts[] = {10, 10, 40, 20, 10, 30, 20, 20};
    fillpoly(4, pts);
    EXPECT_EQ(testsupport::shownAt(25, 20), kFill);
    EXPECT_EQ(testsupport::shownAt(15, 20), BLACK);  // in the notch
    EXPECT_EQ(testsupport::shownAt(13, 12), kFill);  // in the barbs
    EXPECT_EQ(testsupport::shownAt(13, 28), kFill);
}

// A polygon partly off the screen shows exactly what the same polygon shows
// on the screen, moved by the same distance: clipping drops pixels but never
// changes the others.
TEST_F(FillTest, ClippedShapesAreTheShiftedUnclippedOnes) {
    const int head[] = {300, 240, 260, 220, 268, 250, 300, 240};
    const int quad[] = {280, 200, 360, 215, 345, 290, 290, 270};
    auto movedPoly = [](const int* pts, int dx, int dy) {
        int p[8];
        for (int i = 0; i < 8; ++i)
            p[i] = pts[i] + (i % 2 ? dy : dx);
        fillpoly(4, p);
    };
    struct Shape {
        const char* name;
        std::function<void(int, int)> draw;
    };
    const Shape shapes[] = {
        {"fillpoly_head", [&](int dx, int dy) { movedPoly(head, dx, dy); }},
        {"fillpoly_quad", [&](int dx, int dy) { movedPoly(quad, dx, dy); }},
        {"bar3d", [](int dx, int dy) { bar3d(280 + dx, 210 + dy, 350 + dx, 260 + dy, 3, 0); }},
        {"rectangle", [](int dx, int dy) { rectangle(280 + dx, 210 + dy, 350 + dx, 260 + dy); }},
        {"bar", [](int dx, int dy) { bar(280 + dx, 210 + dy, 350 + dx, 260 + dy); }},
    };
    // Moves that cut each of the four edges, two corners, and one that
    // leaves only a sliver.
    const int moves[][2] = {{-300, 0},    {-275, 0},  {310, 0}, {0, -230}, {0, 200},
                            {-290, -225}, {320, 235}, {355, 0}, {-345, 0}};
    for (const Shape& shape : shapes) {
        clearviewport();
        shape.draw(0, 0);
        const Screen unclipped = capture();
        for (const auto& m : moves) {
            SCOPED_TRACE(std::string(shape.name) + " moved by " + std::to_string(m[0]) + "," +
                         std::to_string(m[1]));
            clearviewport();
            shape.draw(m[0], m[1]);
            EXPECT_EQ(diff(shifted(unclipped, m[0], m[1]), capture()), "");
        }
    }
}

TEST_F(FillTest, ShapesFarAwayDrawNothing) {
    const int farHead[] = {2000000, 5, 1999990, 0, 1999990, 10, 2000000, 5};
    const int extremeHead[] = {INT_MIN, INT_MIN,      INT_MIN + 10, INT_MIN,
                               INT_MIN, INT_MIN + 10, INT_MIN,      INT_MIN};
    const int beside[] = {-100, 100, -1, 150, -50, 479, -100, 100};
    fillpoly(4, farHead);
    fillpoly(4, extremeHead);
    fillpoly(4, beside);
    bar3d(INT_MAX - 2, INT_MIN, INT_MAX, INT_MIN + 2, 3, 1);
    bar3d(-100, -100, -4, -4, 3, 1);  // the side face ends at x = -1
    bar(-5, 480, 5, 1000);
    rectangle(640, 0, 1000, 479);
    EXPECT_EQ(count(capture(), 0), kW * kH);
}

}  // namespace
