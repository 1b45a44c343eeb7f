// Colours (the background colour, numbers outside 0..15) and the graphics
// mode: start-up, the screen size, clearing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "dsview/platform/graphics.h"
#include "platform/output/png_io.h"
#include "platform/screen_reference.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::screentest;

namespace {

// Every test here starts in graphics mode on the headless screen and leaves it again in TearDown,
// so a colour set by one test is not carried on purpose into the next.
class ColourTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }

    // Writes the screen as a snapshot file and reads it back.
    static platform::RgbImage asPng() {
        const std::string path = testsupport::makeTempDir() + "/screen.png";
        std::string error;
        // An ASSERT macro returns without a value, which a function returning an image cannot do,
        // so a failed write is only recorded and the load below still runs.
        EXPECT_TRUE(platform::writeFramePng(path, platform::framebuffer(), error)) << error;
        return testsupport::loadPng(path);
    }
};

TEST_F(ColourTest, ColourZeroShowsAsTheLastBackgroundColour) {
    setbkcolor(BLUE);
    // The second call must win over the first: colour 0 and untouched pixels are expected in light
    // green, with no trace of blue.
    setbkcolor(LIGHTGREEN);
    setcolor(RED);
    line(0, 0, 9, 0);
    setcolor(BLACK);  // drawing in colour 0 draws background
    line(0, 1, 9, 1);
    EXPECT_EQ(testsupport::shownAt(5, 0), RED);
    EXPECT_EQ(testsupport::shownAt(5, 1), LIGHTGREEN);
    EXPECT_EQ(testsupport::shownAt(300, 300), LIGHTGREEN);

    const platform::RgbImage png = asPng();
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 480);
    EXPECT_EQ(testsupport::paletteIndexOf(png.at(5, 0)), RED);
    EXPECT_EQ(testsupport::paletteIndexOf(png.at(5, 1)), LIGHTGREEN);
    EXPECT_EQ(testsupport::paletteIndexOf(png.at(639, 479)), LIGHTGREEN);
}

TEST_F(ColourTest, EveryPaletteColourSurvivesThePng) {
    setbkcolor(MAGENTA);
    for (int c = 0; c < 16; ++c) {
        setfillstyle(SOLID_FILL, c);
        // Sixteen bars of 40 columns cover the 640 columns exactly: colour 0 takes x 0..39 and
        // colour 15 takes x 600..639.
        bar(c * 40, 0, c * 40 + 39, 479);
    }
    const platform::RgbImage png = asPng();
    for (int c = 0; c < 16; ++c) {
        // The bar in colour 0 shows the background, so its pixels must come back as magenta's
        // palette entry, not as entry 0.
        const platform::Rgb& want = platform::kPalette[c == 0 ? MAGENTA : c];
        const platform::Rgb& got = png.at(c * 40 + 20, 240);
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << "colour " << c;
    }
}

// The settings dialog stores whatever number is typed: only its low four
// bits pick a colour, for lines, fills and the background alike.
TEST_F(ColourTest, ColourNumbersOutsideThePaletteUseTheirLowFourBits) {
    // The low four bits give, in order, 15, 0, 1, 15, 15, 0, 15, 4, 15 and 0. None gives 14, so
    // yellow as the background cannot be mistaken for a drawn colour.
    const int numbers[] = {9999, 16, 17, 31, -1, -16, 255, 4096 + 4, INT_MAX, INT_MIN};
    for (int n : numbers) {
        SCOPED_TRACE("colour " + std::to_string(n));
        // On a negative number the mask works on two's complement bits: -1 gives 15 and -16 gives
        // 0, where the remainder n % 16 would give -1 for the first.
        const int low = n & 15;
        clearviewport();
        setbkcolor(YELLOW);
        setcolor(n);
        line(10, 10, 20, 10);
        outtextxy(10, 20, "#");
        rectangle(30, 30, 40, 40);
        setfillstyle(SOLID_FILL, n);
        bar(100, 100, 110, 110);
        // The outlines of bar3d and fillpoly take the current colour, so it is set apart from the
        // fill; the points sampled below lie inside the shapes, off their outlines.
        setcolor(WHITE);
        bar3d(120, 100, 130, 110, 2, 0);
        const int pts[] = {200, 200, 220, 210, 200, 220, 200, 200};
        fillpoly(4, pts);
        const int shown = low == 0 ? YELLOW : low;
        EXPECT_EQ(testsupport::shownAt(15, 10), shown) << "line";
        EXPECT_EQ(testsupport::shownAt(12, 20), shown) << "text";  // '#' has ink at column 2 of row 0
        EXPECT_EQ(testsupport::shownAt(30, 35), shown) << "rectangle";
        EXPECT_EQ(testsupport::shownAt(105, 105), shown) << "bar";
        EXPECT_EQ(testsupport::shownAt(125, 105), shown) << "bar3d fill";
        EXPECT_EQ(testsupport::shownAt(205, 210), shown) << "fillpoly fill";

        clearviewport();
        // The background changes after the clearing and nothing is drawn afterwards, so the
        // cleared pixels themselves must take on the new colour.
        setbkcolor(n);
        EXPECT_EQ(testsupport::shownAt(320, 240), low) << "background";
        const platform::RgbImage png = asPng();
        EXPECT_EQ(testsupport::paletteIndexOf(png.at(320, 240)), low) << "background in the PNG";
    }
}

// SetUp does not enter graphics mode, because these tests check the entry itself or the state
// around it; a test that enters the mode also closes it.
class ModeTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
};

// The first session changes the background, colours, pixels and position, so that anything
// surviving into the second initgraph shows up in the checks.
TEST_F(ModeTest, InitgraphGivesAClearedScreenInTheDefaultState) {
    testsupport::enterGraphics();
    setbkcolor(RED);
    setcolor(GREEN);
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 639, 479);
    moveto(100, 100);
    closegraph();

    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
    EXPECT_EQ(testsupport::countShown(BLACK), kW * kH);
    EXPECT_EQ(getbkcolor(), BLACK);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
    // Lines are drawn in white until told otherwise.
    line(0, 0, 5, 0);
    EXPECT_EQ(testsupport::shownAt(3, 0), WHITE);
    closegraph();
}

TEST_F(ModeTest, ScreenSizeHoldsBeforeDuringAndAfterGraphicsMode) {
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    testsupport::enterGraphics();
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    closegraph();
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
}

TEST_F(ModeTest, OtherModesFailWithANegativeResultAndAMessage) {
    const struct { int driver, mode; } cases[] = {{VGA, 0}, {VGA, 1}, {VGA, 3}, {1, 2}, {-1, 2}};
    for (const auto& c : cases) {
        int driver = c.driver, mode = c.mode;
        initgraph(&driver, &mode, "");
        // Reading the result resets it to grOk, so it is kept in a variable for both the sign
        // check and the message.
        const int result = graphresult();
        EXPECT_LT(result, 0) << "driver " << c.driver << " mode " << c.mode;
        EXPECT_STRNE(grapherrormsg(result), "");
        EXPECT_EQ(graphresult(), grOk) << "reading the result clears it";
    }
}

TEST_F(ModeTest, ClearviewportClearsToTheBackground) {
    testsupport::enterGraphics();
    setbkcolor(CYAN);
    setcolor(RED);
    setfillstyle(SOLID_FILL, YELLOW);
    bar(-10, -10, 700, 500);
    line(0, 0, 639, 479);
    outtextxy(5, 5, "text");
    clearviewport();
    EXPECT_EQ(testsupport::countShown(CYAN), kW * kH);
    // The count of shown cyan would also pass if cyan itself were stored in the pixels; this one
    // requires the stored number to be 0, which follows later background changes.
    EXPECT_EQ(count(capture(), 0), kW * kH);
    closegraph();
}

}  // namespace
