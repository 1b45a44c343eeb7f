// The four showGraph entry points: refusing graphs without vertices, one
// picture whatever the storage form, and the rebuild after the settings
// dialog on the same adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/platform/graphics.h"
#include "graphinfo_support.h"
#include "graphview_support.h"
#include "storage_support.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::graphtest;
using platform::DrawOp;

namespace {

class ShowGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        WinView::leftMargin = 20;
        WinView::topMargin = 30;
        CGraph::GraphNodeDistance = 250;
        CGraph::UserDefinedRadius = 0;
        DsConfig::nodeMinLen = 30;
    }
    void TearDown() override {
        if (platform::isRecording()) platform::stopRecording();
    }

    // Runs one display call with this key script, recording what it draws.
    std::vector<DrawOp> record(const std::string& keys, const std::function<void()>& call) {
        testsupport::useHeadless(keys);
        platform::startRecording();
        call();
        return platform::stopRecording();
    }

    GraphSettingsGuard guard;
};

bool has(const std::vector<DrawOp>& ops, const char* name) {
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.name == name; });
}

// What each view of a display call drew of its picture: the boxes, lines,
// heads and texts from the start of its Show up to the settings dialog.
std::vector<std::vector<DrawOp>> pictures(const std::vector<DrawOp>& ops) {
    std::vector<std::vector<DrawOp>> out;
    std::vector<DrawOp> current;
    bool inDialog = false;
    auto flush = [&] {
        if (has(current, "rectangle")) out.push_back(current);
        current.clear();
        inDialog = false;
    };
    for (const DrawOp& op : ops) {
        if (op.name == "initgraph") flush();
        if (op.name == "bar3d") inDialog = true;
        if (inDialog) continue;
        if (op.name == "rectangle" || op.name == "line" || op.name == "fillpoly" || op.name == "outtextxy")
            current.push_back(op);
    }
    flush();
    return out;
}

std::vector<std::vector<int>> rectangles(const std::vector<DrawOp>& picture) {
    std::vector<std::vector<int>> out;
    for (const DrawOp& op : testsupport::opsNamed(picture, "rectangle"))
        out.push_back(op.args);
    return out;
}

// The same picture regardless of drawing order.
std::vector<std::tuple<std::string, std::vector<int>, std::string>> sorted(
    const std::vector<DrawOp>& picture) {
    std::vector<std::tuple<std::string, std::vector<int>, std::string>> out;
    for (const DrawOp& op : picture)
        out.emplace_back(op.name, op.args, op.text);
    std::sort(out.begin(), out.end());
    return out;
}

// ---- graphs without vertices ----------------------------------------------

struct RefusedCase {
    const char* name;
    std::function<void(int vexnum)> show;  // shows a graph whose arrays hold data
    int vexnum;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTest : public ShowGraphTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, SaysNoVertexWithoutEnteringGraphics) {
    const RefusedCase& c = GetParam();
    testing::internal::CaptureStdout();
    const std::vector<DrawOp> ops = record("", [&] { c.show(c.vexnum); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No vertex!!");
    EXPECT_FALSE(has(ops, "initgraph"));
}

void showAsMatrix(int vexnum) {
    MatrixGraph g(DG, {{0, 1}, {1, 0}});
    g.g.vexnum = vexnum;
    showGraph(g.g);
}
void showAsList(int vexnum) {
    ListGraph g(DG, Chains{{{1, 1}}, {{0, 1}}});
    g.g.vexnum = vexnum;
    showGraph(g.g);
}
void showAsOrthogonal(int vexnum) {
    OrthogonalGraph g(DG, InChains{{{1, 1}}, {{0, 1}}});
    g.g.vexnum = vexnum;
    showGraph(g.g);
}
void showAsMulti(int vexnum) {
    MultiGraph g(UDG, {{0, 1, 1}}, {{0}, {0}});
    g.g.vexnum = vexnum;
    showGraph(g.g);
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedTest,
                         ::testing::Values(RefusedCase{"matrixZero", showAsMatrix, 0},
                                           RefusedCase{"matrixNegative", showAsMatrix, -1},
                                           RefusedCase{"listZero", showAsList, 0},
                                           RefusedCase{"listNegative", showAsList, -5},
                                           RefusedCase{"orthogonalZero", showAsOrthogonal, 0},
                                           RefusedCase{"orthogonalNegative", showAsOrthogonal, -2},
                                           RefusedCase{"multiZero", showAsMulti, 0},
                                           RefusedCase{"multiNegative", showAsMulti, -32768}),
                         CaseName{});

// ---- one graph, three storage forms ---------------------------------------

// A directed network of 4 vertices: 0->1 (3), 0->2 (8), 1->2 (-2), 2->0 (4),
// 3->1 (10), 2->3 (6).
struct DirectedNetwork {
    MatrixGraph matrix{DN, {{0, 3, 8, 0}, {0, 0, -2, 0}, {4, 0, 0, 6}, {0, 10, 0, 0}}};
    // Chains in another order than the matrix rows give.
    ListGraph list{DN, Chains{{{2, 8}, {1, 3}}, {{2, -2}}, {{3, 6}, {0, 4}}, {{1, 10}}}};
    // Entering chains: tails and weights of the arcs into each vertex (the
    // leaving chains are not built: for the adapter, which never reads them).
    OrthogonalGraph orthogonal{DN, InChains{{{2, 4}}, {{3, 10}, {0, 3}}, {{1, -2}, {0, 8}}, {{2, 6}}}};
    // Both families of chains, for the display.
    OrthoGraph both{DN, 4, {{0, 1, 3}, {0, 2, 8}, {1, 2, -2}, {2, 0, 4}, {3, 1, 10}, {2, 3, 6}}};
};

std::vector<Arc> sortedWalk(CGraphInfo& info) {
    std::vector<Arc> arcs = arcWalk(info);
    std::sort(arcs.begin(), arcs.end(), [](const Arc& a, const Arc& b) {
        return std::tie(a.first, a.second, a.weight) < std::tie(b.first, b.second, b.weight);
    });
    return arcs;
}

TEST_F(ShowGraphTest, OneDirectedGraphInThreeFormsGivesOnePicture) {
    DirectedNetwork g;
    CGraphInfo_MGraph matrix(g.matrix.g);
    CGraphInfo_ALGraph list(g.list.g);
    CGraphInfo_OLGraph orthogonal(g.orthogonal.g);
    const std::vector<Arc> arcs{{0, 1, 3}, {0, 2, 8}, {1, 2, -2}, {2, 0, 4}, {2, 3, 6}, {3, 1, 10}};
    EXPECT_EQ(sortedWalk(matrix), arcs);
    EXPECT_EQ(sortedWalk(list), arcs);
    EXPECT_EQ(sortedWalk(orthogonal), arcs);

    const auto fromMatrix = pictures(record("Esc", [&] { showGraph(g.matrix.g); }));
    const auto fromList = pictures(record("Esc", [&] { showGraph(g.list.g); }));
    const auto fromOrthogonal = pictures(record("Esc", [&] { showGraph(g.both.g); }));
    ASSERT_EQ(fromMatrix.size(), 1u);
    ASSERT_EQ(fromList.size(), 1u);
    ASSERT_EQ(fromOrthogonal.size(), 1u);
    EXPECT_EQ(testsupport::opsNamed(fromMatrix[0], "rectangle").size(), 4u);
    EXPECT_EQ(testsupport::opsNamed(fromMatrix[0], "fillpoly").size(), 6u);
    EXPECT_EQ(sorted(fromList[0]), sorted(fromMatrix[0]));
    EXPECT_EQ(sorted(fromOrthogonal[0]), sorted(fromMatrix[0]));
}

// ---- the settings dialog --------------------------------------------------

// Fields 8 and 9 of the dialog: the distance becomes 500 and the smallest
// radius 200; the rebuilt view has the radius 250 that 500 gives.
TEST_F(ShowGraphTest, DialogSettingsShapeTheRebuiltView) {
    MatrixGraph g(UDG, {{0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}});
    const std::vector<DrawOp> ops = record("o Tab*7 5 0 0 Tab 2 0 0 Enter Esc", [&] { showGraph(g.g); });
    EXPECT_EQ(CGraph::GraphNodeDistance, 500);
    EXPECT_EQ(CGraph::UserDefinedRadius, 200);

    std::vector<std::string> rows;
    for (const DrawOp& op : testsupport::opsNamed(ops, "outtextxy"))
        if (op.args == std::vector<int>{55, 194} || op.args == std::vector<int>{55, 212})
            rows.push_back(op.text);
    EXPECT_EQ(rows, (std::vector<std::string>{"Graph Vertex Node distance:", "Graph Circle Radius:"}));

    const auto views = pictures(ops);
    ASSERT_EQ(views.size(), 2u);
    // Radius 125 around (165, 175), then 250 around (290, 300).
    EXPECT_EQ(rectangles(views[0]),
              (std::vector<std::vector<int>>{
                  {150, 44, 180, 56}, {25, 169, 55, 181}, {150, 294, 180, 306}, {275, 169, 305, 181}}));
    // The bottom box, {275, 544, 305, 556}, lies below the screen and is not drawn.
    EXPECT_EQ(rectangles(views[1]),
              (std::vector<std::vector<int>>{{275, 44, 305, 56}, {25, 294, 55, 306}, {525, 294, 555, 306}}));
    EXPECT_EQ(testsupport::opsNamed(views[1], "line").size(), 4u);
}

// A dialog left with Esc still rebuilds the view on the same adapter, which
// walks the graph again; a broken arc is reported once per display call.
TEST_F(ShowGraphTest, RebuildWalksTheSameAdapterAgainAndReportsOnce) {
    ListGraph g(UDN, Chains{{{1, 4}, {5, 9}}, {{0, 4}, {2, 7}}, {{1, 7}}});
    testing::internal::CaptureStderr();
    const auto views = pictures(record("o Esc Esc", [&] { showGraph(g.g); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dsview: arc (0, 5) skipped: vertex 5 does not exist (the graph has 3 vertices)\n");
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(testsupport::opsNamed(views[0], "line").size(), 2u);
    EXPECT_EQ(views[1], views[0]);

    testing::internal::CaptureStderr();
    record("Esc", [&] { showGraph(g.g); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dsview: arc (0, 5) skipped: vertex 5 does not exist (the graph has 3 vertices)\n")
        << "a new display call says it again";
}

// ---- the storage view ----------------------------------------------------------

// An undirected network of 4 vertices, a ring and a chord, in every form.
struct Ring {
    MatrixGraph matrix{UDN, {{0, 5, 0, 9}, {5, 0, 7, 3}, {0, 7, 0, 2}, {9, 3, 2, 0}}};
    ListGraph list{UDN, Chains{{{1, 5}, {3, 9}}, {{0, 5}, {2, 7}, {3, 3}}, {{1, 7}, {3, 2}}, {{0, 9}, {1, 3}, {2, 2}}}};
    OrthoGraph orthogonal{UDN, 4, {{0, 1, 5}, {1, 2, 7}, {2, 3, 2}, {3, 0, 9}, {1, 3, 3}}};
    TextbookMulti multi{UDN, 4, {{0, 1, 5}, {1, 2, 7}, {2, 3, 2}, {3, 0, 9}, {1, 3, 3}}};
};

bool samePixels(const platform::RgbImage& a, const platform::RgbImage& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b)
            return false;
    return true;
}

std::string shot(const std::string& dir, int k) {
    char name[16];
    std::snprintf(name, sizeof name, "/%04d.png", k);
    return dir + name;
}

// s shows the storage view, s again the circle, pixel for pixel as it was;
// the four forms' storage views differ from each other and from the circle.
TEST_F(ShowGraphTest, KeySSwitchesToTheStorageViewAndBack) {
    Ring g;
    const std::vector<std::function<void()>> forms{[&] { showGraph(g.matrix.g); }, [&] { showGraph(g.list.g); },
                                                   [&] { showGraph(g.orthogonal.g); },
                                                   [&] { showGraph(g.multi.g); }};
    std::vector<platform::RgbImage> storage;
    platform::RgbImage firstCircle;
    for (std::size_t f = 0; f < forms.size(); ++f) {
        SCOPED_TRACE("form " + std::to_string(f));
        const std::string dir = testsupport::makeTempDir();
        testsupport::useHeadless("s s", dir);
        testing::internal::CaptureStderr();
        forms[f]();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a well-formed graph";
        ASSERT_EQ(platform::snapshotCount(), 3);
        const platform::RgbImage circle = testsupport::loadPng(shot(dir, 1));
        const platform::RgbImage view = testsupport::loadPng(shot(dir, 2));
        EXPECT_TRUE(samePixels(circle, testsupport::loadPng(shot(dir, 3)))) << "s twice gives the circle back";
        EXPECT_FALSE(samePixels(circle, view));
        if (f == 0) firstCircle = circle;
        EXPECT_TRUE(samePixels(circle, firstCircle)) << "one circle whatever the form";
        for (const platform::RgbImage& other : storage)
            EXPECT_FALSE(samePixels(view, other)) << "two forms' storage views alike";
        storage.push_back(view);
    }
}

// The hint bar says what s does: the storage view from the circle, the
// circle from the storage view; the window's own texts stay where they are.
TEST_F(ShowGraphTest, HintBarNamesTheKeyS) {
    Ring g;
    const std::vector<DrawOp> ops = record("s", [&] { showGraph(g.list.g); });
    std::vector<std::string> middle;
    for (const DrawOp& op : testsupport::opsNamed(ops, "outtextxy"))
        if (op.args[1] == 468 && (op.text == "s" || op.text.front() == '=')) middle.push_back(op.text);
    // F1=Help stands first in every view's middle.
    EXPECT_EQ(middle, (std::vector<std::string>{"=Help", "s", "=Storage", "=Exit", "=Help", "s", "=Circle", "=Exit"}));
}

// Scrolling, the settings dialog and the exports work in the storage view;
// the view rebuilt after the dialog is the storage view still.
TEST_F(ShowGraphTest, StorageViewScrollsTakesItsSettingsAndIsExported) {
    std::vector<std::vector<int>> matrix(40, std::vector<int>(40, 0));
    for (int i = 0; i < 40; ++i)
        matrix[static_cast<std::size_t>(i)][static_cast<std::size_t>((i + 3) % 40)] = i + 1;
    MatrixGraph g(DN, matrix);
    const std::string shots = testsupport::makeTempDir();
    const std::string exports = testsupport::makeTempDir();
    testsupport::useHeadless("s Right Down o Tab*7 4 0 Enter s", shots, exports);
    showGraph(g.g);
    EXPECT_EQ(StorageView::arrowLength, 40);
    const platform::RgbImage storage = testsupport::loadPng(shot(shots, 2));
    EXPECT_FALSE(samePixels(storage, testsupport::loadPng(shot(shots, 3)))) << "Right scrolls";
    EXPECT_FALSE(samePixels(testsupport::loadPng(shot(shots, 3)), testsupport::loadPng(shot(shots, 4))))
        << "Down scrolls";
    // Circle, storage view, storage view again after the dialog, circle.
    for (int k = 1; k <= 4; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "/view-%04d.png", k);
        const platform::RgbImage whole = testsupport::loadPng(exports + name);
        if (k == 2 || k == 3) {
            EXPECT_GT(whole.width, 640) << "the whole matrix, wider than the screen";
            EXPECT_GT(whole.height, 480);
        }
    }
    char fifth[32];
    std::snprintf(fifth, sizeof fifth, "/view-%04d.png", 5);
    EXPECT_FALSE(std::ifstream(exports + fifth).good());
}

// ---- null arrays -------------------------------------------------------------

// A record whose arrays are null where it has vertices: drawn as far as it
// can be, in both views and after the dialog, and said once a display call.
// A matrix without arcs is never read at all.
struct NullCase {
    const char* name;
    std::function<void()> show;
    std::string said;
};
void PrintTo(const NullCase& c, std::ostream* os) {
    *os << c.name;
}

class NullArrays : public ShowGraphTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullArrays, DrawnAsFarAsTheyCanBeAndSaidOnce) {
    const NullCase& c = GetParam();
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("s o Esc s", dir);
    testing::internal::CaptureStderr();
    c.show();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_GE(platform::snapshotCount(), 4) << "both views shown";
}

int g_vexs[3] = {7, 8, 9};
int g_row0[3] = {0, 1, 0};
int g_row2[3] = {1, 0, 0};
int* g_rows[3] = {g_row0, nullptr, g_row2};

INSTANTIATE_TEST_SUITE_P(
    Forms, NullArrays,
    ::testing::Values(
        NullCase{"matrixWithoutArcs", [] { showGraph(MGraph{g_vexs, nullptr, 3, 0, DG}); }, ""},
        NullCase{"matrixNullArcs", [] { showGraph(MGraph{g_vexs, nullptr, 3, 2, DN}); },
                 "dsview: the graph has 3 vertices and arcnum 2, but arcs is null; it is drawn without arcs\n"},
        NullCase{"matrixNullRowAndVexs", [] { showGraph(MGraph{nullptr, g_rows, 3, 2, DG}); },
                 "dsview: the graph has 3 vertices but vexs is null; its vertices are drawn as \"?\"\n"
                 "dsview: row 1 of arcs is null; its arcs are not drawn\n"},
        NullCase{"listNullVertices", [] { showGraph(ALGraph{nullptr, 2, 1, DG}); },
                 "dsview: the graph has 2 vertices but vertices is null; its vertices are drawn as \"?\", "
                 "without arcs\n"},
        NullCase{"orthogonalNullXlist", [] { showGraph(OLGraph{nullptr, 1, 1, DN}); },
                 "dsview: the graph has 1 vertex but xlist is null; its vertices are drawn as \"?\", without "
                 "arcs\n"},
        NullCase{"multilistNullAdjmulist", [] { showGraph(AMLGraph{nullptr, 4, 0, UDG}); },
                 "dsview: the graph has 4 vertices but adjmulist is null; its vertices are drawn as \"?\", "
                 "without arcs\n"}),
    CaseName{});

}  // namespace
