// A coarse canvas (an overview's): every cell is ink exactly when a pixel
// of the same drawing on a full-size canvas falls in it, for every
// operation, at several scales and origins, with shapes cut by the edges
// and far away; a bar in the background colour clears only whole cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dsview/platform/canvas.h"
#include "dsview/platform/graphics.h"
#include "support/test_support.h"

using namespace dsview;

namespace {

constexpr int kCellsX = 40;
constexpr int kCellsY = 30;

struct Grid {
    int scale, originX, originY;
};

const Grid kGrids[] = {{1, 3, -2}, {2, 0, 0}, {3, 5, 7}, {8, -4, 10}, {13, 2, 2}, {40, 20, 15}};

// A drawing at displacement (dx, dy), as a view draws with its offset.
using Drawing = std::function<void(int dx, int dy)>;

// The drawing on the coarse canvas, and on a full-size canvas of the cells'
// pixels pooled into cells: the colour of the last pixel drawn in each cell
// (0 where none was).
struct Both {
    std::vector<std::uint8_t> coarse;
    std::vector<std::uint8_t> pooled;
};

Both drawBoth(const Grid& g, const Drawing& draw, std::uint8_t paper = 0) {
    const int k = g.scale;
    const int width = kCellsX * k, height = kCellsY * k;
    std::vector<std::uint8_t> full(static_cast<std::size_t>(width) * height, 0);
    {
        // Cell (0, 0) of the coarse canvas holds the drawing's pixels from
        // (-originX·k, -originY·k) on.
        platform::CanvasTarget into(platform::Canvas{full.data(), width, height});
        draw(-g.originX * k, -g.originY * k);
    }
    Both out;
    out.coarse.assign(kCellsX * kCellsY, 0);
    {
        platform::Canvas cv{out.coarse.data(), kCellsX, kCellsY};
        cv.scale = k;
        cv.originX = g.originX;
        cv.originY = g.originY;
        cv.paper = paper;
        platform::CanvasTarget into(cv);
        draw(0, 0);
    }
    out.pooled.assign(kCellsX * kCellsY, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (full[y * width + x] != 0) out.pooled[(y / k) * kCellsX + x / k] = full[y * width + x];
    return out;
}

std::string cellsText(const std::vector<std::uint8_t>& cells) {
    std::string s;
    for (int y = 0; y < kCellsY; ++y) {
        for (int x = 0; x < kCellsX; ++x)
            s += cells[y * kCellsX + x] ? '#' : '.';
        s += '\n';
    }
    return s;
}

void expectSameInk(const Grid& g, const Drawing& draw, const char* what) {
    const Both both = drawBoth(g, draw);
    std::vector<std::uint8_t> a = both.coarse, b = both.pooled;
    for (auto& c : a)
        c = c != 0;
    for (auto& c : b)
        c = c != 0;
    EXPECT_EQ(cellsText(a), cellsText(b)) << what << " at scale " << g.scale << ", origin " << g.originX
                                          << "," << g.originY << "\n(coarse first, pooled second)";
}

class CoarseCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }
};

// One operation of each kind, cut by the edges or not, each in one colour:
// the coarse cells have the pooled cells' colours too.
TEST_F(CoarseCanvasTest, EachOperationMarksTheCellsItsPixelsFallIn) {
    struct Shape {
        const char* name;
        Drawing draw;
    };
    // In drawing coordinates of a 40 x 30 cell grid at scale k, set below.
    int k = 1;
    const std::vector<Shape> shapes = {
        {"row", [&](int dx, int dy) { line(-5 * k - dx, 3 * k + 1 - dy, 30 * k + 2 - dx, 3 * k + 1 - dy); }},
        {"column", [&](int dx, int dy) { line(7 * k - 1 - dx, 40 * k - dy, 7 * k - 1 - dx, 2 - dy); }},
        {"shallow", [&](int dx, int dy) { line(1 - dx, 2 - dy, 37 * k + 5 - dx, 9 * k + 3 - dy); }},
        {"steep", [&](int dx, int dy) { line(30 * k - dx, -7 * k - dy, 22 * k + 1 - dx, 33 * k - dy); }},
        {"diagonal", [&](int dx, int dy) { line(-dx, -dy, 29 * k - dx, 29 * k - dy); }},
        {"from far away",
         [&](int dx, int dy) {
             line(-1000000 - dx, -1000000 + 3 * k - dy, 1000000 - dx, 1000000 + 3 * k - dy);
         }},
        {"rectangle",
         [&](int dx, int dy) { rectangle(4 * k + 2 - dx, 5 * k + 1 - dy, 15 * k + 3 - dx, 12 * k - dy); }},
        {"bar", [&](int dx, int dy) { bar(-3 - dx, 20 * k + 1 - dy, 9 * k - 2 - dx, 31 * k - dy); }},
        {"bar3d",
         [&](int dx, int dy) {
             bar3d(20 * k + 3 - dx, 15 * k - dy, 33 * k + 1 - dx, 25 * k + 2 - dy, 3, 1);
         }},
        {"arrow head",
         [&](int dx, int dy) {
             const int p[] = {10 * k - dx, 10 * k - dy,     10 * k + 12 - dx, 10 * k + 4 - dy,
                              10 * k - dx, 10 * k + 9 - dy, 10 * k + 3 - dx,  10 * k + 4 - dy};
             fillpoly(4, p);
         }},
        {"large triangle",
         [&](int dx, int dy) {
             const int p[] = {-10 * k - dx,    2 * k - dy,  45 * k - dx,
                              14 * k + 1 - dy, 12 * k - dx, 35 * k - dy};
             fillpoly(3, p);
         }},
        {"text",
         [&](int dx, int dy) { outtextxy(-9 - dx, 2 * k + 3 - dy, "Ag 07 wide text cut by the edge"); }},
    };
    for (const Grid& g : kGrids) {
        k = g.scale;
        for (const Shape& shape : shapes) {
            const Drawing single = [&](int dx, int dy) {
                setcolor(BLUE);
                setfillstyle(SOLID_FILL, BLUE);
                // The shapes are placed for cell (0, 0) at (0, 0).
                shape.draw(dx + g.originX * k, dy + g.originY * k);
            };
            const Both both = drawBoth(g, single);
            EXPECT_EQ(cellsText(both.coarse), cellsText(both.pooled))
                << shape.name << " at scale " << g.scale << " (coarse first, pooled second)";
            EXPECT_EQ(both.coarse, both.pooled) << shape.name << ": colours";
            int ink = 0;
            for (std::uint8_t c : both.pooled)
                ink += c != 0;
            EXPECT_GT(ink, 0) << shape.name << " draws nothing on the grid at scale " << g.scale;
        }
    }
}

// Many random shapes in several colours over a range three times the grid,
// so that most are cut by an edge.
TEST_F(CoarseCanvasTest, RandomDrawingsHaveTheInkOfTheFullSizeOne) {
    for (const Grid& g : kGrids) {
        const int k = g.scale;
        std::mt19937 rng(1234u + static_cast<unsigned>(k));
        const auto coord = [&](int cells) {
            return std::uniform_int_distribution<int>(-cells * k, 2 * cells * k)(rng);
        };
        struct Op {
            int kind, colour, a, b, c, d, e, f;
        };
        std::vector<Op> ops;
        for (int i = 0; i < 120; ++i)
            ops.push_back(Op{static_cast<int>(rng() % 5), 1 + static_cast<int>(rng() % 14), coord(kCellsX),
                             coord(kCellsY), coord(kCellsX), coord(kCellsY), coord(kCellsX), coord(kCellsY)});
        const Drawing scene = [&](int dx, int dy) {
            for (const Op& op : ops) {
                setcolor(op.colour);
                setfillstyle(SOLID_FILL, 15 - op.colour);
                switch (op.kind) {
                    case 0:
                        line(op.a - dx, op.b - dy, op.c - dx, op.d - dy);
                        break;
                    case 1: {
                        // Small boxes, as lists and trees are made of.
                        bar3d(op.a - dx, op.b - dy, op.a + 3 * k - dx, op.b + 2 * k - dy, 2, 0);
                        break;
                    }
                    case 2: {
                        const int p[] = {op.a - dx, op.b - dy, op.c - dx, op.d - dy, op.e - dx, op.f - dy};
                        fillpoly(3, p);
                        break;
                    }
                    case 3:
                        outtextxy(op.a - dx, op.b - dy, "12 x");
                        break;
                    default:
                        rectangle(op.a - dx, op.b - dy, op.c - dx, op.d - dy);
                        break;
                }
            }
        };
        expectSameInk(g, scene, "random scene");
    }
}

// White on a white background: a line keeps its cells where a white box
// covers only part of them, as the full-size picture still shows the line
// there; a cell the box covers whole is white in both.
TEST_F(CoarseCanvasTest, BackgroundFillsClearOnlyWholeCells) {
    const Grid g{4, 0, 0};
    const Drawing drawing = [](int dx, int dy) {
        setcolor(BLUE);
        line(0 - dx, 5 - dy, 39 - dx, 5 - dy);  // cells (0..9, 1)
        setfillstyle(SOLID_FILL, WHITE);
        bar(2 - dx, 4 - dy, 21 - dx, 11 - dy);  // whole cells only for x 4..19, y 4..7
    };
    const Both both = drawBoth(g, drawing, WHITE);
    std::string row;
    for (int x = 0; x < 10; ++x)
        row += static_cast<char>('0' +
                                 (both.coarse[1 * kCellsX + x] == WHITE ? 0 : both.coarse[1 * kCellsX + x]));
    // Cells 1 to 4 lie wholly in the box (x 4..19); the others keep the line.
    EXPECT_EQ(row, "1000011111");
    // A background line or text marks nothing at all.
    const Drawing faint = [](int dx, int dy) {
        setcolor(WHITE);
        line(0 - dx, 0 - dy, 100 - dx, 90 - dy);
        outtextxy(10 - dx, 10 - dy, "white");
        setcolor(BLACK);
        line(0 - dx, 90 - dy, 100 - dx, 0 - dy);
    };
    const Both none = drawBoth(g, faint, WHITE);
    for (std::uint8_t c : none.coarse)
        ASSERT_EQ(c, 0);
}

}  // namespace
