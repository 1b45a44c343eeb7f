// Text: 8x8 glyph cells drawn with no background, the current position moved
// by outtext, and clipping at every edge.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "platform/raster/font.h"
#include "platform/screen_reference.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::screentest;

namespace {

// Checks text drawing by comparing whole captured screens and by counting pixels in the text
// colour. The fixture starts headless graphics for each test and sets the colour to red, so on a
// cleared screen red pixels are the text's ink. textAt() clears, draws and captures in one go, and
// its pictures are then compared with one another, with shifted copies or with the font's own
// glyph bits. Tests of the current position call moveto() and outtext() directly, since textAt()
// goes through outtextxy().
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
        setcolor(RED);
    }
    void TearDown() override { closegraph(); }

    // The screen is cleared first, so the copy returned holds this text alone, and whatever was
    // drawn before is lost.
    static Screen textAt(int x, int y, const char* text) {
        clearviewport();
        outtextxy(x, y, text);
        return capture();
    }
};

TEST_F(TextTest, GlyphCellsAreEightByEightWithNoBackground) {
    setfillstyle(SOLID_FILL, CYAN);
    // The whole screen is filled, so a glyph cell that painted a background would show up as a
    // colour other than cyan or red.
    bar(0, 0, 639, 479);
    outtextxy(100, 100, "Hg");
    const Screen s = capture();
    int ink[2] = {0, 0};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Two characters cover x 100 to 115 and y 100 to 107; the upper bounds are exclusive.
            const bool inCells = x >= 100 && x < 116 && y >= 100 && y < 108;
            const int c = at(s, x, y);
            if (!inCells) {
                ASSERT_EQ(c, CYAN) << "outside the cells at " << x << "," << y;
                continue;
            }
            ASSERT_TRUE(c == CYAN || c == RED) << "at " << x << "," << y;
            // Columns 100 to 107 count for the first cell and 108 to 115 for the second.
            if (c == RED) ++ink[(x - 100) / 8];
        }
    EXPECT_GT(ink[0], 0);
    EXPECT_GT(ink[1], 0);
    // The cell shows the glyph upright, its first row at y and leftmost
    // column at x.
    for (int r = 0; r < 8; ++r)
        for (int col = 0; col < 8; ++col) {
            // The highest bit of a row is its leftmost pixel: column 0 tests 0x80, column 7 tests
            // 0x01.
            const bool bit = (platform::glyphBits('H')[r] & (0x80 >> col)) != 0;
            EXPECT_EQ(at(s, 100 + col, 100 + r), bit ? RED : CYAN) << "H row " << r << " col " << col;
        }
}

TEST_F(TextTest, OuttextDrawsAtTheCurrentPositionAndMovesItRight) {
    // The reference is taken before the moves because textAt() clears the screen.
    const Screen whole = textAt(50, 60, "abc");
    clearviewport();
    moveto(50, 60);
    outtext("ab");
    // Two characters of 8 pixels move x from 50 to 66; the third moves it to 74, and the empty
    // string adds nothing.
    EXPECT_EQ(getx(), 66);
    EXPECT_EQ(gety(), 60);
    outtext("c");
    EXPECT_EQ(getx(), 74);
    outtext("");
    EXPECT_EQ(getx(), 74);
    EXPECT_EQ(diff(whole, capture()), "");
}

TEST_F(TextTest, OuttextxyLeavesTheCurrentPosition) {
    moveto(7, 9);
    outtextxy(100, 100, "xyz");
    EXPECT_EQ(getx(), 7);
    EXPECT_EQ(gety(), 9);
}

TEST_F(TextTest, OuttextFarRightDoesNotOverflowThePosition) {
    // Adding 48 to this x would pass INT_MAX. A position that wrapped round would be negative and
    // fail the check below.
    moveto(INT_MAX - 10, 5);
    outtext("abcdef");  // 48 pixels wide
    outtext("g");
    EXPECT_GE(getx(), INT_MAX - 10);
    EXPECT_EQ(count(capture(), RED), 0);
}

TEST_F(TextTest, WidthIsEightPerCharacterAndHeightEight) {
    const struct {
        const char* text;
        int width;
    } cases[] = {{"", 0}, {"H", 8}, {"g", 8}, {"abc", 24}, {"keys read: 12", 104}, {"\x10\x16\x18", 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(textwidth(c.text), c.width) << '"' << c.text << '"';
        EXPECT_EQ(textheight(c.text), 8) << '"' << c.text << '"';
    }
}

// Text cut by an edge shows exactly the part of the whole text that lies on
// the screen.
TEST_F(TextTest, TextCutByAnEdgeIsTheOnScreenPartOfTheWholeText) {
    const char* text = "Wq|g#@";  // 48 x 8, ink in every column and row between them
    // Here the text lies wholly on the screen, so shifting this picture gives the right result for
    // each cut position.
    const Screen reference = textAt(300, 200, text);
    // The moves leave different parts visible: -301 puts x at -1 and loses one column, -308 loses
    // exactly the first character, 339 leaves one column and 279 one row. With 290 the text ends
    // at 637 and is still whole.
    const int moves[][2] = {{-301, 0}, {-303, 0}, {-308, 0}, {-340, 0}, {336, 0},     {290, 0},  {339, 0},
                            {0, -203}, {0, -207}, {0, 276},  {0, 279},  {-305, -205}, {335, 275}};
    for (const auto& m : moves) {
        SCOPED_TRACE("text at " + std::to_string(300 + m[0]) + "," + std::to_string(200 + m[1]));
        EXPECT_EQ(diff(shifted(reference, m[0], m[1]), textAt(300 + m[0], 200 + m[1], text)), "");
    }
}

TEST_F(TextTest, TextOffTheScreenOrFarAwayDrawsNothing) {
    // 5000 characters of 8 pixels make 40000 pixels.
    const std::string longText(5000, 'M');
    const struct {
        int x, y;
        // At x = -48 the six-character text ends at -1, just off the screen, while the long one
        // runs on across it.
        bool longOneReaches;  // the 40000-pixel text would reach the screen from here
    } places[] = {{-48, 100, true},
                  {640, 100, false},
                  {100, -8, false},
                  {100, 480, false},
                  {-1000000, 100, false},
                  {INT_MIN, 100, false},
                  {INT_MAX, 100, false},
                  {100, INT_MIN, false},
                  {100, INT_MAX, false},
                  {INT_MIN, INT_MIN, false},
                  {INT_MAX - 3, INT_MAX - 3, false}};
    for (const auto& p : places) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(count(textAt(p.x, p.y, "Wq|g#@"), RED), 0);
        if (!p.longOneReaches) {
            EXPECT_EQ(count(textAt(p.x, p.y, longText.c_str()), RED), 0);
        }
    }
    // A long text starting far left reaches the screen.
    EXPECT_GT(count(textAt(-8 * 4990, 100, longText.c_str()), RED), 0);
}

TEST_F(TextTest, SpecialCharactersHaveInkAndDifferentShapes) {
    // The order matters: the arrow checks below pick shapes 2 to 5 as characters 24 to 27.
    const unsigned char specials[] = {16, 22, 24, 25, 26, 27, static_cast<unsigned char>(dsview::kEllipsisChar),
                                      static_cast<unsigned char>(dsview::kInfinityChar)};
    Screen shapes[8];
    for (int i = 0; i < 8; ++i) {
        const char text[2] = {static_cast<char>(specials[i]), '\0'};
        shapes[i] = textAt(10, 10, text);
        EXPECT_GT(count(shapes[i], RED), 0) << "character " << int(specials[i]);
        // Comparing with the earlier shapes only covers each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(shapes[i], shapes[j]) << int(specials[i]) << " looks like " << int(specials[j]);
    }
    // The arrows point their way: more ink at the tip's end than at the tail's.
    auto inkIn = [](const Screen& s, int x0, int y0, int x1, int y1) {
        // Both corners of the rectangle are included.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += at(s, x, y) == RED;
        return n;
    };
    // The tip's two rows must hold more ink than the tail's three, although they are the smaller
    // area.
    EXPECT_GT(inkIn(shapes[2], 10, 10, 17, 11), inkIn(shapes[2], 10, 15, 17, 17));  // 24 up
    EXPECT_GT(inkIn(shapes[3], 10, 15, 17, 17), inkIn(shapes[3], 10, 10, 17, 11));  // 25 down
    EXPECT_GT(inkIn(shapes[4], 14, 10, 17, 17), inkIn(shapes[4], 10, 10, 11, 17));  // 26 right
    EXPECT_GT(inkIn(shapes[5], 10, 10, 12, 17), inkIn(shapes[5], 15, 10, 17, 17));  // 27 left
}

TEST_F(TextTest, PrintableCharactersHaveInkAndSpaceHasNone) {
    for (int ch = 33; ch < 127; ++ch) {
        const char text[2] = {static_cast<char>(ch), '\0'};
        EXPECT_GT(count(textAt(10, 10, text), RED), 0) << "character '" << char(ch) << "'";
    }
    EXPECT_EQ(count(textAt(10, 10, " "), RED), 0);
    // Characters outside the font are blank, and do not crash.
    EXPECT_EQ(count(textAt(10, 10, "\x80\xff"), RED), 0);
}

}  // namespace
