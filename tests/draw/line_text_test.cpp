/*
 * Checks the line and text drawables: extents, moves, colours and the calls they make when drawn.
 * A test draws at a displacement, then compares the recorded operations or the screen's pixels
 * with expected values. The displacement is subtracted from the stored position, and a text that
 * starts left of the screen loses leading characters. ReSet differs between the two: a line takes
 * a new absolute start point, a text takes an offset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "support/test_support.h"

using namespace dsview;
using dsview::platform::DrawOp;

namespace {

class LineTextTest : public ::testing::Test {
protected:
    // The text sizes expected below, such as 24 pixels for "abc", need an 8x8 font, so it is
    // measured before any text is built.
    void SetUp() override {
        testsupport::useHeadless();
        getFontInfo();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }
};

TEST_F(LineTextTest, LineDrawnShiftedByTheDisplacement) {
    DsLine l(10, 10, 50, 30, 4);
    platform::startRecording();
    l.Draw(5, 8);
    auto ops = platform::stopRecording();
    auto lines = testsupport::opsNamed(ops, "line");
    ASSERT_EQ(lines.size(), 1u);
    // Each end loses the displacement: (10 - 5, 10 - 8) and (50 - 5, 30 - 8).
    EXPECT_EQ(lines[0].args, (std::vector<int>{5, 2, 45, 22}));
    EXPECT_EQ(lines[0].color, 4);
    EXPECT_EQ(testsupport::shownAt(5, 2), 4);
    EXPECT_EQ(testsupport::shownAt(45, 22), 4);
}

TEST_F(LineTextTest, LineExtentIsTheLargerOfItsEnds) {
    // The all-negative case would fail if the maximum started from 0, and the last case is a line
    // of a single point. The start and end getters keep the order given, even when the line runs
    // backwards.
    const struct {
        int x1, y1, x2, y2, maxX, maxY;
    } cases[] = {{10, 10, 50, 30, 50, 30},
                 {50, 10, 10, 30, 50, 30},
                 {10, 30, 50, 10, 50, 30},
                 {-20, -5, -40, -9, -20, -5},
                 {7, 7, 7, 7, 7, 7}};
    for (const auto& c : cases) {
        DsLine l(c.x1, c.y1, c.x2, c.y2, 1);
        EXPECT_EQ(l.GetMaxX(), c.maxX);
        EXPECT_EQ(l.GetMaxY(), c.maxY);
        EXPECT_EQ(l.GetStartX(), c.x1);
        EXPECT_EQ(l.GetEndX(), c.x2);
        EXPECT_EQ(l.GetEndY(), c.y2);
    }
}

TEST_F(LineTextTest, LineResetMovesItsFirstEndToThePoint) {
    DsLine l(10, 10, 50, 30, 1);
    // The far end keeps its distance from the first, (40, 20), and so lands on (140, 120).
    l.ReSet(100, 100);
    EXPECT_EQ(l.GetStartX(), 100);
    EXPECT_EQ(l.GetEndX(), 140);
    EXPECT_EQ(l.GetEndY(), 120);
    platform::startRecording();
    l.Draw(0, 0);
    EXPECT_EQ(testsupport::opsNamed(platform::stopRecording(), "line")[0].args,
              (std::vector<int>{100, 100, 140, 120}));
}

// Each drawable sets its own colour, whatever was set before.
TEST_F(LineTextTest, DrawablesSetTheirOwnColour) {
    DsLine l(0, 0, 9, 0, LIGHTBLUE);
    DsText t(0, 10, "H", BROWN);
    // White is set before each draw so that a drawable relying on the current colour would come
    // out white.
    setcolor(WHITE);
    l.Draw(0, 0);
    setcolor(WHITE);
    t.Draw(0, 0);
    EXPECT_EQ(testsupport::shownAt(5, 0), LIGHTBLUE);
    EXPECT_EQ(testsupport::countShown(BROWN), [] {
        clearviewport();
        setcolor(BROWN);
        outtextxy(0, 10, "H");
        return testsupport::countShown(BROWN);
    }());
}

TEST_F(LineTextTest, TextMeasuresItsWidthWithTheFont) {
    DsText t(10, 40, "abc", 2);
    EXPECT_EQ(t.GetTextWidth(), 24);
    EXPECT_EQ(t.GetMaxX(), 34);
    EXPECT_EQ(t.GetMaxY(), 48);
    EXPECT_EQ(t.GetStartX(), 10);
    // Unlike the line's ReSet this is an offset: the start becomes 15, so the right end is 15 + 24
    // = 39 and the bottom 37 + 8 = 45.
    t.ReSet(5, -3);
    EXPECT_EQ(t.GetMaxX(), 39);
    EXPECT_EQ(t.GetMaxY(), 45);
}

struct TextDrawCase {
    int dispX, dispY;
    // False when the text must make no outtextxy call; x, y and text are then not looked at.
    bool drawn;
    int x, y;
    const char* text;
};

// "abc" at (10, 40), 24 pixels wide. A text that begins left of the screen
// is cut to the shortest tail that still reaches its right end, drawn at
// the left edge.
TEST_F(LineTextTest, TextIsDrawnWholeOrAsTheTailThatReachesTheScreen) {
    // At displacement 17 the text ends at 34 - 17 = 17, and two characters cover only 16, so all
    // three are drawn. At 18 it ends at 16 and "bc" is enough; at 26 it ends at 8 and "c" is
    // enough; at 34 nothing is left. A top above the screen drops the text altogether: 40 - 41 =
    // -1. There is no such check on the right, so x = 1010 is still passed on.
    const TextDrawCase cases[] = {
        {0, 0, true, 10, 40, "abc"},    {10, 100, true, 0, -60, "abc"},    {-5, -5, true, 15, 45, "abc"},
        {10, 0, true, 0, 40, "abc"},    {15, 0, true, 0, 40, "abc"},       {17, 0, true, 0, 40, "abc"},
        {18, 0, true, 0, 40, "bc"},     {20, 0, true, 0, 40, "bc"},        {25, 0, true, 0, 40, "bc"},
        {26, 0, true, 0, 40, "c"},      {33, 0, true, 0, 40, "c"},         {34, 0, false, 0, 0, ""},
        {1000, 0, false, 0, 0, ""},     {15, 41, false, 0, 0, ""},         {15, 40, true, 0, 0, "abc"},
        {20, -100, true, 0, 140, "bc"}, {-1000, 0, true, 1010, 40, "abc"},
    };
    // One object serves all cases, so a draw that shortened the stored text would break the later
    // "abc" cases.
    DsText t(10, 40, "abc", 2);
    for (const TextDrawCase& c : cases) {
        SCOPED_TRACE("displacement " + std::to_string(c.dispX) + "," + std::to_string(c.dispY));
        platform::startRecording();
        t.Draw(c.dispX, c.dispY);
        const auto texts = testsupport::opsNamed(platform::stopRecording(), "outtextxy");
        if (!c.drawn) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].args, (std::vector<int>{c.x, c.y}));
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].color, 2);
    }
}

TEST_F(LineTextTest, CutTextShowsItsTailAtTheLeftEdge) {
    DsText t(10, 40, "abc", GREEN);
    t.Draw(20, 0);
    // Counted before the screen is cleared for the reference drawing of "bc".
    const int seen = testsupport::countShown(GREEN);
    clearviewport();
    setcolor(GREEN);
    outtextxy(0, 40, "bc");
    EXPECT_EQ(testsupport::countShown(GREEN), seen);
    // Rules out a match between two blank screens.
    EXPECT_GT(seen, 0);
}

TEST_F(LineTextTest, EmptyTextHasNoWidthAndDrawsNothing) {
    DsText t(30, 50, "", RED);
    EXPECT_EQ(t.GetTextWidth(), 0);
    EXPECT_EQ(t.GetMaxX(), 30);
    // These put the start at 30, 0, -1 and -70, so the cutting of texts that begin left of the
    // screen also meets an empty string.
    for (int dispX : {0, 30, 31, 100})
        t.Draw(dispX, 0);
    EXPECT_EQ(testsupport::countShown(RED), 0);
}

TEST_F(LineTextTest, TextKeepsItsOwnCopy) {
    char* mine = new char[4];
    std::strcpy(mine, "abc");
    DsText t(10, 40, mine, 2);
    // The caller's buffer is overwritten and then freed, so a kept pointer would show up as wrong
    // text or an invalid read.
    std::strcpy(mine, "xyz");
    delete[] mine;
    EXPECT_STREQ(t.GetText(), "abc");
    platform::startRecording();
    t.Draw(0, 0);
    // The cut drawing must come from the copy too.
    t.Draw(20, 0);
    const auto texts = testsupport::opsNamed(platform::stopRecording(), "outtextxy");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[1].text, "bc");
}

}  // namespace
