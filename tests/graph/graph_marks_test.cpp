// Marks on graphs by vertex index, in the circle and in the storage view of
// every form: a pointer's arrow ends on its vertex's box on the side away
// from the circle's centre (in the storage view onto the vertex's row from
// the left), a highlighted vertex is filled, a highlighted arc is drawn in
// its colour (an undirected edge whichever order it was given in; in the
// storage view the nodes or cells that hold it), and what a graph lacks is
// said once a display call.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dsview/view/colourroles.h"
#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/matrixview.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/view/callstate.h"
#include "graphinfo_support.h"
#include "graphview_support.h"
#include "storage_support.h"
#include "support/picture.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::graphtest;
using dsview::testsupport::Picture;

namespace {

constexpr int kBlue = 1, kGreen = 2, kMagenta = 5, kLightGreen = 10, kYellow = 14;

// An undirected network of 4 vertices, a ring and a chord, in every form.
struct Ring {
    MatrixGraph matrix{UDN, {{0, 5, 0, 9}, {5, 0, 7, 3}, {0, 7, 0, 2}, {9, 3, 2, 0}}};
    ListGraph list{
        UDN, Chains{{{1, 5}, {3, 9}}, {{0, 5}, {2, 7}, {3, 3}}, {{1, 7}, {3, 2}}, {{0, 9}, {1, 3}, {2, 2}}}};
    OrthoGraph orthogonal{UDN, 4, {{0, 1, 5}, {1, 2, 7}, {2, 3, 2}, {3, 0, 9}, {1, 3, 3}}};
    TextbookMulti multi{UDN, 4, {{0, 1, 5}, {1, 2, 7}, {2, 3, 2}, {3, 0, 9}, {1, 3, 3}}};
};

class GraphMarks : public ::testing::Test {
protected:
    void SetUp() override {
        clearMarks();
        WinView::leftMargin = 20;
        WinView::topMargin = 30;
        CGraph::GraphNodeDistance = 250;
        CGraph::UserDefinedRadius = 0;
        DsConfig::nodeMinLen = 30;
    }
    void TearDown() override { clearMarks(); }

    // Screen k of one display call with this key script.
    Picture shown(const std::string& keys, int k, const std::function<void()>& call) {
        const std::string dir = testsupport::makeTempDir();
        testsupport::useHeadless(keys, dir);
        call();
        char name[16];
        std::snprintf(name, sizeof name, "/%04d.png", k);
        return Picture::load(dir + name);
    }

    GraphSettingsGuard guard;
};

// A view built as the display call builds it, with these marks.
template <typename Make>
auto withMarks(const Marks& marks, Make make) {
    testsupport::useHeadless();
    CallState state;
    state.marks = marks;
    CallState::Scope scope(&state);
    return make();
}

Rect boxRect(const DsGraphNode& box) {
    return Rect{box.GetStartX(), box.GetMaxY() - box.GetHei(), box.GetRight(), box.GetMaxY()};
}

TEST_F(GraphMarks, PointersStandOnTheSideOfTheBoxAwayFromTheCentre) {
    Ring g;
    Marks marks;
    // Vertex 0 at the top, then counter-clockwise: 1 left, 2 at the bottom, 3 right.
    const char* names[] = {"top", "left", "low", "right"};
    for (int v = 0; v < 4; ++v)
        marks.setVertexPointer(names[v], v);
    const GraphModel model = readGraph(g.list.g);
    std::vector<Rect> boxes;
    withMarks(marks, [&] {
        CGraph view(model);
        for (int v = 0; v < 4; ++v)
            boxes.push_back(boxRect(*view.VertexBox(v)));
        return 0;
    });
    const Picture shot = shown("", 1, [&] {
        for (int v = 0; v < 4; ++v)
            pointVertex(names[v], v);
        showGraph(g.list.g);
    });
    struct End {
        Point tip, tail;
    };
    auto mid = [](int a, int b) { return a + (b - a) / 2; };
    const Rect &b0 = boxes[0], &b1 = boxes[1], &b2 = boxes[2], &b3 = boxes[3];
    const End ends[] = {
        {{mid(b0.left, b0.right), b0.top}, {mid(b0.left, b0.right), b0.top - 12}},
        {{b1.left, mid(b1.top, b1.bottom)}, {b1.left - 12, mid(b1.top, b1.bottom)}},
        {{mid(b2.left, b2.right), b2.bottom}, {mid(b2.left, b2.right), b2.bottom + 12}},
        {{b3.right, mid(b3.top, b3.bottom)}, {b3.right + 12, mid(b3.top, b3.bottom)}},
    };
    for (int v = 0; v < 4; ++v) {
        const End& e = ends[v];
        EXPECT_EQ(shot.at(e.tip.x, e.tip.y), kMagenta) << "vertex " << v << ": the tip on its box";
        EXPECT_EQ(shot.at(e.tail.x, e.tail.y), kMagenta) << "vertex " << v << ": the tail";
        const Rect& r = boxes[static_cast<std::size_t>(v)];
        EXPECT_EQ(shot.count(kMagenta, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}), 0) << v;
    }
    // The names beyond the tails: above the top vertex, below the bottom
    // one, left of the left one, right of the right one.
    EXPECT_GT(shot.count(kMagenta, Rect{b0.left - 8, b0.top - 24, b0.right + 8, b0.top - 14}), 10);
    EXPECT_GT(shot.count(kMagenta, Rect{b2.left - 8, b2.bottom + 14, b2.right + 8, b2.bottom + 24}), 10);
    EXPECT_GT(shot.count(kMagenta, Rect{b1.left - 14 - 4 * 8, b1.top - 4, b1.left - 14, b1.bottom + 4}), 10);
    EXPECT_GT(shot.count(kMagenta, Rect{b3.right + 14, b3.top - 4, b3.right + 14 + 5 * 8, b3.bottom + 4}),
              10);
}

// The point a quarter of the way along the line from a to b.
Point quarter(Point a, Point b) {
    return Point{a.x + (b.x - a.x) / 4, a.y + (b.y - a.y) / 4};
}

TEST_F(GraphMarks, AHighlightedVertexIsFilledAndAHighlightedEdgeDrawnInItsColourEitherWayRound) {
    Ring g;
    Marks marks;
    marks.setVertexHighlight(2, kYellow);
    marks.setArcHighlight(2, 1, kLightGreen);  // the edge 1 - 2
    const GraphModel model = readGraph(g.matrix.g);
    std::vector<Rect> boxes;
    std::vector<Point> links;
    withMarks(marks, [&] {
        GraphView view(model);
        for (int v = 0; v < 4; ++v)
            boxes.push_back(boxRect(*view.VertexBox(v)));
        links = view.linkPoints();
        return 0;
    });
    const Picture shot = shown("", 1, [&] {
        highlightVertex(2, kYellow);
        highlightArc(2, 1, kLightGreen);
        showGraph(g.matrix.g);
    });
    for (int v = 0; v < 4; ++v) {
        const Rect& r = boxes[static_cast<std::size_t>(v)];
        const Rect inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        const int area = (inside.right - inside.left + 1) * (inside.bottom - inside.top + 1);
        // The label in one colour that reads on the fill: green on white,
        // another on the highlight.
        const int fill = v == 2 ? kYellow : 15;
        int text = 0;
        const int textClr = shot.otherColour(fill, inside, &text);
        EXPECT_GT(text, 0) << v;
        ASSERT_GE(textClr, 0) << "vertex " << v;
        if (v != 2) {
            EXPECT_EQ(textClr, kGreen);
        }
        EXPECT_GE(colour::contrast(textClr, fill), v == 2 ? 4.5 : 3.0) << "vertex " << v;
        EXPECT_EQ(shot.count(fill, inside) + text, area) << "vertex " << v;
    }
    // Along the edge 1 - 2 a band three pixels wide; the others stay blue.
    const Point p = quarter(links[1], links[2]);
    EXPECT_GE(shot.count(kLightGreen, Rect{p.x - 2, p.y - 2, p.x + 2, p.y + 2}), 7);
    const std::pair<int, int> others[] = {{0, 1}, {2, 3}, {3, 0}, {1, 3}};
    for (const auto& [a, b] : others) {
        const Point q = quarter(links[static_cast<std::size_t>(a)], links[static_cast<std::size_t>(b)]);
        EXPECT_EQ(shot.count(kLightGreen, Rect{q.x - 2, q.y - 2, q.x + 2, q.y + 2}), 0) << a << "-" << b;
        EXPECT_GT(shot.count(kBlue, Rect{q.x - 1, q.y - 1, q.x + 1, q.y + 1}), 0) << a << "-" << b;
    }
}

TEST_F(GraphMarks, WhatTheGraphLacksIsSaidOnceACallAndPointersOutOfRangeGoInTheLegend) {
    // Directed: 0 -> 1 only.
    MatrixGraph g(DG, {{0, 1}, {0, 0}});
    testsupport::useHeadless("o Esc Esc");
    platform::startRecording();
    testing::internal::CaptureStderr();
    highlightArc(1, 0);
    pointVertex("p", 7);
    showGraph(g.g);
    const std::string err = testing::internal::GetCapturedStderr();
    const auto ops = platform::stopRecording();
    EXPECT_EQ(err,
              "dsview: pointVertex(\"p\", 7): the graph has no vertex 7 (its vertices are 0 to 1)\n"
              "dsview: highlightArc(1, 0): the graph has no arc 1 -> 0\n")
        << "once, though the dialog rebuilt the view";
    int legends = 0;
    for (const auto& op : testsupport::opsNamed(ops, "outtextxy"))
        if (op.text == "p = 7 (no such vertex)" && op.color == kMagenta) ++legends;
    EXPECT_EQ(legends, 2) << "in both views the call built";
    for (const auto& op : testsupport::opsNamed(ops, "setcolor"))
        EXPECT_NE(op.args[0], 12) << "no arc in the highlight's colour";
}

// ---- the storage views -----------------------------------------------------------

struct Form {
    const char* name;
    std::function<GraphModel(Ring&)> read;
    std::function<void(Ring&)> show;
};

void PrintTo(const Form& f, std::ostream* os) {
    *os << f.name;
}

class StorageMarks : public GraphMarks, public ::testing::WithParamInterface<Form> {};

TEST_P(StorageMarks, VerticesAndTheEdgesNodesOrCells) {
    Ring g;
    const Form& form = GetParam();
    Marks marks;
    marks.setVertexHighlight(1, kYellow);
    marks.setVertexPointer("v", 2);
    marks.setArcHighlight(1, 0, kLightGreen);  // the edge 0 - 1
    const GraphModel model = form.read(g);
    std::vector<Rect> heads, data;
    std::vector<std::pair<Rect, bool>> holders;  // every storage box or cell, and whether it holds 0 - 1
    withMarks(marks, [&] {
        std::unique_ptr<WinView> made = makeStorageView(model);
        auto* view = dynamic_cast<StorageView*>(made.get());
        for (int v = 0; v < 4; ++v) {
            heads.push_back(view->VertexBox(v)->GetRect());
            const DsFieldBox* b = view->VertexBox(v);
            data.push_back(Rect{b->FieldLeft(0), b->GetRect().top, b->FieldRight(0), b->GetRect().bottom});
        }
        if (auto* matrix = dynamic_cast<MatrixView*>(view)) {
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    holders.push_back(
                        {matrix->Cells()->CellRect(i, j), (i == 0 && j == 1) || (i == 1 && j == 0)});
        } else {
            for (std::size_t k = 0; k < model.boxes.size(); ++k) {
                const GraphModel::Box& b = model.boxes[k];
                // An adjacency list's node leads from the vertex of its chain.
                const int from = model.form == GraphForm::AdjacencyList ? b.chain : b.end[0];
                const int to = model.form == GraphForm::AdjacencyList ? b.end[0] : b.end[1];
                holders.push_back({view->StorageBox(static_cast<int>(k))->GetRect(),
                                   (from == 0 && to == 1) || (from == 1 && to == 0)});
            }
        }
        return 0;
    });
    const Picture shot = shown("s", 2, [&] {
        highlightVertex(1, kYellow);
        pointVertex("v", 2);
        highlightArc(1, 0, kLightGreen);
        form.show(g);
    });

    for (int v = 0; v < 4; ++v) {
        const Rect& d = data[static_cast<std::size_t>(v)];
        const Rect inside{d.left + 1, d.top + 1, d.right - 1, d.bottom - 1};
        EXPECT_EQ(shot.count(kYellow, inside) > 0, v == 1) << "vertex " << v << "'s data field";
        // The pointer onto vertex 2's row from the left, nowhere else.
        const Rect& h = heads[static_cast<std::size_t>(v)];
        const int left = shot.count(kMagenta, Rect{0, h.top, h.left - 1, h.bottom});
        if (v == 2) {
            EXPECT_GT(left, 10) << "the name and the arrow";
        } else {
            EXPECT_EQ(left, 0) << "vertex " << v;
        }
    }
    int filled = 0;
    for (const auto& [r, holds] : holders) {
        const int lit = shot.count(kLightGreen, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
        EXPECT_EQ(lit > 0, holds) << form.name << " box at " << r.left << "," << r.top;
        if (holds) ++filled;
    }
    // Adjacency lists and the matrix keep an undirected edge twice.
    const bool twice = model.form == GraphForm::AdjacencyList || model.form == GraphForm::Matrix;
    EXPECT_EQ(filled, twice ? 2 : 1) << form.name;
}

INSTANTIATE_TEST_SUITE_P(Forms, StorageMarks,
                         ::testing::Values(Form{"Matrix", [](Ring& g) { return readGraph(g.matrix.g); },
                                                [](Ring& g) { showGraph(g.matrix.g); }},
                                           Form{"AdjacencyList", [](Ring& g) { return readGraph(g.list.g); },
                                                [](Ring& g) { showGraph(g.list.g); }},
                                           Form{"OrthogonalList",
                                                [](Ring& g) { return readGraph(g.orthogonal.g); },
                                                [](Ring& g) { showGraph(g.orthogonal.g); }},
                                           Form{"Multilist", [](Ring& g) { return readGraph(g.multi.g); },
                                                [](Ring& g) { showGraph(g.multi.g); }}),
                         [](const ::testing::TestParamInfo<Form>& p) { return std::string(p.param.name); });

}  // namespace
