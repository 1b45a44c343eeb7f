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

#include <algorithm>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsloop.h"
#include "dsview/draw/dspatch.h"
#include "dsview/draw/dstline.h"
#include "dsview/graph/recordaccess.h"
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

// Lines, arrows and loops among the drawables.
int arcDrawables(GraphView& view) {
    int count = 0;
    for (const DsSrc* d : view.drawables())
        count += dynamic_cast<const DsLine*>(d) != nullptr || dynamic_cast<const DsArrow*>(d) != nullptr ||
                 dynamic_cast<const DsLoop*>(d) != nullptr;
    return count;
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

    // Vertex i's box: where the layout put it, with its label, on a patch
    // of the background that comes just before it.
    static void expectBoxes(GraphView& view, int n) {
        const std::vector<const DsSrc*> all = view.drawables();
        EXPECT_EQ(view.VertexBox(n), nullptr);
        for (int i = 0; i < n; ++i) {
            const DsGraphNode* box = view.VertexBox(i);
            ASSERT_NE(box, nullptr) << "vertex " << i << " has no box";
            const auto at = std::find(all.begin(), all.end(), box);
            ASSERT_NE(at, all.end());
            ASSERT_NE(at, all.begin());
            const auto* patch = dynamic_cast<const DsPatch*>(*(at - 1));
            ASSERT_NE(patch, nullptr) << "vertex " << i << " has no patch under it";
            const Rect inside = patch->GetBounds();
            EXPECT_EQ(inside.left, box->GetStartX() + 1);
            EXPECT_EQ(inside.right, box->GetRight() - 1);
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
    EXPECT_EQ(arcDrawables(view), 0) << "no arcs: the boxes only";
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

// Each arc a line or arrow between the attach points, under the boxes; each
// weight centred on its line's middle, over everything, on a patch.
TEST_P(ArcTest, OneLineAnArcAndTheWeightsOnTop) {
    const ArcCase& c = GetParam();
    DsConfig::lineClr = RED;
    DsConfig::textClr = YELLOW;
    DsConfig::nodeMinLen = 40;
    MatrixGraph g(c.kind, c.matrix);
    const GraphModel model = readGraph(g.g);
    GraphView view(model);

    const std::vector<const DsSrc*> all = view.drawables();
    expectBoxes(view, 3);
    EXPECT_EQ(view.VertexBox(0)->GetLen(), 40) << "width from the minimum length";
    // Where the arcs attach: bottom middle of the top box, the corners of the
    // lower two that face the centre (184, 194).
    EXPECT_EQ(view.linkPoints(), (std::vector<Point>{{184, 56}, {79, 260}, {288, 259}}));
    EXPECT_EQ(arcDrawables(view), static_cast<int>(c.arcs.size()));

    const bool network = c.kind == DN || c.kind == UDN;
    const bool directed = c.kind == DG || c.kind == DN;
    const auto firstBox = std::find(all.begin(), all.end(), view.VertexBox(0));
    testsupport::enterGraphics();
    for (std::size_t k = 0; k < c.arcs.size(); ++k) {
        SCOPED_TRACE("arc " + std::to_string(k));
        const DsSrc* line = view.ArcLine(static_cast<int>(k));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(typeid(*line), *c.type);
        EXPECT_LT(std::find(all.begin(), all.end(), line), firstBox) << "drawn before the boxes";
        const Point from = view.linkPoints()[static_cast<std::size_t>(c.arcs[k].first)];
        const Point to = view.linkPoints()[static_cast<std::size_t>(c.arcs[k].second)];
        const std::vector<DrawOp> ops = drawOps(*line);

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

        const DsText* weight = view.ArcWeight(static_cast<int>(k));
        ASSERT_EQ(weight != nullptr, network);
        if (!network) continue;
        EXPECT_STREQ(weight->GetText(), std::to_string(c.arcs[k].weight).c_str());
        const std::vector<DrawOp> labels = testsupport::opsNamed(drawOps(*weight), "outtextxy");
        ASSERT_EQ(labels.size(), 1u);
        const int len = static_cast<int>(labels[0].text.size());
        EXPECT_EQ(labels[0].args, (std::vector<int>{(from.x + to.x) / 2 - len * 8 / 2, (from.y + to.y) / 2 - 4}));
        EXPECT_EQ(labels[0].color, YELLOW);
        const auto at = std::find(all.begin(), all.end(), weight);
        EXPECT_GT(at, std::find(all.begin(), all.end(), view.VertexBox(2))) << "drawn after every box";
        const auto* patch = dynamic_cast<const DsPatch*>(*(at - 1));
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(patch->GetBounds().left, labels[0].args[0] - 1);
        EXPECT_EQ(patch->GetBounds().right, labels[0].args[0] + len * 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArcTest,
                         ::testing::Values(ArcCase{"DG", DG, kDirected, kDirectedArcs, &typeid(DsArrow)},
                                           ArcCase{"DN", DN, kDirected, kDirectedArcs, &typeid(DsArrow)},
                                           ArcCase{"UDG", UDG, kUndirected, kUndirectedArcs, &typeid(DsLine)},
                                           ArcCase{"UDN", UDN, kUndirected, kUndirectedArcs, &typeid(DsLine)}),
                         CaseName{});

// A line through a weight or a box does not show inside it.
TEST_F(CGraphTest, NoLineRunsThroughALabel) {
    MatrixGraph g(UDN, Matrix{{0, 7}, {7, 0}});
    const GraphModel model = readGraph(g.g);
    GraphView view(model);
    const DsText* seven = view.ArcWeight(0);
    ASSERT_NE(seven, nullptr);
    testsupport::enterGraphics();
    setbkcolor(WHITE);
    clearviewport();
    // A line of the line colour straight through the label's cells, as an
    // earlier arc would run, then the picture.
    const Rect cells = seven->GetBounds();
    setcolor(DsConfig::lineClr);
    line(cells.left - 20, cells.top + 3, cells.right + 20, cells.top + 3);
    for (const DsSrc* d : view.drawables())
        d->Draw(0, 0);
    for (int x = cells.left - 1; x < cells.left + 8; ++x)
        EXPECT_NE(testsupport::shownAt(x, cells.top + 3), DsConfig::lineClr) << "x " << x;
    EXPECT_EQ(testsupport::shownAt(cells.left - 5, cells.top + 3), DsConfig::lineClr) << "the line goes on outside";
}

// Arcs both ways between two vertices are drawn 6 pixels apart, each weight
// beside its own arrow, so that both can be read.
TEST_F(CGraphTest, OppositeArcsAreDrawnApart) {
    MatrixGraph g(DN, Matrix{{0, 5}, {7, 0}});
    const GraphModel model = readGraph(g.g);
    GraphView view(model);
    const auto* there = dynamic_cast<const DsArrow*>(view.ArcLine(0));
    const auto* back = dynamic_cast<const DsArrow*>(view.ArcLine(1));
    ASSERT_NE(there, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(view.linkPoints()[0], (Point{110, 56}));
    EXPECT_EQ(view.linkPoints()[1], (Point{110, 184}));
    // The arrow down goes 3 pixels to one side, the one back to the other.
    EXPECT_EQ(there->GetStartX(), 113);
    EXPECT_EQ(there->GetEndX(), 113);
    EXPECT_EQ(there->GetEndY(), 184);
    EXPECT_EQ(back->GetStartX(), 107);
    EXPECT_EQ(back->GetEndX(), 107);
    EXPECT_EQ(back->GetEndY(), 56);

    const DsText* five = view.ArcWeight(0);
    const DsText* seven = view.ArcWeight(1);
    ASSERT_NE(five, nullptr);
    ASSERT_NE(seven, nullptr);
    EXPECT_STREQ(five->GetText(), "5");
    EXPECT_STREQ(seven->GetText(), "7");
    const Rect a = five->GetBounds();
    const Rect b = seven->GetBounds();
    EXPECT_GT(a.left, 113) << "5 right of its arrow";
    EXPECT_LT(b.left + 8, 107) << "7 left of its arrow";
    EXPECT_EQ(a.top, b.top) << "both at the middle";
}

// A loop is a small circle on the far side of its box from the centre of
// the layout, with a head for a directed graph and its weight beyond it.
TEST_F(CGraphTest, SelfLoopsBesideTheirVertex) {
    struct Case {
        GraphKind kind;
        bool head;
        bool weight;
    };
    for (const Case c : {Case{DN, true, true}, Case{UDG, false, false}}) {
        SCOPED_TRACE(c.kind);
        MatrixGraph g(c.kind, Matrix{{4, 1, 0}, {1, 0, 0}, {0, 0, 0}});
        const GraphModel model = readGraph(g.g);
        GraphView view(model);
        const int loopArc = 0;  // the cell (0, 0) comes first
        const auto* loop = dynamic_cast<const DsLoop*>(view.ArcLine(loopArc));
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->HasHead(), c.head);
        const Rect r = loop->GetBounds();
        const DsGraphNode* box = view.VertexBox(0);
        // Vertex 0 is at the top: the loop stands above its box, dipping
        // under its top edge.
        EXPECT_LT(r.top, box->GetMaxY() - box->GetHei());
        EXPECT_GE(r.bottom, box->GetMaxY() - box->GetHei());
        EXPECT_LE(r.bottom, box->GetMaxY());
        EXPECT_LT(r.right - r.left, 24);
        const DsText* w = view.ArcWeight(loopArc);
        ASSERT_EQ(w != nullptr, c.weight);
        if (w != nullptr) {
            EXPECT_STREQ(w->GetText(), "4");
            EXPECT_LT(w->GetBounds().bottom, r.top + 2) << "the weight beyond the loop";
        }
    }
}

// What the reader found wrong is red, line and weight.
TEST_F(CGraphTest, WrongArcsAreRed) {
    MatrixGraph g(UDN, Matrix{{0, 5, 0}, {0, 0, 0}, {0, 0, 0}});
    const GraphModel model = readGraph(g.g);
    ASSERT_TRUE(model.arcs[0].wrong);
    GraphView view(model);
    testsupport::enterGraphics();
    const std::vector<DrawOp> lines = testsupport::opsNamed(drawOps(*view.ArcLine(0)), "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].color, RED);
    const std::vector<DrawOp> labels = testsupport::opsNamed(drawOps(*view.ArcWeight(0)), "outtextxy");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].color, RED);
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

// Through the traversal adapter, whose walk stops for an unknown kind.
TEST_P(BoxesOnlyTest, DrawsTheBoxesOnly) {
    const BoxesOnlyCase& c = GetParam();
    MatrixGraph g(c.kind, kUndirected, c.arcnum);
    CGraphInfo_MGraph info(g.g);
    GraphView view(&info);
    EXPECT_EQ(arcDrawables(view), 0);
    expectBoxes(view, 3);
}

INSTANTIATE_TEST_SUITE_P(Graphs, BoxesOnlyTest,
                         ::testing::Values(BoxesOnlyCase{"arcCountZero", UDN, 0},
                                           BoxesOnlyCase{"kindFour", static_cast<GraphKind>(4), 6},
                                           BoxesOnlyCase{"kindMinusOne", static_cast<GraphKind>(-1), 6}),
                         CaseName{});

// Read from the record, an unknown kind is drawn as a directed network.
TEST_F(CGraphTest, UnknownKindFromTheRecordIsADirectedNetwork) {
    MatrixGraph g(static_cast<GraphKind>(4), kDirected);
    const GraphModel model = readGraph(g.g);
    GraphView view(model);
    EXPECT_EQ(arcDrawables(view), 3);
    EXPECT_NE(dynamic_cast<const DsArrow*>(view.ArcLine(0)), nullptr);
    ASSERT_NE(view.ArcWeight(0), nullptr);
    EXPECT_STREQ(view.ArcWeight(0)->GetText(), "5");
}

// ---- a learner's broken graph ---------------------------------------------

// A directed graph of 5 vertices whose chains hold three arcs to vertices
// that do not exist, among good ones.
TEST_F(CGraphTest, ArcsToMissingVerticesAreSkippedAndReportedOnce) {
    ListGraph g(DG, Chains{{{7, 1}, {1, 2}}, {{2, 3}}, {{-1, 4}, {3, 5}}, {}, {{7, 6}}});
    CGraphInfo_ALGraph info(g.g);

    testing::internal::CaptureStderr();
    {
        GraphView view(&info);
        expectBoxes(view, 5);
        EXPECT_EQ(arcDrawables(view), 3);
        const std::vector<Point>& link = view.linkPoints();
        // The walk: (0, 7), (0, 1), (1, 2), (2, -1), (2, 3), (4, 7).
        const std::vector<int> drawn{1, 2, 4};
        const std::vector<std::vector<int>> expected{{link[0].x, link[0].y, link[1].x, link[1].y},
                                                     {link[1].x, link[1].y, link[2].x, link[2].y},
                                                     {link[2].x, link[2].y, link[3].x, link[3].y}};
        for (int k : {0, 3, 5})
            EXPECT_EQ(view.ArcLine(k), nullptr) << "arc " << k;
        testsupport::enterGraphics();
        for (std::size_t k = 0; k < 3; ++k) {
            const DsSrc* arc = view.ArcLine(drawn[k]);
            ASSERT_NE(arc, nullptr);
            EXPECT_EQ(typeid(*arc), typeid(DsArrow));
            const std::vector<DrawOp> lines = testsupport::opsNamed(drawOps(*arc), "line");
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
    EXPECT_EQ(view.ArcLine(0), nullptr);
    ASSERT_NE(view.ArcWeight(1), nullptr);
    EXPECT_STREQ(view.ArcWeight(1)->GetText(), "5");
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
    const GraphModel model = readGraph(g.g);
    GraphView view(model);
    EXPECT_EQ(view.radius(), 100000000);
    EXPECT_EQ(view.circleCenter(), (Point{100000040, 100000050}));
    EXPECT_EQ(arcDrawables(view), 3);
}

}  // namespace

// ---- a learner's graph: the circle made readable ------------------------------------

namespace {

// The model of a matrix graph read as a learner's record is.
GraphModel learners(const MatrixGraph& g) {
    GraphModel m = readGraph(g.g);
    m.ownRecord = false;
    return m;
}

Rect boxOf(const DsGraphNode& b) {
    return Rect{b.GetStartX(), b.GetMaxY() - b.GetHei(), b.GetRight(), b.GetMaxY()};
}

// The two ends of an arc's line, as drawn.
std::pair<Point, Point> lineOf(const DsSrc& arc) {
    const std::vector<DrawOp> lines = testsupport::opsNamed(drawOps(arc), "line");
    if (lines.empty()) return {Point{0, 0}, Point{0, 0}};
    const std::vector<int>& a = lines.front().args;
    return {Point{a[0], a[1]}, Point{a[2], a[3]}};
}

bool onOutline(const Rect& r, Point p) {
    const bool inX = p.x >= r.left && p.x <= r.right, inY = p.y >= r.top && p.y <= r.bottom;
    return inX && inY && (p.x == r.left || p.x == r.right || p.y == r.top || p.y == r.bottom);
}

// Whether the segment a-b passes through r, checked pixel by pixel.
bool through(Point a, Point b, const Rect& r) {
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i <= steps; ++i) {
        const int x = a.x + (steps == 0 ? 0 : (b.x - a.x) * i / steps);
        const int y = a.y + (steps == 0 ? 0 : (b.y - a.y) * i / steps);
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
    }
    return false;
}

Matrix ring(int n, bool chords) {
    Matrix m(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
    for (int i = 0; i < n; ++i) {
        m[static_cast<std::size_t>(i)][static_cast<std::size_t>((i + 1) % n)] = 2 + i % 7;
        if (chords) m[static_cast<std::size_t>(i)][static_cast<std::size_t>((i + n / 2) % n)] = 3 + i % 5;
    }
    return m;
}

}  // namespace

// Up to 30 vertices the circle takes the screen below the caption, centred
// on it; our own records keep the circle from the top left.
TEST_F(CGraphTest, ALearnersCircleIsFittedAndCentredOnTheScreen) {
    for (int n : {3, 6, 12, 20, 30}) {
        SCOPED_TRACE(n);
        MatrixGraph g(DN, ring(n, false));
        const GraphModel model = learners(g);
        GraphView view(model);
        Rect all = boxOf(*view.VertexBox(0));
        for (int v = 1; v < n; ++v)
            all = boundsUnion(all, boxOf(*view.VertexBox(v)));
        const int pictureBottom = 479 - (g_nTextHei + 6);
        EXPECT_GE(all.left, WinView::leftMargin);
        EXPECT_LE(all.right, 639 - WinView::rightMargin);
        EXPECT_GE(all.top, WinView::topMargin);
        EXPECT_LT(all.bottom, pictureBottom);
        // Centred on the room between the margins, caption and hint bar,
        // and as large as the height allows, less the boxes.
        const Point c = view.circleCenter();
        EXPECT_LE(std::abs(c.x - (WinView::leftMargin + (639 - WinView::rightMargin)) / 2), 1);
        EXPECT_LE(std::abs(c.y - (WinView::topMargin + pictureBottom - 6) / 2), 1);
        EXPECT_GE(2 * view.radius(), (pictureBottom - 6 - WinView::topMargin) - view.rectHei() - 12);
        // No two boxes overlap.
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const Rect ra = boxOf(*view.VertexBox(a)), rb = boxOf(*view.VertexBox(b));
                EXPECT_FALSE(ra.left <= rb.right && rb.left <= ra.right && ra.top <= rb.bottom && rb.top <= ra.bottom)
                    << a << " and " << b;
            }
    }
    // Ours: the circle of the seed, from the top left.
    MatrixGraph g(DN, ring(12, false));
    const GraphModel ours = readGraph(g.g);
    GraphView view(ours);
    EXPECT_EQ(view.circleCenter().x, WinView::leftMargin + view.radius() + 20);
}

// Many arcs into one vertex: each arrow ends at its own point of the box's
// outline, no two closer than an arrowhead is wide; ours all end at the one
// attach point.
TEST_F(CGraphTest, EachOfALearnersArcsEndsAtAPointOfItsOwn) {
    const int n = 7;
    Matrix m(n, std::vector<int>(n, 0));
    for (int i = 1; i < n; ++i) {
        m[static_cast<std::size_t>(i)][0] = 1;
        m[0][static_cast<std::size_t>(i % 3 + 1)] = 1;
    }
    MatrixGraph g(DG, m);
    const GraphModel model = learners(g);
    GraphView view(model);
    testsupport::enterGraphics();
    std::vector<Point> tips;
    for (std::size_t k = 0; k < model.arcs.size(); ++k) {
        const GraphModel::Arc& a = model.arcs[k];
        const auto [from, to] = lineOf(*view.ArcLine(static_cast<int>(k)));
        EXPECT_TRUE(onOutline(boxOf(*view.VertexBox(a.from)), from)) << k;
        EXPECT_TRUE(onOutline(boxOf(*view.VertexBox(a.to)), to)) << k;
        if (a.to == 0) tips.push_back(to);
    }
    ASSERT_EQ(tips.size(), 6u);
    for (std::size_t i = 0; i < tips.size(); ++i)
        for (std::size_t j = i + 1; j < tips.size(); ++j)
            EXPECT_GE(std::hypot(tips[i].x - tips[j].x, tips[i].y - tips[j].y), 6.0)
                << tips[i] << " and " << tips[j];
    const GraphModel ours = readGraph(g.g);
    GraphView plain(ours);
    // (Arcs with one back are drawn apart; the others meet.)
    for (std::size_t k = 0; k < ours.arcs.size(); ++k)
        if (ours.arcs[k].to == 0 && ours.arcs[k].from > 3) {
            EXPECT_EQ(lineOf(*plain.ArcLine(static_cast<int>(k))).second, plain.linkPoints()[0]);
        }
}

// A network whose middles cross: no weight's patch lies on another arc's
// line where its own arc has a place free of other lines, boxes and
// weights (looked for along its line as the view looks).
TEST_F(CGraphTest, ALearnersWeightsStandClearOfTheOtherLines) {
    for (int n : {6, 8, 12}) {
        SCOPED_TRACE(n);
        MatrixGraph g(UDN, [&] {
            Matrix m = ring(n, true);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < i; ++j)
                    m[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = std::max(
                        m[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)],
                        m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]),
                    m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                        m[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            return m;
        }());
        const GraphModel model = learners(g);
        ASSERT_TRUE(model.problems.empty());
        GraphView view(model);
        testsupport::enterGraphics();
        const std::size_t count = model.arcs.size();
        std::vector<std::pair<Point, Point>> lines;
        std::vector<Rect> patches, boxes;
        for (std::size_t k = 0; k < count; ++k) {
            lines.push_back(lineOf(*view.ArcLine(static_cast<int>(k))));
            const Rect t = view.ArcWeight(static_cast<int>(k))->GetBounds();
            // The patch under the text: a pixel round it, as the view lays it.
            const int w = static_cast<int>(std::strlen(view.ArcWeight(static_cast<int>(k))->GetText())) * 8;
            patches.push_back(Rect{t.left - 1, t.top - 1, t.left + w, t.top + 8});
        }
        for (int v = 0; v < n; ++v)
            boxes.push_back(boxOf(*view.VertexBox(v)));
        auto crossesOthers = [&](std::size_t k, const Rect& r) {
            for (std::size_t j = 0; j < count; ++j)
                if (j != k && through(lines[j].first, lines[j].second, r)) return true;
            return false;
        };
        auto free = [&](std::size_t k, const Rect& r) {
            if (crossesOthers(k, r)) return false;
            for (const Rect& b : boxes)
                if (r.left <= b.right && b.left <= r.right && r.top <= b.bottom && b.top <= r.bottom) return false;
            for (std::size_t j = 0; j < count; ++j)
                if (j != k && r.left <= patches[j].right && patches[j].left <= r.right && r.top <= patches[j].bottom &&
                    patches[j].top <= r.bottom)
                    return false;
            return true;
        };
        int middlesOnLines = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const auto [s, e] = lines[k];
            const int w = patches[k].right - patches[k].left - 1;
            auto patchAt = [&](int d) {
                const Point c = weightCentre(s, e, d);
                return Rect{c.x - w / 2 - 1, c.y - 4 - 1, c.x - w / 2 + w, c.y - 4 + 8};
            };
            if (crossesOthers(k, patchAt(0))) ++middlesOnLines;
            if (!crossesOthers(k, patches[k])) continue;
            const int reach = std::max(std::abs(e.x - s.x), std::abs(e.y - s.y)) * 35 / 100;
            for (int d = -reach; d <= reach; d += 3)
                EXPECT_FALSE(free(k, patchAt(d))) << "arc " << k << " has a free place " << d << " from its middle";
        }
        EXPECT_GT(middlesOnLines, 0) << "the fixture has weights whose middles lie on other lines";
    }
}
