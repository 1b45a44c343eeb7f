/*
 * Checks the box drawn for a graph vertex: its place around the vertex point and the point where
 * an arc joins it. The box is built from the circle's centre, the vertex point and a label, and
 * getArcLinkPoint then picks an edge or corner that faces the centre. The left edge depends on the
 * shared DsConfig::nodeMinLen as well as on the constructor's arguments, so the fixture sets it
 * for each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "draw_fixture.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/view/dsconfig.h"

using namespace dsview;
using dsview::drawtest::DrawTest;
using dsview::drawtest::op;

namespace {

// The vertices in the attach cases are placed around this point, so changing it changes which edge
// or corner they expect.
constexpr Point kCentre{300, 250};

// Height 12 and minLen = DsConfig::nodeMinLen = 30, as the graph view uses them.
class GraphNodeTest : public DrawTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because building a label needs the measured font.
        DrawTest::SetUp();
        saved_ = DsConfig::nodeMinLen;
        DsConfig::nodeMinLen = 30;
    }
    void TearDown() override {
        // The setting is static and outlives the test, so a changed value would reach later tests
        // in the same process.
        DsConfig::nodeMinLen = saved_;
        DrawTest::TearDown();
    }

private:
    int saved_ = 0;
};

TEST_F(GraphNodeTest, BoxCentredOnTheVertex) {
    // Height 12 puts the top at 100 - 6 = 94 and the bottom at 106; width 30 puts the left edge at
    // 300 - 15 = 285.
    DsGraphNode n(kCentre, Point{300, 100}, 12, "A", 30, 1, 2);
    EXPECT_EQ(n.GetStartX(), 285);
    EXPECT_EQ(n.GetRight(), 315);
    EXPECT_EQ(n.GetMaxY(), 106);
    EXPECT_EQ(n.GetHei(), 12);
    EXPECT_EQ(drawOps(n, 0, 0), (std::vector<platform::DrawOp>{
                                    op("setcolor", {1}),
                                    op("rectangle", {285, 94, 315, 106}),
                                    op("setcolor", {2}),
                                    op("outtextxy", {296, 96}, "A"),
                                }));

    // Four characters need 32 + 6 = 38 pixels, more than the minimum, so half the width is now 19.
    DsGraphNode four(kCentre, Point{300, 100}, 12, "ABCD", 30, 1, 2);
    EXPECT_EQ(four.GetStartX(), 281);
    EXPECT_EQ(four.GetRight(), 319);
    EXPECT_EQ(four.GetLen(), 38);

    // Near the left screen edge the box reaches into negative x, still centred.
    DsGraphNode six(kCentre, Point{20, 250}, 12, "ABCDEF", 30, 1, 2);
    // The width is 48 + 6 = 54, so the left edge is 20 - 27 = -7; it is not clamped to the screen.
    EXPECT_EQ(six.GetStartX(), -7);
    EXPECT_EQ(six.GetRight(), 47);
    EXPECT_EQ(six.GetLen(), 54);
    EXPECT_EQ(six.GetText().GetStartX(), -4);
}

// The left edge follows the setting, the width the argument.
TEST_F(GraphNodeTest, LeftEdgeFollowsTheNodeMinLenSetting) {
    DsConfig::nodeMinLen = 40;
    DsGraphNode n(kCentre, Point{100, 100}, 12, "A", 30, 1, 2);
    // Half of the setting, 40 / 2 = 20, is taken from 100, while the width stays at the argument's
    // 30.
    EXPECT_EQ(n.GetStartX(), 80);
    EXPECT_EQ(n.GetLen(), 30);
}

struct AttachCase {
    const char* name;
    Point vertex;
    const char* label;
    Point attach;
};

std::ostream& operator<<(std::ostream& os, const AttachCase& c) {
    return os << c.name;
}

// Inherits the fixed nodeMinLen of 30, on which the expected left and right edges rest.
class AttachPoint : public GraphNodeTest, public ::testing::WithParamInterface<AttachCase> {};

TEST_P(AttachPoint, FacesTheCircleCentre) {
    const AttachCase& c = GetParam();
    DsGraphNode n(kCentre, c.vertex, 12, c.label, 30, 1, 2);
    const Point p = n.getArcLinkPoint();
    EXPECT_EQ(p.x, c.attach.x);
    EXPECT_EQ(p.y, c.attach.y);
}

// Up to 5 pixels off the centre in x, the arc joins the top or bottom edge at the vertex's own x;
// otherwise, up to 5 off in y, it joins a side edge at the vertex's own y. Beyond both it takes
// the corner nearest the centre: (406, 144) gives 406 - 15 = 391 and 144 + 6 = 150. The case names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttachPoint,
    ::testing::Values(AttachCase{"AboveBottomEdge", {300, 100}, "A", {300, 106}},
                      AttachCase{"BelowTopEdge", {304, 400}, "A", {304, 394}},
                      AttachCase{"FiveOffVerticalStillAligned", {305, 100}, "A", {305, 106}},
                      AttachCase{"SixOffVerticalTakesCorner", {306, 100}, "A", {291, 106}},
                      AttachCase{"RightLeftEdge", {450, 252}, "A", {435, 252}},
                      AttachCase{"LeftRightEdge", {150, 250}, "A", {165, 250}},
                      AttachCase{"FiveOffLevelStillAligned", {450, 255}, "A", {435, 255}},
                      AttachCase{"SixOffLevelTakesCorner", {450, 256}, "A", {435, 250}},
                      AttachCase{"UpperRightCorner", {406, 144}, "A", {391, 150}},
                      AttachCase{"LowerLeftCorner", {194, 355}, "A", {209, 349}},
                      AttachCase{"UpperLeftCorner", {194, 144}, "A", {209, 150}},
                      AttachCase{"LowerRightCorner", {406, 355}, "A", {391, 349}},
                      // A wider box: half its width, 27.
                      AttachCase{"WideLabelLeftEdge", {20, 250}, "ABCDEF", {47, 250}},
                      // Within the tolerance both ways: the vertical rule wins.
                      AttachCase{"NearCentreBelowTakesTopEdge", {303, 252}, "A", {303, 246}},
                      AttachCase{"NearCentreAboveTakesBottomEdge", {297, 247}, "A", {297, 253}},
                      AttachCase{"OnCentreTakesTopEdge", {300, 250}, "A", {300, 244}}),
    [](const ::testing::TestParamInfo<AttachCase>& p) { return std::string(p.param.name); });

}  // namespace
