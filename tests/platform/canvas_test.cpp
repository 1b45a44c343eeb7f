// Drawing into an off-screen canvas: wherever the canvas and the screen both
// reach, the same pixels as on the screen; the screen itself and the pen
// are left as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dsview/platform/canvas.h"
#include "dsview/platform/graphics.h"
#include "platform/screen_reference.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::screentest;

namespace {

// Every operation, in a picture of width x height drawn at displacement
// (dx, dy): shapes across all four edges of the picture, along its last
// row and column, far away, and texts cut by the edges.
void scene(int width, int height, int dx, int dy) {
    const int r = width - 1, b = height - 1;
    setcolor(LIGHTRED);
    line(-40 - dx, 7 - dy, r + 60 - dx, b - 3 - dy);  // shallow, across the whole picture
    setcolor(YELLOW);
    line(5 - dx, -30 - dy, r / 3 - dx, b + 40 - dy);  // steep
    setcolor(CYAN);
    line(r - dx, -5 - dy, r - dx, b + 5 - dy);  // the last column
    line(-5 - dx, b - dy, r + 5 - dx, b - dy);  // the last row
    setcolor(MAGENTA);
    line(-1000000 - dx, -999000 - dy, 1000000 - dx, 1001000 - dy);  // from far away
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(BLUE);
    bar(r - 20 - dx, b / 2 - dy, r + 20 - dx, b / 2 + 30 - dy);
    bar3d(-10 - dx, b - 15 - dy, 30 - dx, b + 15 - dy, 6, 1);
    rectangle(r / 2 - 25 - dx, -12 - dy, r / 2 + 25 - dx, 12 - dy);
    setfillstyle(SOLID_FILL, BROWN);
    const int arrow[] = {r - 4 - dx, 20 - dy, r + 8 - dx, 26 - dy, r - 4 - dx, 32 - dy};
    fillpoly(3, arrow);
    // More than 16 corners: a star around the middle.
    int star[40];
    const int cx = r / 2 - dx, cy = b / 2 - dy;
    const int radius[] = {90, 35};
    const int unit[20][2] = {{0, -10}, {3, -8},  {6, -8},  {6, -3},  {10, 0},  {6, 3},  {6, 8},
                             {3, 8},   {0, 10},  {-3, 8},  {-6, 8},  {-6, 3},  {-10, 0}, {-6, -3},
                             {-6, -8}, {-3, -8}, {-1, -9}, {1, -9},  {2, -9},  {-2, -9}};
    for (int i = 0; i < 20; ++i) {
        star[2 * i] = cx + unit[i][0] * radius[i % 2] / 10;
        star[2 * i + 1] = cy + unit[i][1] * radius[i % 2] / 10;
    }
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    fillpoly(20, star);
    setcolor(WHITE);
    outtextxy(-13 - dx, 40 - dy, "cut at the left");
    outtextxy(r - 30 - dx, 60 - dy, "and the right");
    outtextxy(20 - dx, -4 - dy, "top");
    outtextxy(20 - dx, b - 3 - dy, "bottom");
    moveto(r / 4 - dx, b / 4 - dy);
    setcolor(LIGHTGREEN);
    outtext("moved ");
    outtext("on");
}

struct CanvasCase {
    const char* name;
    int width;
    int height;
};

class CanvasMatchesScreen : public ::testing::TestWithParam<CanvasCase> {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }
};

// The scene drawn once into the canvas must equal the scene drawn on the
// screen with the displacement of each tile: screens that overlap, cover the
// canvas and hang over its edges.
TEST_P(CanvasMatchesScreen, InEveryTile) {
    const CanvasCase& c = GetParam();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height, 0);
    {
        platform::CanvasTarget into(platform::Canvas{pixels.data(), c.width, c.height});
        scene(c.width, c.height, 0, 0);
    }
    int inked = 0;
    for (std::uint8_t p : pixels) inked += p != 0;
    ASSERT_GT(inked, 0);
    // The last column and row are reached.
    EXPECT_NE(pixels[static_cast<std::size_t>(c.height / 2) * c.width + c.width - 1], 0);
    EXPECT_NE(pixels[static_cast<std::size_t>(c.height - 1) * c.width + c.width / 2], 0);

    int tiles = 0;
    for (int oy = -200; oy < c.height; oy += 300) {
        for (int ox = -300; ox < c.width; ox += 450) {
            clearviewport();
            scene(c.width, c.height, ox, oy);
            ++tiles;
            int differ = 0;
            std::string first;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    const long long px = static_cast<long long>(ox) + x, py = static_cast<long long>(oy) + y;
                    if (px < 0 || py < 0 || px >= c.width || py >= c.height) continue;
                    const int want = platform::framebuffer().index(x, y);
                    const int got = pixels[static_cast<std::size_t>(py) * c.width + px];
                    if (want == got) continue;
                    if (differ++ == 0)
                        first = "(" + std::to_string(px) + "," + std::to_string(py) + ") screen " +
                                std::to_string(want) + " canvas " + std::to_string(got);
                }
            }
            EXPECT_EQ(differ, 0) << "tile at (" << ox << ", " << oy << "): first " << first;
        }
    }
    EXPECT_GT(tiles, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasMatchesScreen,
                         ::testing::Values(CanvasCase{"wider_and_taller", 1013, 733},
                                           CanvasCase{"screen_size", 640, 480},
                                           CanvasCase{"one_column", 1, 1500},
                                           CanvasCase{"two_rows", 2000, 2}),
                         [](const ::testing::TestParamInfo<CanvasCase>& p) { return p.param.name; });

class CanvasTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }
};

TEST_F(CanvasTargetTest, ScreenAndPenAreLeftAsTheyWere) {
    setcolor(RED);
    line(0, 100, 639, 100);
    setcolor(GREEN);
    setfillstyle(SOLID_FILL, MAGENTA);
    moveto(33, 44);
    const Screen before = capture();

    std::vector<std::uint8_t> pixels(200 * 100, 7);
    {
        platform::CanvasTarget into(platform::Canvas{pixels.data(), 200, 100});
        clearviewport();  // clears the canvas, not the screen
        EXPECT_EQ(getx(), 0);
        line(0, 10, 199, 10);  // in the pen's colour as it came in
        bar(0, 20, 9, 29);     // and its fill
        setcolor(BLUE);
        setfillstyle(EMPTY_FILL, YELLOW);
        moveto(150, 80);
        outtext("abc");
        // The screen's size, not the canvas's.
        EXPECT_EQ(getmaxx(), 639);
        EXPECT_EQ(getmaxy(), 479);
    }
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[10 * 200 + 150], GREEN);
    EXPECT_EQ(pixels[25 * 200 + 5], MAGENTA);
    int blue = 0;
    for (std::uint8_t p : pixels) blue += p == BLUE;
    EXPECT_GT(blue, 0) << "the text went into the canvas";

    EXPECT_EQ(diff(before, capture()), "");
    EXPECT_EQ(getcolor(), GREEN);
    EXPECT_EQ(getx(), 33);
    EXPECT_EQ(gety(), 44);
    bar(0, 0, 9, 9);
    EXPECT_EQ(testsupport::shownAt(5, 5), MAGENTA);
}

TEST_F(CanvasTargetTest, NestedScopesGoBackOneAtATime) {
    std::vector<std::uint8_t> outer(50 * 50, 0), inner(30 * 30, 0);
    setcolor(WHITE);
    {
        platform::CanvasTarget a(platform::Canvas{outer.data(), 50, 50});
        {
            platform::CanvasTarget b(platform::Canvas{inner.data(), 30, 30});
            line(0, 1, 29, 1);
        }
        line(0, 2, 49, 2);
    }
    line(0, 3, 639, 3);
    EXPECT_EQ(inner[1 * 30 + 5], WHITE);
    EXPECT_EQ(inner[2 * 30 + 5], 0);
    EXPECT_EQ(outer[2 * 50 + 5], WHITE);
    EXPECT_EQ(outer[1 * 50 + 5], 0);
    EXPECT_EQ(outer[3 * 50 + 5], 0);
    EXPECT_EQ(testsupport::shownAt(5, 3), WHITE);
    EXPECT_EQ(testsupport::shownAt(5, 1), BLACK);
    EXPECT_EQ(testsupport::shownAt(5, 2), BLACK);
}

}  // namespace
