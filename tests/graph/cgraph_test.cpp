// The graph view's layout: radius, circle and box centres, the drawables of
// the arcs for each kind, and graphs that a learner got wrong.
#include "dsview/graph/cgraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstline.h"
#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "dsview/platform/graphics.h"
#include "graphinfo_support.h"
#include "graphview_support.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::graphtest;
using platform::DrawOp;

namespace {

using Matrix = std::vector<std::vector<int>>;

Matrix zeros(int n) {
    return Matrix(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
}

// Centre of a vertex box as drawn.
Point boxCentre(const DsGraphNode& box) {
    const int top = box.GetMaxY() - box.GetHei();
    return Point{(box.GetStartX() + box.GetRight()) / 2, (top + box.GetMaxY()) / 2};
}

class CGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        WinView::leftMargin = 20;
        WinView::topMargin = 30;
        CGraph::GraphNodeDistance = 250;
        CGraph::UserDefinedRadius = 0;
        DsConfig::nodeMinLen = 30;
        DsConfig::lineClr = 1;
        DsConfig::textClr = 2;
    }
    void TearDown() override {
        if (platform::isRecording()) platform::stopRecording();
        closegraph();
    }

    // The first n drawables are the vertex boxes, in vertex order.
    static void expectBoxes(GraphView& view, int n) {
        const std::vector<const DsSrc*> all = view.drawables();
        ASSERT_GE(static_cast<int>(all.size()), n);
        for (int i = 0; i < n; ++i) {
            const auto* box = dynamic_cast<const DsGraphNode*>(all[static_cast<std::size_t>(i)]);
            ASSERT_NE(box, nullptr) << "drawable " << i << " is not a vertex box";
            EXPECT_EQ(boxCentre(*box), view.nodeCenters()[static_cast<std::size_t>(i)]) << "vertex " << i;
            EXPECT_STREQ(box->GetText().GetText(), std::to_string(vertexValue(i)).c_str()) << "vertex " << i;
            EXPECT_EQ(box->getArcLinkPoint(), view.linkPoints()[static_cast<std::size_t>(i)])
                << "vertex " << i;
        }
    }

    GraphSettingsGuard guard;
};

// ---- radius, circle, box centres ------------------------------------------

struct LayoutCase {
    const char* name;
    int n;
    int distance;
    int userRadius;
    int leftMargin;
    int topMargin;
    int radius;
    Point centre;
    std::vector<Point> centres;  // empty where only the radius is known
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTest : public CGraphTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheVerticesOnTheCircle) {
    const LayoutCase& c = GetParam();
    CGraph::GraphNodeDistance = c.distance;
    CGraph::UserDefinedRadius = c.userRadius;
    WinView::leftMargin = c.leftMargin;
    WinView::topMargin = c.topMargin;
    MatrixGraph g(DG, zeros(c.n));
    CGraphInfo_MGraph info(g.g);
    GraphView view(&info);

    EXPECT_EQ(view.radius(), c.radius);
    EXPECT_EQ(view.circleCenter(), c.centre);
    EXPECT_EQ(view.rectHei(), 12);
    ASSERT_EQ(static_cast<int>(view.nodeCenters().size()), c.n);
    if (!c.centres.empty()) {
        EXPECT_EQ(view.nodeCenters(), c.centres);
    }
    // Vertex 0 on top; every other within a pixel of the circle.
    EXPECT_EQ(view.nodeCenters()[0], (Point{c.centre.x, c.centre.y - c.radius}));
    for (const Point& p : view.nodeCenters()) {
        const double d = std::hypot(p.x - c.centre.x, p.y - c.centre.y);
        EXPECT_NEAR(d, c.radius, 1.5) << p;
    }
    EXPECT_EQ(static_cast<int>(view.drawables().size()), c.n) << "no arcs: the boxes only";
    expectBoxes(view, c.n);
}

std::vector<Point> allOn(int n, Point p) {
    return std::vector<Point>(static_cast<std::size_t>(n), p);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, LayoutTest,
    ::testing::Values(
        LayoutCase{"one", 1, 250, 0, 20, 30, 70, {110, 120}, {{110, 50}}},
        LayoutCase{"two", 2, 250, 0, 20, 30, 70, {110, 120}, {{110, 50}, {110, 190}}},
        LayoutCase{"three", 3, 250, 0, 20, 30, 144, {184, 194}, {{184, 50}, {59, 266}, {308, 265}}},
        LayoutCase{
            "four", 4, 250, 0, 20, 30, 125, {165, 175}, {{165, 50}, {40, 175}, {165, 300}, {290, 175}}},
        LayoutCase{"five", 5, 250, 0, 20, 30, 131, {171, 181}, {}},
        LayoutCase{"six",
                   6,
                   250,
                   0,
                   20,
                   30,
                   144,
                   {184, 194},
                   {{184, 50}, {59, 122}, {59, 266}, {184, 337}, {308, 265}, {308, 122}}},
        LayoutCase{"seven", 7, 250, 0, 20, 30, 159, {199, 209}, {}},
        LayoutCase{
            "eight",
            8,
            250,
            0,
            20,
            30,
            176,
            {216, 226},
            {{216, 50}, {91, 101}, {40, 226}, {91, 350}, {216, 402}, {340, 350}, {392, 226}, {340, 101}}},
        LayoutCase{"nine", 9, 250, 0, 20, 30, 194, {234, 244}, {}},
        LayoutCase{"ten", 10, 250, 0, 20, 30, 212, {252, 262}, {}},
        LayoutCase{"eleven", 11, 250, 0, 20, 30, 231, {271, 281}, {}},
        LayoutCase{"twelve", 12, 250, 0, 20, 30, 249, {289, 299}, {}},
        LayoutCase{"twenty", 20, 250, 0, 20, 30, 404, {444, 454}, {}},
        // The smallest radius raises a smaller computed one and leaves a larger one.
        LayoutCase{"fourWithRadius200",
                   4,
                   250,
                   200,
                   20,
                   30,
                   200,
                   {240, 250},
                   {{240, 50}, {40, 250}, {240, 450}, {440, 250}}},
        LayoutCase{"fourWithRadius100", 4, 250, 100, 20, 30, 125, {165, 175}, {}},
        LayoutCase{"twoWithRadius200", 2, 250, 200, 20, 30, 200, {240, 250}, {{240, 50}, {240, 450}}},
        // The odd distance is halved before the division: 251 gives 125.
        LayoutCase{"fourDistance251", 4, 251, 0, 20, 30, 125, {165, 175}, {}},
        LayoutCase{"distanceZero", 5, 0, 0, 20, 30, 0, {40, 50}, allOn(5, {40, 50})},
        LayoutCase{"distanceNegative", 3, -250, 0, 20, 30, 0, {40, 50}, allOn(3, {40, 50})},
        LayoutCase{
            "margins", 4, 250, 0, 50, 10, 125, {195, 155}, {{195, 30}, {70, 155}, {195, 280}, {320, 155}}}),
    CaseName{});

// ---- arcs -----------------------------------------------------------------

struct ArcCase {
    const char* name;
    GraphKind kind;
    Matrix matrix;
    std::vector<Arc> arcs;  // what the view must draw, in this order
    const std::type_info* type;
};
void PrintTo(const ArcCase& c, std::ostream* os) {
    *os << c.name;
}

class ArcTest : public CGraphTest, public ::testing::WithParamInterface<ArcCase> {};

const Matrix kDirected{{0, 5, 0}, {0, 0, -3}, {12, 0, 0}};
const Matrix kUndirected{{0, 5, 12}, {5, 0, -3}, {12, -3, 0}};
const std::vector<Arc> kDirectedArcs{{0, 1, 5}, {1, 2, -3}, {2, 0, 12}};
const std::vector<Arc> kUndirectedArcs{{0, 1, 5}, {0, 2, 12}, {1, 2, -3}};

TEST_P(ArcTest, OneDrawableAnArcAfterTheBoxes) {
    const ArcCase& c = GetParam();
    DsConfig::lineClr = RED;
    DsConfig::textClr = YELLOW;
    DsConfig::nodeMinLen = 40;
    MatrixGraph g(c.kind, c.matrix);
    CGraphInfo_MGraph info(g.g);
    GraphView view(&info);

    const std::vector<const DsSrc*> all = view.drawables();
    ASSERT_EQ(all.size(), 3 + c.arcs.size());
    expectBoxes(view, 3);
    EXPECT_EQ(dynamic_cast<const DsGraphNode&>(*all[0]).GetLen(), 40) << "width from the minimum length";
    // Where the arcs attach: bottom middle of the top box, the corners of the
    // lower two that face the centre (184, 194).
    EXPECT_EQ(view.linkPoints(), (std::vector<Point>{{184, 56}, {79, 260}, {288, 259}}));

    const bool network = c.kind == DN || c.kind == UDN;
    const bool directed = c.kind == DG || c.kind == DN;
    testsupport::enterGraphics();
    for (std::size_t k = 0; k < c.arcs.size(); ++k) {
        SCOPED_TRACE("arc " + std::to_string(k));
        const DsSrc& d = *all[3 + k];
        EXPECT_EQ(typeid(d), *c.type);
        const Point from = view.linkPoints()[static_cast<std::size_t>(c.arcs[k].first)];
        const Point to = view.linkPoints()[static_cast<std::size_t>(c.arcs[k].second)];
        const std::vector<DrawOp> ops = drawOps(d);

        const std::vector<DrawOp> lines = testsupport::opsNamed(ops, "line");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].args, (std::vector<int>{from.x, from.y, to.x, to.y}));
        EXPECT_EQ(lines[0].color, RED);

        const std::vector<DrawOp> heads = testsupport::opsNamed(ops, "fillpoly");
        ASSERT_EQ(heads.size(), directed ? 1u : 0u);
        if (directed) {
            EXPECT_EQ(heads[0].args[1], to.x) << "the head is at the second vertex";
            EXPECT_EQ(heads[0].args[2], to.y);
            EXPECT_EQ(heads[0].fillColor, RED);
        }

        const std::vector<DrawOp> labels = testsupport::opsNamed(ops, "outtextxy");
        ASSERT_EQ(labels.size(), network ? 1u : 0u);
        if (network) {
            const std::string weight = std::to_string(c.arcs[k].weight);
            EXPECT_EQ(labels[0].text, weight);
            const int len = static_cast<int>(weight.size());
            EXPECT_EQ(labels[0].args,
                      (std::vector<int>{(from.x + to.x) / 2 - len * 8 / 2, (from.y + to.y) / 2 - 4}));
            EXPECT_EQ(labels[0].color, YELLOW);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArcTest,
                         ::testing::Values(ArcCase{"DG", DG, kDirected, kDirectedArcs, &typeid(DsArrow)},
                                           ArcCase{"DN", DN, kDirected, kDirectedArcs, &typeid(DsTextArrow)},
                                           ArcCase{"UDG", UDG, kUndirected, kUndirectedArcs, &typeid(DsLine)},
                                           ArcCase{"UDN", UDN, kUndirected, kUndirectedArcs,
                                                   &typeid(DsTextLine)}),
                         CaseName{});

// Arcs both ways between two vertices lie on one segment, heads at both
// ends, and both weights sit on the same middle point.
TEST_F(CGraphTest, OppositeArcsOfADirectedNetworkShareTheirSegment) {
    MatrixGraph g(DN, Matrix{{0, 5}, {7, 0}});
    CGraphInfo_MGraph info(g.g);
    GraphView view(&info);
    const std::vector<const DsSrc*> all = view.drawables();
    ASSERT_EQ(all.size(), 4u);
    const auto* there = dynamic_cast<const DsTextArrow*>(all[2]);
    const auto* back = dynamic_cast<const DsTextArrow*>(all[3]);
    ASSERT_NE(there, nullptr);
    ASSERT_NE(back, nullptr);

    const Point top = view.linkPoints()[0];
    const Point bottom = view.linkPoints()[1];
    EXPECT_EQ(top, (Point{110, 56}));
    EXPECT_EQ(bottom, (Point{110, 184}));
    EXPECT_EQ(there->GetStartX(), top.x);
    EXPECT_EQ(there->GetArrow().GetEndY(), bottom.y);
    EXPECT_EQ(back->GetArrow().GetEndY(), top.y);
    EXPECT_STREQ(there->GetWeight().GetText(), "5");
    EXPECT_STREQ(back->GetWeight().GetText(), "7");

    testsupport::enterGraphics();
    const std::vector<DrawOp> a = testsupport::opsNamed(drawOps(*there), "outtextxy");
    const std::vector<DrawOp> b = testsupport::opsNamed(drawOps(*back), "outtextxy");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].args, b[0].args);
    EXPECT_EQ(a[0].args, (std::vector<int>{106, 116}));
}

// Graphs whose arcs are not drawn: the boxes alone.
struct BoxesOnlyCase {
    const char* name;
    GraphKind kind;
    int arcnum;
};
void PrintTo(const BoxesOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxesOnlyTest : public CGraphTest, public ::testing::WithParamInterface<BoxesOnlyCase> {};

TEST_P(BoxesOnlyTest, DrawsTheBoxesOnly) {
    const BoxesOnlyCase& c = GetParam();
    MatrixGraph g(c.kind, kUndirected, c.arcnum);
    CGraphInfo_MGraph info(g.g);
    GraphView view(&info);
    EXPECT_EQ(view.drawables().size(), 3u);
    expectBoxes(view, 3);
}

INSTANTIATE_TEST_SUITE_P(Graphs, BoxesOnlyTest,
                         ::testing::Values(BoxesOnlyCase{"arcCountZero", UDN, 0},
                                           BoxesOnlyCase{"kindFour", static_cast<GraphKind>(4), 6},
                                           BoxesOnlyCase{"kindMinusOne", static_cast<GraphKind>(-1), 6}),
                         CaseName{});

// ---- a learner's broken graph ---------------------------------------------

// A directed graph of 5 vertices whose chains hold three arcs to vertices
// that do not exist, among good ones.
TEST_F(CGraphTest, ArcsToMissingVerticesAreSkippedAndReportedOnce) {
    ListGraph g(DG, Chains{{{7, 1}, {1, 2}}, {{2, 3}}, {{-1, 4}, {3, 5}}, {}, {{7, 6}}});
    CGraphInfo_ALGraph info(g.g);

    testing::internal::CaptureStderr();
    {
        GraphView view(&info);
        const std::vector<const DsSrc*> all = view.drawables();
        ASSERT_EQ(all.size(), 5u + 3u);
        expectBoxes(view, 5);
        const std::vector<Point>& link = view.linkPoints();
        const std::vector<std::vector<int>> expected{{link[0].x, link[0].y, link[1].x, link[1].y},
                                                     {link[1].x, link[1].y, link[2].x, link[2].y},
                                                     {link[2].x, link[2].y, link[3].x, link[3].y}};
        testsupport::enterGraphics();
        for (std::size_t k = 0; k < 3; ++k) {
            const DsSrc& arc = *all[5 + k];
            EXPECT_EQ(typeid(arc), typeid(DsArrow));
            const std::vector<DrawOp> lines = testsupport::opsNamed(drawOps(arc), "line");
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].args, expected[k]) << "arc " << k;
        }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "dsview: arc (0, 7) skipped: vertex 7 does not exist (the graph has 5 vertices)\n"
              "dsview: arc (2, -1) skipped: vertex -1 does not exist (the graph has 5 vertices)\n"
              "dsview: arc (4, 7) skipped: vertex 7 does not exist (the graph has 5 vertices)\n");

    // Views that share what was reported (the rebuilds of one display call)
    // say nothing more.
    SkippedArcs skipped;
    testing::internal::CaptureStderr();
    { GraphView first(&info, &skipped); }
    { GraphView rebuilt(&info, &skipped); }
    const std::string twice = testing::internal::GetCapturedStderr();
    EXPECT_EQ(twice,
              "dsview: arc (0, 7) skipped: vertex 7 does not exist (the graph has 5 vertices)\n"
              "dsview: arc (2, -1) skipped: vertex -1 does not exist (the graph has 5 vertices)\n"
              "dsview: arc (4, 7) skipped: vertex 7 does not exist (the graph has 5 vertices)\n");
}

// The tail of an orthogonal-list arc is the end that can be wrong there.
TEST_F(CGraphTest, ArcFromAMissingVertexIsSkipped) {
    OrthogonalGraph g(DN, InChains{{{9, 4}}, {{0, 5}}});
    CGraphInfo_OLGraph info(g.g);
    testing::internal::CaptureStderr();
    GraphView view(&info);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dsview: arc (9, 0) skipped: vertex 9 does not exist (the graph has 2 vertices)\n");
    const std::vector<const DsSrc*> all = view.drawables();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_STREQ(dynamic_cast<const DsTextArrow&>(*all[2]).GetWeight().GetText(), "5");
}

// A negative vertex count is no vertex: nothing is laid out, nothing read.
TEST_F(CGraphTest, NegativeVertexCountLaysNothingOut) {
    ALGraph g{nullptr, -3, 2, DG};
    CGraphInfo_ALGraph info(g);
    GraphView view(&info);
    EXPECT_EQ(view.radius(), 70);
    EXPECT_TRUE(view.nodeCenters().empty());
    EXPECT_TRUE(view.linkPoints().empty());
    EXPECT_TRUE(view.drawables().empty());
}

// Settings far beyond a screen give a huge circle, not an overflow.
TEST_F(CGraphTest, HugeSettingsStayInRange) {
    CGraph::GraphNodeDistance = 2000000000;
    MatrixGraph g(UDG, Matrix{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}});
    CGraphInfo_MGraph info(g.g);
    GraphView view(&info);
    EXPECT_EQ(view.radius(), 100000000);
    EXPECT_EQ(view.circleCenter(), (Point{100000040, 100000050}));
    EXPECT_EQ(view.drawables().size(), 6u);
}

}  // namespace
