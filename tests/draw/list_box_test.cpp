/*
 * Pins the pixel geometry and drawing order of two list boxes: DsSLRect, a data field with a link
 * field on its right, and DsDLRect, which has a second link field on its left. Each test builds a
 * box at fixed coordinates and compares its getters, or the operations drawOps returns, with
 * literal numbers. Link fields are as wide as the box is high; the data field takes the larger of
 * minLen and the text's width plus 6. The move tests read the getters again after ReSet, so a part
 * left behind shows as a wrong coordinate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "draw_fixture.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsslrect.h"

using namespace dsview;
using dsview::drawtest::DrawTest;
using dsview::drawtest::op;

namespace {

// Height 14 and minLen 30 throughout, as the list views use them.
class ListBoxTest : public DrawTest {
protected:
    static void expectSquare(const DsRectangle& r, int left, int top, int right, int bottom) {
        EXPECT_EQ(r.GetStartX(), left);
        EXPECT_EQ(r.GetRight(), right);
        EXPECT_EQ(r.GetMaxY(), bottom);
        EXPECT_EQ(r.GetHei(), bottom - top);
    }
    // Takes ownership of raw and deletes it, so each call needs a newly made mark. A failed
    // ASSERT_NE leaves only this helper; the calling test runs on.
    static void expectMark(DsText* raw, int x, int y) {
        std::unique_ptr<DsText> mark(raw);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(drawOps(*mark, 0, 0),
                  (std::vector<platform::DrawOp>{op("setcolor", {RED}), op("outtextxy", {x, y}, "^")}));
    }
};

struct SLCase {
    const char* text;
    int dataRight, ptrRight, len;
};

TEST_F(ListBoxTest, SingleBoxFieldsSideBySide) {
    // At 8 pixels a character plus 6, "123" needs exactly the minimum of 30, while "1234" needs
    // 38: its data field ends at 35 + 38 = 73 and the length is 38 + 14 = 52.
    const SLCase cases[] = {{"7", 65, 79, 44}, {"123", 65, 79, 44}, {"1234", 73, 87, 52}};
    for (const SLCase& c : cases) {
        SCOPED_TRACE(c.text);
        DsSLRect b(35, 43, 14, c.text, 30, 1, 2);
        expectSquare(b.GetNodeRect().GetRect(), 35, 43, c.dataRight, 57);
        expectSquare(b.GetLinkRect(), c.dataRight, 43, c.ptrRight, 57);
        EXPECT_EQ(b.GetLen(), c.len);
        EXPECT_EQ(b.GetStartX(), 35);
        EXPECT_EQ(b.GetMaxX(), c.ptrRight);
        EXPECT_EQ(b.GetMaxY(), 57);
        EXPECT_EQ(b.GetLCenterX(), c.dataRight + 7);
        EXPECT_EQ(b.GetLCenterY(), 50);
        // The mark is 8 pixels wide, so it starts 4 left of the link field's centre: 7 - 4 = 3.
        // Its y is the centre itself.
        expectMark(b.SetNull(), c.dataRight + 3, 50);
    }
}

TEST_F(ListBoxTest, SingleBoxDrawsDataFieldThenPointerField) {
    DsSLRect b(35, 43, 14, "123", 30, 1, 2);
    // The offsets are subtracted from the box's coordinates: its left edge is drawn at 35 - 35 =
    // 0, its top at 43 - 40 = 3.
    EXPECT_EQ(drawOps(b, 35, 40), (std::vector<platform::DrawOp>{
                                      op("setcolor", {1}),
                                      op("rectangle", {0, 3, 30, 17}),
                                      op("setcolor", {2}),
                                      op("outtextxy", {3, 6}, "123"),
                                      op("setcolor", {1}),
                                      op("rectangle", {30, 3, 44, 17}),
                                  }));
}

TEST_F(ListBoxTest, SingleBoxMovedToTheNextRow) {
    DsSLRect b(605, 43, 14, "123", 30, 1, 2);
    // ReSet takes distances, not a position: 605 - 570 = 35 and 43 + 44 = 87.
    b.ReSet(-570, 44);
    expectSquare(b.GetNodeRect().GetRect(), 35, 87, 65, 101);
    expectSquare(b.GetLinkRect(), 65, 87, 79, 101);
    EXPECT_EQ(b.GetNodeRect().GetText().GetStartX(), 38);
    EXPECT_EQ(b.GetNodeRect().GetText().GetMaxY(), 90 + 8);
    EXPECT_EQ(b.GetLCenterX(), 72);
    EXPECT_EQ(b.GetLCenterY(), 94);
    EXPECT_EQ(b.GetStartX(), 35);
    EXPECT_EQ(b.GetNodeRect().GetStartX(), 35);
    EXPECT_EQ(b.GetMaxX(), 79);
    EXPECT_EQ(b.GetMaxY(), 101);
    EXPECT_EQ(b.GetLen(), 44);
    expectMark(b.SetNull(), 68, 94);
}

TEST_F(ListBoxTest, DoubleBoxThreeFields) {
    DsDLRect b(35, 46, 14, "123", 30, 1, 2);
    expectSquare(b.GetPreLinkRect(), 35, 46, 49, 60);
    expectSquare(b.GetNodeRect().GetRect(), 49, 46, 79, 60);
    expectSquare(b.GetLinkRect(), 79, 46, 93, 60);
    EXPECT_EQ(b.GetLen(), 58);
    // The start is the data field's left edge, not the outer edge at 35, though the length covers
    // all three fields: 14 + 30 + 14 = 58.
    EXPECT_EQ(b.GetStartX(), 49);
    EXPECT_EQ(b.GetMaxX(), 93);
    EXPECT_EQ(b.GetMaxY(), 60);
    // The back x is the centre of the right link field, 79 + 7, and the fore x that of the left
    // one, 35 + 7.
    EXPECT_EQ(b.GetLBackX(), 86);
    EXPECT_EQ(b.GetLForeX(), 42);
    EXPECT_EQ(b.GetLUpY(), 48);
    EXPECT_EQ(b.GetLLowY(), 57);
    EXPECT_EQ(b.GetLCenterX(), 86);
    EXPECT_EQ(b.GetLCenterY(), 53);
    expectMark(b.SetNull(), 82, 53);
    expectMark(b.SetPreLNull(), 38, 53);

    DsDLRect wide(35, 46, 14, "1234", 30, 1, 2);
    EXPECT_EQ(wide.GetLen(), 38 + 28);
    EXPECT_EQ(wide.GetMaxX(), 35 + 66);
}

TEST_F(ListBoxTest, DoubleBoxDrawsBackFieldFirst) {
    DsDLRect b(35, 46, 14, "123", 30, 1, 2);
    EXPECT_EQ(drawOps(b, 0, 0), (std::vector<platform::DrawOp>{
                                    op("setcolor", {1}),
                                    op("rectangle", {35, 46, 49, 60}),
                                    op("setcolor", {1}),
                                    op("rectangle", {49, 46, 79, 60}),
                                    op("setcolor", {2}),
                                    op("outtextxy", {52, 49}, "123"),
                                    op("setcolor", {1}),
                                    op("rectangle", {79, 46, 93, 60}),
                                }));
}

TEST_F(ListBoxTest, DoubleBoxMoveTakesAllThreeFields) {
    DsDLRect b(605, 46, 14, "123", 30, 1, 2);
    b.ReSet(-570, 44);
    expectSquare(b.GetPreLinkRect(), 35, 90, 49, 104);
    expectSquare(b.GetNodeRect().GetRect(), 49, 90, 79, 104);
    expectSquare(b.GetLinkRect(), 79, 90, 93, 104);
    EXPECT_EQ(b.GetNodeRect().GetText().GetStartX(), 52);
    EXPECT_EQ(b.GetStartX(), 49);
    EXPECT_EQ(b.GetLBackX(), 86);
    EXPECT_EQ(b.GetLForeX(), 42);
    EXPECT_EQ(b.GetLUpY(), 92);
    EXPECT_EQ(b.GetLLowY(), 101);
    expectMark(b.SetNull(), 82, 97);
    expectMark(b.SetPreLNull(), 38, 97);
}

}  // namespace
