/*
 * Checks the geometry and drawing of a plain rectangle, a square pointer field and a box around a
 * text. The tests build a drawable at known coordinates, read its getters and compare the recorded
 * graphics calls, and in places the pixels, with numbers worked out by hand. The fixture gives
 * each test a headless screen and an 8x8 font, on which the expected text positions depend. Draw
 * subtracts its displacement from the coordinates, while ReSet adds its arguments to them, so the
 * move tests look at the inner parts as well as the outer box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "draw_fixture.h"
#include "dsview/draw/dslrect.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dsrect.h"

using namespace dsview;
using dsview::drawtest::DrawTest;
using dsview::drawtest::op;

namespace {

using BoxTest = DrawTest;

// ---- Rectangle -----------------------------------------------------------

TEST_F(BoxTest, RectangleSizeDrawAndMove) {
    DsRectangle r(10, 20, 50, 35, 1);
    EXPECT_EQ(r.GetLen(), 40);
    EXPECT_EQ(r.GetHei(), 15);
    EXPECT_EQ(r.GetMaxX(), 50);
    EXPECT_EQ(r.GetMaxY(), 35);
    EXPECT_EQ(r.GetRight(), 50);
    // The displacement is taken off both corners: 10 - 5, 20 - 5, 50 - 5 and 35 - 5 give (5, 15,
    // 45, 30).
    EXPECT_EQ(drawOps(r, 5, 5),
              (std::vector<platform::DrawOp>{op("setcolor", {1}), op("rectangle", {5, 15, 45, 30})}));
    // A closed outline, hollow inside.
    for (auto [x, y] : {std::pair{5, 15}, {45, 15}, {5, 30}, {45, 30}, {25, 15}, {25, 30}, {5, 22}, {45, 22}})
        EXPECT_EQ(testsupport::shownAt(x, y), 1) << "(" << x << ", " << y << ")";
    // The middle keeps the background colour, so the outline must not be a filled bar.
    EXPECT_EQ(testsupport::shownAt(25, 22), 0);

    // A relative move: x goes from 10 to 0 and from 50 to 40, the bottom from 35 to 40. Both
    // corners shift, so width and height must stay as they were.
    r.ReSet(-10, 5);
    EXPECT_EQ(r.GetStartX(), 0);
    EXPECT_EQ(r.GetRight(), 40);
    EXPECT_EQ(r.GetMaxY(), 40);
    EXPECT_EQ(r.GetLen(), 40);
    EXPECT_EQ(r.GetHei(), 15);
    // Operation 0 is the setcolor call; the rectangle follows it.
    EXPECT_EQ(drawOps(r, 0, 0)[1], op("rectangle", {0, 25, 40, 40}));
}

// ---- Pointer field -------------------------------------------------------

struct LinkCase {
    int left, top, side;
    // Absolute screen coordinates, not offsets from the corner.
    int centerX, centerY, upY, lowY;
};

// For top 43 and side 14 the centre is 43 + 14 / 2 = 50, the upper level 43 + 14 / 5 = 45 and the
// lower one 43 + 4 * 14 / 5 = 54. The multiplication comes before the division: 56 / 5 is 11,
// whereas 4 * (14 / 5) would be 8. Only the side is divided, so a negative corner does not change
// the rounding: -30 + 2 = -28.
TEST_F(BoxTest, LinkRectCentreAndArrowLevels) {
    const LinkCase cases[] = {
        {79, 43, 14, 86, 50, 45, 54},
        {0, 0, 15, 7, 7, 3, 12},  // odd side: halves and fifths truncate
        {-20, -30, 14, -13, -23, -28, -19},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at (" << c.left << ", " << c.top << ") side " << c.side);
        DsLinkRect l(c.left, c.top, c.side, 1);
        EXPECT_EQ(l.GetCenterX(), c.centerX);
        EXPECT_EQ(l.GetCenterY(), c.centerY);
        EXPECT_EQ(l.GetUpY(), c.upY);
        EXPECT_EQ(l.GetLowY(), c.lowY);
        EXPECT_EQ(l.GetLen(), c.side);
        EXPECT_EQ(l.GetHei(), c.side);
        EXPECT_EQ(l.GetMaxX(), c.left + c.side);
        EXPECT_EQ(l.GetMaxY(), c.top + c.side);
    }
}

TEST_F(BoxTest, LinkRectDrawsItsSquareAndMakesARedNullMark) {
    DsLinkRect l(79, 43, 14, 1);
    EXPECT_EQ(drawOps(l, 0, 0),
              (std::vector<platform::DrawOp>{op("setcolor", {1}), op("rectangle", {79, 43, 93, 57})}));

    // SetNull hands over a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<DsText> mark(l.SetNull());
    ASSERT_NE(mark, nullptr);
    EXPECT_STREQ(mark->GetText(), "^");
    // The 8-pixel character is centred across the field, 86 - 4 = 82, but its top sits on the
    // centre line, y = 50.
    EXPECT_EQ(mark->GetStartX(), 82);
    EXPECT_EQ(mark->GetMaxY(), 50 + 8);
    const auto ops = drawOps(*mark, 0, 0);
    EXPECT_EQ(ops, (std::vector<platform::DrawOp>{op("setcolor", {RED}), op("outtextxy", {82, 50}, "^")}));

    // Each call makes a new mark; the field keeps none.
    std::unique_ptr<DsText> second(l.SetNull());
    // Both marks are still alive here, so equal addresses could only mean a shared object.
    EXPECT_NE(second.get(), mark.get());
}

TEST_F(BoxTest, LinkRectMoveTakesTheCentreAlong) {
    DsLinkRect l(79, 43, 14, 1);
    // The top goes from 43 to 87, so the centre becomes 87 + 7 = 94 and the levels 87 + 2 = 89 and
    // 87 + 11 = 98.
    l.ReSet(-44, 44);
    EXPECT_EQ(l.GetStartX(), 35);
    EXPECT_EQ(l.GetMaxY(), 101);
    EXPECT_EQ(l.GetCenterX(), 42);
    EXPECT_EQ(l.GetCenterY(), 94);
    EXPECT_EQ(l.GetUpY(), 89);
    EXPECT_EQ(l.GetLowY(), 98);
    // A mark made after the move starts from the new centre: 42 - 4 = 38.
    std::unique_ptr<DsText> mark(l.SetNull());
    EXPECT_EQ(mark->GetStartX(), 38);
    EXPECT_EQ(mark->GetMaxY(), 94 + 8);
}

// ---- Data box ------------------------------------------------------------

struct NodeCase {
    const char* text;
    // minLen is the least width; a text that needs more widens the box.
    int height, minLen;
    // The larger of minLen and the text width plus 6, which leaves 3 pixels on each side.
    int len;           // m_NodeLen
    int textX, textY;  // relative to the box's top-left corner
};

// Lets a failing case be reported by its text and sizes.
std::ostream& operator<<(std::ostream& os, const NodeCase& c) {
    return os << '"' << c.text << "\" height " << c.height << " minLen " << c.minLen;
}

// DrawTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NodeRectSize : public DrawTest, public ::testing::WithParamInterface<NodeCase> {};

// Both constructors size the box the same way; only the corner differs.
TEST_P(NodeRectSize, WidthAndCentredText) {
    const NodeCase& c = GetParam();
    DsNodeRect byCorner(35, 43, c.height, c.text, c.minLen, 1, 2);
    DsNodeRect byTop(c.text, 100, 60, c.height, c.minLen, 1, 2);
    // The second constructor takes the middle of the top edge, so its left edge lies half a width
    // before x = 100. The halving truncates: width 31 gives 100 - 15 = 85.
    const int topLeft[2][2] = {{35, 43}, {100 - c.len / 2, 60}};
    const DsNodeRect* boxes[2] = {&byCorner, &byTop};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "top-left constructor" : "centred constructor");
        const DsNodeRect& b = *boxes[i];
        const int left = topLeft[i][0], top = topLeft[i][1];
        EXPECT_EQ(b.GetLen(), c.len);
        EXPECT_EQ(b.GetHei(), c.height);
        EXPECT_EQ(b.GetStartX(), left);
        EXPECT_EQ(b.GetRight(), left + c.len);
        EXPECT_EQ(b.GetMaxX(), left + c.len);
        EXPECT_EQ(b.GetMaxY(), top + c.height);
        EXPECT_EQ(b.GetRect().GetStartX(), left);
        EXPECT_EQ(b.GetText().GetStartX(), left + c.textX);
        EXPECT_EQ(b.GetText().GetMaxY(), top + c.textY + 8);
        EXPECT_STREQ(b.GetText().GetText(), c.text);
    }
}

// The text offset is half the spare room: for "7" it is (30 - 8) / 2 = 11 across and (14 - 8) / 2
// = 3 down. With height 4 the latter is (4 - 8) / 2 = -2.
INSTANTIATE_TEST_SUITE_P(Cases, NodeRectSize,
                         ::testing::Values(NodeCase{"7", 14, 30, 30, 11, 3},
                                           // 24 + 6 is not greater than 30: 3 pixels inside.
                                           NodeCase{"abc", 14, 30, 30, 3, 3},
                                           NodeCase{"abcd", 14, 30, 38, 3, 3},
                                           NodeCase{"5", 12, 12, 14, 3, 2},
                                           // Odd width: the left half is the shorter.
                                           NodeCase{"5", 12, 31, 31, 11, 2}, NodeCase{"", 14, 30, 30, 15, 3},
                                           // Lower than the font: the text pokes out above.
                                           NodeCase{"42", 4, 30, 30, 7, -2}));

TEST_F(BoxTest, CentredBoxCorners) {
    // 8 + 6 = 14 exceeds the minimum of 12, so the box runs from 100 - 7 = 93 to 107 and the text
    // starts at 93 + 3 = 96.
    DsNodeRect small("5", 100, 60, 12, 12, 1, 2);
    EXPECT_EQ(drawOps(small, 0, 0), (std::vector<platform::DrawOp>{
                                        op("setcolor", {1}),
                                        op("rectangle", {93, 60, 107, 72}),
                                        op("setcolor", {2}),
                                        op("outtextxy", {96, 62}, "5"),
                                    }));
    DsNodeRect odd("5", 100, 60, 12, 31, 1, 2);
    EXPECT_EQ(odd.GetStartX(), 85);
    EXPECT_EQ(odd.GetRight(), 116);
}

TEST_F(BoxTest, NodeRectDrawsOutlineThenTextShifted) {
    char text[] = "7";
    DsNodeRect b(35, 43, 14, text, 30, 1, 2);
    text[0] = '9';  // the box keeps its own copy
    // The box and its text shift by the same amount: the left edge is 35 - 5 = 30 and the text x
    // is 35 + 11 - 5 = 41.
    EXPECT_EQ(drawOps(b, 5, 10), (std::vector<platform::DrawOp>{
                                     op("setcolor", {1}),
                                     op("rectangle", {30, 33, 60, 47}),
                                     op("setcolor", {2}),
                                     op("outtextxy", {41, 36}, "7"),
                                 }));
    // Closed outline in the line colour, the glyph in the text colour inside it.
    for (auto [x, y] :
         {std::pair{30, 33}, {60, 33}, {30, 47}, {60, 47}, {45, 33}, {45, 47}, {30, 40}, {60, 40}})
        EXPECT_EQ(testsupport::shownAt(x, y), 1) << "(" << x << ", " << y << ")";
    int textPixels = 0;
    // Scans strictly inside the outline. Text pixels must stay in the 8x8 cell that starts at (41,
    // 36), and the rest must be background.
    for (int y = 34; y < 47; ++y)
        for (int x = 31; x < 60; ++x) {
            const int c = testsupport::shownAt(x, y);
            if (c == 2) {
                ++textPixels;
                EXPECT_GE(x, 41);
                EXPECT_LT(x, 49);
                EXPECT_GE(y, 36);
                EXPECT_LT(y, 44);
            } else {
                EXPECT_EQ(c, 0) << "(" << x << ", " << y << ")";
            }
        }
    // Without this the scan would also pass if no glyph had been drawn.
    EXPECT_GT(textPixels, 0);
}

TEST_F(BoxTest, NodeRectMoveTakesOutlineTextAndStartPoint) {
    DsNodeRect b(35, 43, 14, "7", 30, 1, 2);
    // The outline and the text are separate drawables inside the box; both must move, or the text
    // would be left behind. Its x goes from 46 to 11 and its y from 46 to 90.
    b.ReSet(-35, 44);
    EXPECT_EQ(b.GetStartX(), 0);
    EXPECT_EQ(b.GetRight(), 30);
    EXPECT_EQ(b.GetMaxY(), 101);
    EXPECT_EQ(b.GetLen(), 30);
    EXPECT_EQ(b.GetHei(), 14);
    const auto ops = drawOps(b, 0, 0);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[1], op("rectangle", {0, 87, 30, 101}));
    EXPECT_EQ(ops[3], op("outtextxy", {11, 90}, "7"));
}

}  // namespace
