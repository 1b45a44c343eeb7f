// line(): end points included, one pixel wide, the same pixels from either
// end, and clipping that matches the unclipped line pixel for pixel however
// far away its ends lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>

#include "dsview/platform/graphics.h"
#include "platform/screen_reference.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::screentest;

namespace {

class LineTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
        setcolor(YELLOW);
    }
    void TearDown() override { closegraph(); }

    static Screen drawn(int x1, int y1, int x2, int y2) {
        clearviewport();
        line(x1, y1, x2, y2);
        return capture();
    }
};

// Every direction and length up to 24 pixels from the middle of the screen,
// ties (slopes like 1/2) included: both end points, one pixel per step of
// the longer axis, nearest pixel to the exact line, and line(b, a) == line(a, b).
TEST_F(LineTest, ShortLinesInEveryDirectionMatchTheExactLine) {
    const int cx = 320, cy = 240;
    for (int dx = -24; dx <= 24; ++dx) {
        for (int dy = -24; dy <= 24; ++dy) {
            SCOPED_TRACE("line (320,240) to (" + std::to_string(cx + dx) + "," + std::to_string(cy + dy) +
                         ")");
            const Screen forward = drawn(cx, cy, cx + dx, cy + dy);
            EXPECT_EQ(at(forward, cx, cy), YELLOW);
            EXPECT_EQ(at(forward, cx + dx, cy + dy), YELLOW);
            EXPECT_EQ(count(forward, YELLOW), std::max(std::abs(dx), std::abs(dy)) + 1);
            Screen want = blank();
            referenceLine(want, cx, cy, cx + dx, cy + dy, YELLOW);
            ASSERT_EQ(diff(want, forward), "");
            ASSERT_EQ(diff(forward, drawn(cx + dx, cy + dy, cx, cy)), "");
        }
    }
}

struct LineCase {
    const char* name;
    long long x1, y1, x2, y2;
    bool wholeLength;  // reference over every step (moderate lengths only)
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineCaseTest : public LineTest, public ::testing::WithParamInterface<LineCase> {};

// Lines that cross the screen from far outside, or end on it, are drawn as
// exactly the on-screen pixels of the whole line, from either end.
TEST_P(LineCaseTest, ClippedLineIsTheOnScreenPartOfTheWholeLine) {
    const LineCase& c = GetParam();
    const int x1 = static_cast<int>(c.x1), y1 = static_cast<int>(c.y1);
    const int x2 = static_cast<int>(c.x2), y2 = static_cast<int>(c.y2);
    const Screen forward = drawn(x1, y1, x2, y2);
    Screen want = blank();
    referenceLine(want, c.x1, c.y1, c.x2, c.y2, YELLOW, c.wholeLength);
    ASSERT_GT(count(want, YELLOW), 0) << "the case should cross the screen";
    EXPECT_EQ(diff(want, forward), "");
    EXPECT_EQ(diff(forward, drawn(x2, y2, x1, y1)), "");
}

const LineCase kCrossingLines[] = {
    {"shallow_from_far_left", -300000, -1000, 400000, 1400, true},
    {"shallow_falling", -250000, 900, 350000, -700, true},
    {"steep_from_far_above", 100, -900000, 500, 800000, true},
    {"steep_leaning_left", 700, -400000, -200, 600000, true},
    {"diagonal_45", -500000, -500000, 500000, 500000, true},
    {"diagonal_45_rising", -500000, 500479, 500000, -499521, true},
    {"near_45_shallow", -400000, -399990, 400000, 400011, true},
    {"near_45_steep", -399990, -400000, 400011, 400000, true},
    {"slope_half_ties", -200000, -99760, 200000, 100240, true},
    {"enters_left_edge_ends_inside", -700000, 10000, 320, 240, true},
    {"enters_bottom_ends_inside", 100, 900000, 300, 200, true},
    {"corner_to_corner_through_screen", -1000, -750, 1639, 1229, true},
    {"grazes_top_left_corner", -1000000, 1000000, 1000000, -1000000, true},
    {"huge_shallow", -2000000000, 10, 2000000000, 470, false},
    {"huge_steep", 5, -2000000000, 630, 2000000000, false},
    {"huge_diagonal", -2000000000, -1999999760, 2000000000, 2000000240, false},
    {"int_extremes_diagonal", INT_MIN, INT_MIN, INT_MAX, INT_MAX, false},
    {"int_extremes_anti_diagonal", INT_MAX, INT_MIN + 480, INT_MIN + 480, INT_MAX, false},
    {"int_extremes_row", INT_MIN, 200, INT_MAX, 201, false},
    {"int_extremes_column", 300, INT_MIN, 301, INT_MAX, false},
    {"int_min_to_screen", INT_MIN, INT_MIN, 100, 100, false},
    {"screen_to_int_max", 600, 400, INT_MAX, INT_MAX - 7, false},
};

INSTANTIATE_TEST_SUITE_P(Crossing, LineCaseTest, ::testing::ValuesIn(kCrossingLines),
                         [](const auto& param) { return std::string(param.param.name); });

// Lines with ends at every scale, from beside the screen to the ends of
// int, in a fixed pseudo-random table.
TEST_F(LineTest, RandomLinesAtEveryScaleMatchTheExactLine) {
    std::mt19937 rng(20240601);
    const long long scales[] = {700, 5000, 1000000, 2147483647LL};
    int crossing = 0;
    for (int i = 0; i < 600; ++i) {
        const long long scale = scales[i % 4];
        std::uniform_int_distribution<long long> end(-scale, scale);
        std::uniform_int_distribution<int> onScreen(0, 639);
        // Half of them pass through a point of the screen.
        long long x1 = end(rng), y1 = end(rng), x2 = end(rng), y2 = end(rng);
        if (i % 2) {
            const int px = onScreen(rng), py = onScreen(rng) % 480;
            x2 = std::clamp(2LL * px - x1, -2147483648LL, 2147483647LL);
            y2 = std::clamp(2LL * py - y1, -2147483648LL, 2147483647LL);
        }
        SCOPED_TRACE("line " + std::to_string(x1) + "," + std::to_string(y1) + " to " + std::to_string(x2) +
                     "," + std::to_string(y2));
        const Screen forward =
            drawn(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
        Screen want = blank();
        referenceLine(want, x1, y1, x2, y2, YELLOW, false);
        crossing += count(want, YELLOW) > 0;
        ASSERT_EQ(diff(want, forward), "");
        ASSERT_EQ(diff(forward, drawn(static_cast<int>(x2), static_cast<int>(y2), static_cast<int>(x1),
                                      static_cast<int>(y1))),
                  "");
    }
    EXPECT_GT(crossing, 250);
}

TEST_F(LineTest, FarHorizontalLineIsExactlyOneScreenWideRow) {
    const Screen s = drawn(-1000000, 5, 2000000, 5);
    EXPECT_EQ(count(s, YELLOW), kW);
    for (int x = 0; x < kW; ++x)
        ASSERT_EQ(at(s, x, 5), YELLOW) << "x " << x;
    EXPECT_EQ(diff(s, drawn(2000000, 5, -1000000, 5)), "");
}

TEST_F(LineTest, FarVerticalLineIsExactlyOneScreenHighColumn) {
    const Screen s = drawn(7, 3000000, 7, -3000000);
    EXPECT_EQ(count(s, YELLOW), kH);
    for (int y = 0; y < kH; ++y)
        ASSERT_EQ(at(s, 7, y), YELLOW) << "y " << y;
}

// Lines beside the screen, and ones whose extension would cross it, draw
// nothing; the edges themselves are on the screen.
TEST_F(LineTest, LinesOffTheScreenDrawNothing) {
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {
        {-1, 0, -1, 479},
        {640, 0, 640, 479},
        {0, -1, 639, -1},
        {0, 480, 639, 480},
        {-50, -10, -1, 500},
        {-1000000, -5, 2000000, -5},
        {-100, 50, -1, 60},
        {700, -3000000, 650, 3000000},
        {-1000, 200, -2000000, 300},
        {-1, -1, -1, -1},
        {640, 480, 640, 480},
        {-10, 5, 5, -10},  // ends just short of (0,0)
        {INT_MIN, INT_MIN, INT_MIN, INT_MAX},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, -1, INT_MIN},
        {1000, 100, 2000000000, -100000},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " to " + std::to_string(c.x2) + "," +
                     std::to_string(c.y2));
        EXPECT_EQ(count(drawn(c.x1, c.y1, c.x2, c.y2), YELLOW), 0);
    }
}

TEST_F(LineTest, LinesAlongTheScreenEdgesAreDrawn) {
    EXPECT_EQ(count(drawn(0, 0, 639, 0), YELLOW), kW);
    EXPECT_EQ(count(drawn(639, 0, 639, 479), YELLOW), kH);
    EXPECT_EQ(count(drawn(0, 479, 639, 479), YELLOW), kW);
    EXPECT_EQ(count(drawn(0, 479, 0, 0), YELLOW), kH);
    EXPECT_EQ(count(drawn(5, 5, 5, 5), YELLOW), 1);
}

}  // namespace
