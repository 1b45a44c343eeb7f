#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "draw_fixture.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstline.h"

using namespace dsview;
using dsview::drawtest::DrawTest;
using dsview::drawtest::op;

namespace {

// ---- The head polygon ----------------------------------------------------

struct HeadCase {
    const char* name;
    int startX, startY, endX, endY;
    std::array<int, 8> vex;  // tip, first base vertex, second base vertex, tip
};

std::ostream& operator<<(std::ostream& os, const HeadCase& c) {
    return os << c.name;
}

class ArrowHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ArrowHead, VerticesAsComputed) {
    const HeadCase& c = GetParam();
    DsArrow a(c.startX, c.startY, c.endX, c.endY, 1);
    std::array<int, 8> got;
    for (int i = 0; i < 8; ++i)
        got[i] = a.GetArrowVex()[i];
    EXPECT_EQ(got, c.vex);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowHead,
    ::testing::Values(
        // Along an axis: 15 back from the tip when longer than 20, else halfway.
        HeadCase{"HorizontalShort", 24, 50, 35, 50, {35, 50, 30, 47, 30, 53, 35, 50}},
        HeadCase{"HorizontalExactly20", 72, 50, 92, 50, {92, 50, 82, 47, 82, 53, 92, 50}},
        HeadCase{"Horizontal21", 0, 0, 21, 0, {21, 0, 6, -3, 6, 3, 21, 0}},
        HeadCase{"LeftwardsLong", 35, 50, -20, 50, {-20, 50, -5, 47, -5, 53, -20, 50}},
        HeadCase{"LeftwardsShortOdd", 30, 0, 25, 0, {25, 0, 27, -3, 27, 3, 25, 0}},
        HeadCase{"VerticalDown20", 24, 38, 24, 58, {24, 58, 21, 48, 27, 48, 24, 58}},
        HeadCase{"VerticalUpLong", 100, 100, 100, 50, {100, 50, 97, 65, 103, 65, 100, 50}},
        HeadCase{"VerticalUpShortOdd", 10, 10, 10, 3, {10, 3, 7, 6, 13, 6, 10, 3}},
        HeadCase{"ZeroLength", 5, 5, 5, 5, {5, 5, 2, 5, 8, 5, 5, 5}},
        // Oblique: the four directions, long and short, with truncation toward zero.
        HeadCase{"DownRight", 0, 0, 50, 20, {50, 20, 37, 11, 34, 16, 50, 20}},
        HeadCase{"DownRightShortNegativeTruncatesToZero", 0, 0, 10, 5, {10, 5, 6, 0, 3, 4, 10, 5}},
        HeadCase{"UpLeft", 100, 100, 60, 80, {60, 80, 71, 88, 74, 83, 60, 80}},
        HeadCase{"DownLeft", 100, 100, 70, 130, {70, 130, 77, 116, 82, 121, 70, 130}},
        // Crossing point (189, 189); s = c = 2.12.
        HeadCase{"DiagonalLong", 100, 100, 200, 200, {200, 200, 191, 186, 186, 191, 200, 200}},
        // Mirror of DownRight: the crossing point's y, -14.43, truncates to -14.
        HeadCase{"UpRight", 0, 0, 50, -20, {50, -20, 37, -11, 34, -16, 50, -20}}),
    [](const ::testing::TestParamInfo<HeadCase>& p) { return std::string(p.param.name); });

// Every direction gets a head that points at the tip: both base vertices
// behind the tip, one on each side of the line, roughly 3 pixels off it, and
// 15 back (or halfway back on a short line).
TEST(ArrowHeadShape, PointsAtTheTipInEveryDirection) {
    const int tipX = 300, tipY = 200;
    for (int deg = 0; deg < 360; deg += 5) {
        for (int len : {12, 20, 21, 40, 200}) {
            const double rad = deg * 3.14159265358979 / 180.0;
            const int sx = tipX - static_cast<int>(std::lround(len * std::cos(rad)));
            const int sy = tipY - static_cast<int>(std::lround(len * std::sin(rad)));
            DsArrow a(sx, sy, tipX, tipY, 1);
            const int* v = a.GetArrowVex();
            SCOPED_TRACE(::testing::Message() << "tail (" << sx << ", " << sy << ")");
            ASSERT_EQ(v[0], tipX);
            ASSERT_EQ(v[1], tipY);
            ASSERT_EQ(v[6], tipX);
            ASSERT_EQ(v[7], tipY);
            const double dx = tipX - sx, dy = tipY - sy;
            const double L = std::sqrt(dx * dx + dy * dy);
            const double ux = dx / L, uy = dy / L;
            const double expectBack = std::trunc(L) > 20 ? 15.0 : L / 2;
            double side[2];
            for (int k = 0; k < 2; ++k) {
                const double px = v[2 + 2 * k] - tipX, py = v[3 + 2 * k] - tipY;
                const double along = px * ux + py * uy;  // negative: behind the tip
                side[k] = -px * uy + py * ux;
                EXPECT_NEAR(along, -expectBack, 2.5);
                // Truncating the crossing point and then the vertex can cost
                // up to 2 pixels on either side.
                EXPECT_GT(std::fabs(side[k]), 0.5);
                EXPECT_LT(std::fabs(side[k]), 5.0);
            }
            EXPECT_LT(side[0] * side[1], 0) << "both base vertices on one side";
        }
    }
}

TEST(ArrowExtent, LineOnlyHeadNotCounted) {
    DsArrow down(10, 20, 40, 60, 1);
    EXPECT_EQ(down.GetMaxX(), 40);
    EXPECT_EQ(down.GetMaxY(), 60);
    DsArrow up(40, 60, 10, 20, 1);
    EXPECT_EQ(up.GetMaxX(), 40);
    EXPECT_EQ(up.GetMaxY(), 60);
    // A rightward horizontal head's base lies 3 below the line: not counted.
    DsArrow flat(0, 0, 30, 0, 1);
    EXPECT_EQ(flat.GetMaxY(), 0);
}

// Far-apart layout points: the length must not overflow.
TEST(ArrowHeadShape, HugeCoordinatesGiveAProperHead) {
    DsArrow a(0, 0, 3000000, 4000000, 1);
    const int* v = a.GetArrowVex();
    // 15 back along (0.6, 0.8): crossing point (2999991, 3999988).
    EXPECT_NEAR(v[2], 2999991 + 2, 1);
    EXPECT_NEAR(v[3], 3999988 - 1, 1);
    EXPECT_NEAR(v[4], 2999991 - 2, 1);
    EXPECT_NEAR(v[5], 3999988 + 1, 1);
}

// ---- Drawing ---------------------------------------------------------------

using ArrowDraw = DrawTest;

TEST_F(ArrowDraw, LineThenFilledHeadShiftedByTheDisplacement) {
    DsArrow a(10, 10, 40, 10, 4);
    const auto ops = drawOps(a, 5, 5);
    const std::vector<platform::DrawOp> want = {
        op("setcolor", {4}),
        op("line", {5, 5, 35, 5}),
        op("setfillstyle", {SOLID_FILL, 4}),
        op("fillpoly", {4, 35, 5, 20, 2, 20, 8, 35, 5}),
    };
    EXPECT_EQ(ops, want);
    // Drawing changes nothing: a second draw makes the same calls.
    EXPECT_EQ(drawOps(a, 5, 5), want);

    // The head is filled and outlined in the line colour, nothing around it.
    for (auto [x, y] : {std::pair{21, 3}, {21, 7}, {28, 4}, {28, 6}, {20, 2}, {20, 8}, {35, 5}, {5, 5}})
        EXPECT_EQ(testsupport::shownAt(x, y), 4) << "(" << x << ", " << y << ")";
    for (auto [x, y] : {std::pair{20, 1}, {20, 9}, {36, 5}, {30, 2}, {19, 3}, {4, 5}})
        EXPECT_EQ(testsupport::shownAt(x, y), 0) << "(" << x << ", " << y << ")";
}

TEST_F(ArrowDraw, ObliqueHeadFilled) {
    DsArrow a(0, 0, 50, 20, 2);
    drawOps(a, -100, -100);
    // Tip at (150, 120), base vertices (137, 111) and (134, 116).
    for (auto [x, y] : {std::pair{140, 114}, {145, 117}, {137, 113}})
        EXPECT_EQ(testsupport::shownAt(x, y), 2) << "(" << x << ", " << y << ")";
    EXPECT_EQ(testsupport::shownAt(140, 110), 0);
    EXPECT_EQ(testsupport::shownAt(140, 119), 0);
}

// ---- Labelled connectors ---------------------------------------------------

using LabelledDraw = DrawTest;

TEST_F(LabelledDraw, LabelCentredOnTheMiddleOfTheLine) {
    char weight[] = "12";
    DsTextLine tl(weight, 100, 100, 200, 140, 1, 2);
    DsTextArrow ta(weight, 100, 100, 200, 140, 1, 2);
    weight[0] = 'x';  // both keep their own copy
    for (const DsText* t : {&tl.GetWeight(), &ta.GetWeight()}) {
        EXPECT_EQ(t->GetStartX(), 142);
        EXPECT_EQ(t->GetMaxY(), 116 + 8);
        EXPECT_STREQ(t->GetText(), "12");
    }
    // Odd sums and an odd-length label truncate toward zero.
    DsTextLine odd("123", -11, 0, 0, 3, 1, 2);  // (-5 - 12, 1 - 4)
    EXPECT_EQ(odd.GetWeight().GetStartX(), -17);
    EXPECT_EQ(odd.GetWeight().GetMaxY(), -3 + 8);
}

TEST_F(LabelledDraw, ConnectorThenLabelExtentOfTheConnectorOnly) {
    DsTextLine tl("7", 10, 20, 30, 60, 1, 2);
    EXPECT_EQ(drawOps(tl, 10, 10), (std::vector<platform::DrawOp>{
                                       op("setcolor", {1}),
                                       op("line", {0, 10, 20, 50}),
                                       op("setcolor", {2}),
                                       op("outtextxy", {6, 26}, "7"),
                                   }));
    EXPECT_EQ(tl.GetMaxX(), 30);
    EXPECT_EQ(tl.GetMaxY(), 60);
    EXPECT_EQ(tl.GetStartX(), 10);

    // A wide label beyond the arrow's extent is not counted.
    DsTextArrow ta("123456", 10, 20, 30, 20, 1, 2);
    const auto ops = drawOps(ta, -10, 0);
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[1], op("line", {20, 20, 40, 20}));
    EXPECT_EQ(ops[3].name, "fillpoly");
    EXPECT_EQ(ops[5], op("outtextxy", {6, 16}, "123456"));
    EXPECT_EQ(ta.GetMaxX(), 30);
    EXPECT_EQ(ta.GetMaxY(), 20);
}

}  // namespace
