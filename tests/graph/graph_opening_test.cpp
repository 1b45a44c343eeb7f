// The first screen of a graph: its whole circle when the circle fits the
// screen, else vertex 0, centred across.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/platform/graphics.h"
#include "graphinfo_support.h"
#include "graphview_support.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

// A ring of n vertices, each joined to the next.
MatrixGraph ring(int n) {
    std::vector<std::vector<int>> m(static_cast<std::size_t>(n),
                                    std::vector<int>(static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        m[i][(i + 1) % n] = m[(i + 1) % n][i] = 1;
    return MatrixGraph(UDG, m);
}

class OpenedGraph : public CGraph {
public:
    using CGraph::CGraph;
    Point disp() const { return m_Disp; }
    const std::vector<Point>& centres() const { return NodeCenter; }
};

class GraphOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        WinView::leftMargin = 20;
        WinView::topMargin = 30;
        CGraph::GraphNodeDistance = 250;
        CGraph::UserDefinedRadius = 0;
        DsConfig::nodeMinLen = 30;
    }
    GraphSettingsGuard guard;
};

int shownAt(const platform::RgbImage& image, int x, int y) {
    return testsupport::paletteIndexOf(image.at(x, y));
}

// 36 vertices on a circle of radius 720: the first screen is centred on
// vertex 0 at the top, with its neighbours 1 and 35 to either side.
TEST_F(GraphOpeningTest, ThirtySixVerticesOpenAtVertexZero) {
    MatrixGraph g = ring(36);
    CGraphInfo_MGraph info(g.g);
    OpenedGraph view(&info);
    testsupport::useHeadless("Esc");
    ASSERT_EQ(view.Show(), 0);
    const Point v0 = view.centres()[0];
    EXPECT_EQ(v0.x - view.disp().x, 320);
    EXPECT_EQ(view.disp().y, 0);

    // The picture a learner sees, through the entry point.
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("Esc", dir);
    showGraph(g.g);
    const platform::RgbImage first = testsupport::loadPng(dir + "/0001.png");
    // Vertex 0's box (12 pixels high around y 50) in the middle, its label
    // "100" in it; the boxes of vertices 1 and 35 on the screen as well.
    EXPECT_EQ(shownAt(first, 320, 44), BLUE);
    EXPECT_EQ(shownAt(first, 320, 56), BLUE);
    int label = 0;
    for (int y = 46; y <= 54; ++y)
        for (int x = 305; x <= 335; ++x)
            label += shownAt(first, x, y) == GREEN;
    EXPECT_GT(label, 10);
    for (int v : {1, 35}) {
        const Point c = view.centres()[static_cast<std::size_t>(v)];
        const int x = c.x - view.disp().x;
        ASSERT_TRUE(x > 20 && x < 620) << "vertex " << v << " at " << x;
        EXPECT_EQ(shownAt(first, x, c.y - 6), BLUE) << "vertex " << v;
    }
}

// Circles that fit are shown whole: where they stand, or shifted up just
// enough that the lowest box clears the hint bar.
TEST_F(GraphOpeningTest, ACircleThatFitsIsShownWhole) {
    struct Case {
        const char* name;
        int vertices;
        int distance;
        Point opening;
    };
    const Case cases[] = {
        {"8 vertices, as they always stood", 8, 250, {0, 0}},
        // Vertex 5 of 10 hangs at y 474, its box to 480: 16 rows lower than
        // the last row above the bar.
        {"10 vertices, the lowest box under the bar before", 10, 250, {0, 16}},
        {"36 vertices close together", 36, 60, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGraph::GraphNodeDistance = c.distance;
        MatrixGraph g = ring(c.vertices);
        CGraphInfo_MGraph info(g.g);
        OpenedGraph view(&info);
        testsupport::useHeadless("Esc");
        ASSERT_EQ(view.Show(), 0);
        EXPECT_EQ(view.disp().x, c.opening.x);
        EXPECT_EQ(view.disp().y, c.opening.y);
        for (const Point& p : view.centres()) {
            EXPECT_GE(p.y - 6 - view.disp().y, 0);
            EXPECT_LE(p.y + 6 - view.disp().y, 464);
            EXPECT_GE(p.x - 15 - view.disp().x, 0);
            EXPECT_LE(p.x + 15 - view.disp().x, 639);
        }
    }
}

}  // namespace
