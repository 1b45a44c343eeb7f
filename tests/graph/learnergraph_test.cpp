// A program's own graph records and graphs in vectors: the slips learners
// make in them are found and said as in our records (a vexnum beyond a fixed
// array or a vector, short and missing matrix rows, one-sided edges, loops,
// null arrays, unknown kinds), and their storage views show what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/dsview.h"
#include "dsview/graph/containergraph.h"
#include "dsview/graph/learnergraph.h"
#include "dsview/graph/storage/matrixview.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/graph/storage/vectorlistsview.h"
#include "dsview/platform/graphics.h"
#include "graphview_support.h"
#include "support/test_support.h"

using namespace dsview;

namespace {

// The messages and headings expected below quote this size ("holds 6 vertices", "vexs[6]",
// "arcs[6][6]"), so a change here needs them changed too.
constexpr int kMax = 6;

// The expected texts quote these member names (firstarc, nextarc, *info), so the two must be kept
// in step. The weight is reached through info and may be absent, as a null pointer.
struct Arc { int adjvex; Arc* nextarc; int* info; };
struct Vertex { char data; Arc* firstarc; };
// The three forms differ in what tells the array's length: the type of a fixed array, the size of
// a vector, and nothing for a bare pointer. A vexnum that is too large can therefore be caught
// only in the first two.
struct FixedLists { Vertex vertices[kMax]; int vexnum, arcnum, kind; };
struct VectorLists { std::vector<Vertex> vertices; int vexnum, arcnum, kind; };
struct PointerLists { Vertex* vertices; int vexnum, arcnum, kind; };

struct FixedMatrix { int vexs[kMax]; int arcs[kMax][kMax]; int vexnum, arcnum, kind; };
struct PointerMatrix { int* vexs; int** arcs; int vexnum, arcnum, kind; };
struct VectorMatrix { std::vector<int> vexs; std::vector<std::vector<int>> arcs; int vexnum, arcnum, kind; };

struct EdgeBox { int ivex, jvex; EdgeBox *ilink, *jlink; };
struct EdgeHead { int data; EdgeBox* firstedge; };
// There is no kind member; such a record is checked as an undirected graph, each edge being
// expected on the chains of both ends.
struct Multi { EdgeHead adjmulist[kMax]; int vexnum, edgenum; };

// Adds arc from -> to at the head of from's chain.
void link(std::deque<Arc>& pool, Vertex* v, int from, int to, int* info = nullptr) {
    // push_back on a deque leaves its elements where they are, which the chains rely on; a vector
    // would move them as it grows. The new arc goes in front, so a chain runs in the reverse order
    // of the calls. The index to is not checked, which lets a test store one that no vertex has.
    pool.push_back(Arc{to, v[from].firstarc, info});
    v[from].firstarc = &pool.back();
}

// Serves fixed arrays and vectors alike. Nothing is resized, so n must not exceed what vertices
// holds. Each vertex it sets gets an empty chain, so link has to be called afterwards.
template <typename G>
void letters(G& g, int n) {
    for (int i = 0; i < n; ++i) g.vertices[i] = Vertex{char('A' + i), nullptr};
}

struct Slip {
    const char* name;
    // Builds and reads the graph only when the test's loop calls it, so a failure falls under the
    // case's own trace. Records and their arcs are static and outlive the call; the vectors passed
    // to readAdjacencyLists and readAdjacencyMatrix are temporaries, gone before the model is
    // checked.
    std::function<GraphModel()> read;
    std::string said;                 // a line of the model's problems must hold this
    std::vector<std::string> arcs;    // "from-to", "!" after a red one; empty: not checked
};

// The line break after each problem keeps a search text from matching across two of them.
std::string problemsOf(const GraphModel& m) {
    std::string out;
    for (const std::string& p : m.problems) out += p + "\n";
    return out;
}

std::vector<std::string> endsOf(const GraphModel& m) {
    std::vector<std::string> out;
    for (const GraphModel::Arc& a : m.arcs)
        out.push_back(std::to_string(a.from) + "-" + std::to_string(a.to) + (a.wrong ? "!" : ""));
    return out;
}

std::vector<Slip> slips() {
    return {
        {"vexnum beyond a fixed vertex array",
         [] {
             static FixedLists g{};
             letters(g, kMax);
             static std::deque<Arc> pool;
             pool.clear();
             link(pool, g.vertices, 0, 5);
             g.vexnum = 9;
             g.arcnum = 1;
             g.kind = 0;
             return readGraphRecord(g);
         },
         "vexnum is 9, but vertices holds 6 vertices; vertices 6 to 8 are not read", {"0-5"}},
        {"vexnum beyond a vector of vertices",
         [] {
             static std::deque<Arc> pool;
             pool.clear();
             static VectorLists g;
             // Three vertices are held and five claimed, so vertices 3 and 4 are not read. The arc
             // to 4 lies within vexnum but outside the vector; it is still kept in the model, and
             // not in red.
             g = VectorLists{std::vector<Vertex>(3), 5, 1, 0};
             letters(g, 3);
             link(pool, g.vertices.data(), 0, 4);
             return readGraphRecord(g);
         },
         "vexnum is 5, but vertices holds 3 vertices; vertices 3 to 4 are not read", {"0-4"}},
        {"an arc to a vertex beyond the vector",
         [] {
             static std::deque<Arc> pool;
             pool.clear();
             static VectorLists g;
             // This is the record of the case before. A Slip looks for one text, and this one
             // wants the second problem: the limit for an arc's end is the three vertices held,
             // not the five of vexnum.
             g = VectorLists{std::vector<Vertex>(3), 5, 1, 0};
             letters(g, 3);
             link(pool, g.vertices.data(), 0, 4);
             return readGraphRecord(g);
         },
         "arc (0, 4) skipped: vertex 4 does not exist (the graph has 3 vertices)", {}},
        {"vexnum beyond a fixed matrix",
         [] {
             static FixedMatrix g{};
             // Eight vertices are claimed on 6 by 6 cells: reading by vexnum would run past the
             // end of each row and of the array.
             g.vexnum = 8;
             g.arcnum = 1;
             g.arcs[0][1] = 1;
             return readGraphRecord(g);
         },
         "vexnum is 8, but vexs holds 6 vertices; vertices 6 to 7 are not read", {"0-1"}},
        {"a vector matrix missing a row",
         [] {
             static VectorMatrix g;
             g = VectorMatrix{{1, 2, 3}, {{0, 1, 0}, {0, 0, 1}}, 3, 3, 0};
             return readGraphRecord(g);
         },
         "arcs holds 2 rows, not 3; the arcs of row 2 are not drawn", {"0-1", "1-2"}},
        {"a vector matrix with a short row",
         [] {
             static VectorMatrix g;
             // Row 1 is given up as a whole: its only cell holds 1, yet no arc 1-0 is expected.
             // The full rows before and after it still count.
             g = VectorMatrix{{1, 2, 3}, {{0, 1, 0}, {1}, {1, 0, 0}}, 3, 3, 0};
             return readGraphRecord(g);
         },
         "row 1 (1 cell) of arcs holds fewer than 3 cells; its arcs are not drawn", {"0-1", "2-0"}},
        {"a null matrix",
         [] {
             static int vexs[3] = {1, 2, 3};
             static PointerMatrix g{vexs, nullptr, 3, 2, 0};
             return readGraphRecord(g);
         },
         "but arcs is null; it is drawn without arcs", {}},
        {"a null vertex array",
         [] {
             static PointerLists g{nullptr, 3, 2, 0};
             return readGraphRecord(g);
         },
         "the graph has 3 vertices but vertices is null", {}},
        {"an unknown kind",
         [] {
             static FixedLists g{};
             letters(g, 2);
             static std::deque<Arc> pool;
             pool.clear();
             static int w = 8;
             link(pool, g.vertices, 0, 1, &w);
             g.vexnum = 2;
             g.arcnum = 1;
             g.kind = 7;
             return readGraphRecord(g);
         },
         "the graph's kind is 7, not DG (0), DN (1), UDG (2) or UDN (3)", {"0-1"}},
        {"an undirected edge in one chain only",
         [] {
             static FixedLists g{};
             letters(g, 3);
             static std::deque<Arc> pool;
             pool.clear();
             link(pool, g.vertices, 0, 1);
             link(pool, g.vertices, 1, 0);
             link(pool, g.vertices, 1, 2);
             g.vexnum = 3;
             g.arcnum = 2;
             g.kind = 2;
             return readGraphRecord(g);
         },
         "an edge of the undirected graph is in the arc chain of one end only: B-C (1-2) (in the chain of B (1) only)",
         {"0-1", "1-2!"}},
        {"a chain that loops",
         [] {
             static FixedLists g{};
             letters(g, 3);
             static std::deque<Arc> pool;
             pool.clear();
             link(pool, g.vertices, 0, 2);
             link(pool, g.vertices, 0, 1);
             // pool.front() is the arc to 2: it was added first, and inserting at the head left it
             // at the end. Pointing it at the first arc closes the ring, and each arc is still
             // expected once.
             pool.front().nextarc = g.vertices[0].firstarc;  // 0 -> 1 -> 2 -> 1 ...
             g.vexnum = 3;
             g.arcnum = 2;
             g.kind = 0;
             return readGraphRecord(g);
         },
         "the arc chain of vertex A (0) (firstarc, nextarc) loops", {"0-1", "0-2"}},
        {"a multilist edge on one chain only, without kind",
         [] {
             static Multi g{};
             static EdgeBox e{0, 1, nullptr, nullptr};
             g.adjmulist[0] = EdgeHead{1, &e};
             g.adjmulist[1] = EdgeHead{2, nullptr};
             g.vexnum = 2;
             g.edgenum = 1;
             return readGraphRecord(g);
         },
         "not on the edge chains of both ends: 1-2 (0-1) (on the chain of 1 (0), not on that of 2 (1))", {"0-1!"}},
        {"lists in vectors: a vertex beyond them",
         [] { return readAdjacencyLists(std::vector<std::vector<int>>{{1, 5}, {}}, {}); },
         "arc (0, 5) skipped: vertex 5 does not exist (the graph has 2 vertices)", {"0-1", "0-5"}},
        {"lists in vectors: an undirected edge in one list only",
         [] { return readAdjacencyLists(std::vector<std::vector<int>>{{1}, {0, 2}, {}}, GraphStyle{false, {}}); },
         "is in the list of one end only: 1-2 (in the list of 1 only)", {"0-1", "1-2!"}},
        {"a matrix in vectors: a short row",
         [] { return readAdjacencyMatrix(std::vector<std::vector<int>>{{0, 1}, {0}}, {}); },
         "row 1 (1 cell) of arcs holds fewer than 2 cells", {"0-1"}},
        {"a matrix in vectors: not square",
         [] { return readAdjacencyMatrix(std::vector<std::vector<int>>{{0, 1, 1}, {1, 0}}, {}); },
         "the matrix is not square: row 0 (3 cells) holds more than its 2 rows; the cells beyond column 1 are not "
         "read",
         {"0-1", "1-0"}},
        {"fewer labels than vertices",
         [] { return readAdjacencyLists(std::vector<std::vector<int>>{{1}, {2}, {}}, GraphStyle{true, {"x"}}); },
         "the style gives 1 label for 3 vertices; vertices 1 to 2 are shown by their numbers", {"0-1", "1-2"}},
        {"more labels than vertices",
         [] { return readAdjacencyMatrix(std::vector<std::vector<int>>{{0}}, GraphStyle{true, {"x", "y", "z"}}); },
         "the style gives 3 labels for 1 vertex; the last 2 are not used", {}},
    };
}

}  // namespace

TEST(LearnerGraphs, SlipsAreFoundAndSaidAsInOurRecords) {
    for (const Slip& s : slips()) {
        // Names the case in each failure below, including one raised while the record is read.
        // Only EXPECT is used, so a failing case does not hide the ones after it.
        SCOPED_TRACE(s.name);
        const GraphModel m = s.read();
        EXPECT_NE(problemsOf(m).find(s.said), std::string::npos) << problemsOf(m);
        // An empty list means that the arcs are not checked; a case that should find none cannot
        // say so here.
        if (!s.arcs.empty()) {
            EXPECT_EQ(endsOf(m), s.arcs);
        }
    }
}

TEST(LearnerGraphs, WhatMeansNoArcInAMatrixOfNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    // In row 0 only 2.5 is an arc, in row 1 nothing, in row 2 only the 1: zero, infinity and
    // INT_MAX all mean no arc, the last even when held as a double.
    const GraphModel d = readAdjacencyMatrix(std::vector<std::vector<double>>{{0, 2.5, inf}, {inf, 0, INT_MAX}, {1, 0, 0}}, {});
    EXPECT_TRUE(d.network()) << "a weight other than 1";
    EXPECT_EQ(endsOf(d), (std::vector<std::string>{"0-1", "2-0"}));
    EXPECT_EQ(d.arcs[0].weight, "2.5");
    const GraphModel ones = readAdjacencyMatrix(std::vector<std::vector<int>>{{0, 1}, {1, 0}}, {});
    EXPECT_FALSE(ones.network());
    // vector<bool> packs its elements and hands out proxies instead of references to bool, so the
    // reader has to manage without the address of a cell.
    const GraphModel bools = readAdjacencyMatrix(std::vector<std::vector<bool>>{{false, true}, {false, false}}, {});
    EXPECT_FALSE(bools.network());
    EXPECT_EQ(endsOf(bools), (std::vector<std::string>{"0-1"}));
    // setNoArc makes 0 a weight like any other (infinity never is one).
    setNoArc(-1);
    const GraphModel zeros = readAdjacencyMatrix(std::vector<std::vector<double>>{{-1, 0}, {inf, -1}}, {});
    // Put back at once, as a plain TEST has no TearDown and the setting would carry over to later
    // tests. The model has been read already and keeps its arcs. Its 0 is a weight other than 1,
    // which makes it a network.
    graphread::useDefaultNoArc();
    EXPECT_TRUE(zeros.network());
    EXPECT_EQ(endsOf(zeros), (std::vector<std::string>{"0-1"}));
}

TEST(LearnerGraphs, ANetworkArcWithoutInfoHasNoWeight) {
    static FixedLists g{};
    letters(g, 2);
    std::deque<Arc> pool;
    static int w = 4;
    link(pool, g.vertices, 0, 1, nullptr);
    link(pool, g.vertices, 1, 0, &w);
    g.vexnum = 2;
    g.arcnum = 2;
    g.kind = 1;
    const GraphModel m = readGraphRecord(g);
    ASSERT_EQ(m.arcs.size(), 2u);
    // A null info gives an empty weight, not "0", so that a missing weight can be told from a
    // weight of zero.
    EXPECT_EQ(m.arcs[0].weight, "");
    EXPECT_EQ(m.arcs[1].weight, "4");
    EXPECT_STREQ(m.fields.weight, "*info");
}

// ---- the storage views ---------------------------------------------------------

namespace {

// Derives from the view under test to get at its srcList, and adds no drawing of its own. The base
// depends on the template parameter, so srcList has to be named through this.
template <typename View>
class Probe : public View {
public:
    using View::View;
    template <typename T>
    std::vector<const T*> all() {
        std::vector<const T*> out;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) {
                if (const T* t = dynamic_cast<const T*>(static_cast<const DsSrc*>(src)))
                    static_cast<std::vector<const T*>*>(extra)->push_back(t);
            },
            &out);
        return out;
    }
    // The texts and the boxes' field texts, in the order drawn.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const DsSrc* d : all<DsSrc>()) {
            if (const auto* t = dynamic_cast<const DsText*>(d)) out.push_back(t->GetText());
            if (const auto* b = dynamic_cast<const DsFieldBox*>(d))
                for (int i = 0; i < b->FieldCount(); ++i)
                    if (b->TextOf(i)[0] != '\0') out.push_back(b->TextOf(i));
        }
        return out;
    }
};

using graphtest::Fields;
using graphtest::fieldsOf;

// Compares whole texts: "arcs[6][6]" does not count as "arcs".
bool has(const std::vector<std::string>& texts, const std::string& want) {
    return std::find(texts.begin(), texts.end(), want) != texts.end();
}

// The arrows across to the right that start in r.
template <typename View>
int arrowsFrom(Probe<View>& view, const Rect& r) {
    int count = 0;
    for (const DsArrow* a : view.template all<DsArrow>()) {
        // x is taken from the start and y from the end. With r from 10 to 50 across and 100 to 120
        // down, an arrow from x 40 to x 90 that ends at y 110 counts; one that ends at y 150 does
        // not, nor does one that runs to the left.
        const int x = a->GetStartX(), y = a->GetEndY();
        count += a->GetEndX() > x && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
    }
    return count;
}

class LearnerStorageTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    void TearDown() override { closegraph(); }
    // A member is built before SetUp and destroyed after TearDown, so the settings are saved
    // before the graphics start and put back after closegraph. GoogleTest makes a new fixture
    // object for each test.
    graphtest::GraphSettingsGuard guard;
};

}  // namespace

TEST_F(LearnerStorageTest, AFixedMatrixHasNoRowPointers) {
    static FixedMatrix g{};
    g.vexnum = 3;
    g.arcnum = 2;
    g.vexs[0] = 7;
    g.arcs[0][1] = g.arcs[1][2] = 1;
    const GraphModel m = readGraphRecord(g);
    Probe<MatrixView> view(m);
    const std::vector<std::string> texts = view.texts();
    EXPECT_TRUE(has(texts, "vexs[6]"));
    EXPECT_TRUE(has(texts, "arcs[6][6]"));
    ASSERT_NE(view.Cells(), nullptr);
    // The vexs cells, and the header's counts and kind: no pointer cell at all.
    for (const DsFieldBox* box : view.all<DsFieldBox>())
        for (const std::string& f : fieldsOf(*box)) EXPECT_NE(f, "*");
    EXPECT_TRUE(view.all<DsArrow>().empty()) << "no pointer, so no arrow";
    EXPECT_EQ(fieldsOf(*view.VertexBox(0)), (Fields{"7"}));
}

TEST_F(LearnerStorageTest, VectorRowsShowTheirSizes) {
    static VectorMatrix g;
    g = VectorMatrix{{1, 2, 3}, {{0, 1, 0}, {1}, {1, 0, 0, 0}}, 3, 3, 0};
    const GraphModel m = readGraphRecord(g);
    Probe<MatrixView> view(m);
    std::vector<Fields> rows;
    std::vector<const DsFieldBox*> rowBoxes;
    for (const DsFieldBox* box : view.all<DsFieldBox>()) {
        const Fields f = fieldsOf(*box);
        // The row boxes are picked out by their shape, a size and then a pointer.
        if (f.size() == 2 && f[1] == "*") {
            rows.push_back(f);
            rowBoxes.push_back(box);
        }
    }
    ASSERT_EQ(rows, (std::vector<Fields>{{"3", "*"}, {"1", "*"}, {"4", "*"}}));
    EXPECT_NE(rowBoxes[0]->TextColourOf(0), RED);
    EXPECT_EQ(rowBoxes[1]->TextColourOf(0), RED) << "fewer cells than vertices";
    EXPECT_NE(rowBoxes[2]->TextColourOf(0), RED) << "a record's row may hold more";
    EXPECT_EQ(arrowsFrom(view, rowBoxes[0]->GetRect()), 1);
    EXPECT_EQ(arrowsFrom(view, rowBoxes[1]->GetRect()), 0) << "a row that is not read leads nowhere";
    EXPECT_TRUE(testsupport::showsTemplates(view.texts(), "row: size|data  no arc: 0"));
}

TEST_F(LearnerStorageTest, ListsInVectorsAsTheyAreStored) {
    // The pairs are vertex and weight. Row 1 is empty, and row 2 names vertex 7 where there are
    // only three vertices.
    const GraphModel m =
        readAdjacencyLists(std::vector<std::vector<std::pair<int, int>>>{{{1, 5}, {2, 3}}, {}, {{7, 1}}}, {});
    auto made = makeStorageView(m);
    ASSERT_NE(dynamic_cast<VectorListsView*>(made.get()), nullptr);
    // The factory's view only shows which class it picks, and is destroyed before the next one is
    // made. The probe is built directly because all and texts exist only there.
    made.reset();
    Probe<VectorListsView> view(m);
    EXPECT_EQ(fieldsOf(*view.VertexBox(0)), (Fields{"2", "*"}));
    EXPECT_EQ(fieldsOf(*view.VertexBox(1)), (Fields{"0", "^"})) << "an empty vector";
    EXPECT_EQ(fieldsOf(*view.StorageBox(0)), (Fields{"1", "5"}));
    EXPECT_EQ(fieldsOf(*view.StorageBox(1)), (Fields{"2", "3"}));
    // The elements of a row stand side by side, as a vector holds them, with
    // no room for arrows between them.
    const Rect first = view.StorageBox(0)->GetRect(), second = view.StorageBox(1)->GetRect();
    EXPECT_EQ(first.top, second.top);
    EXPECT_GE(second.left, first.right);
    EXPECT_LT(second.left - first.right, StorageView::arrowLength / 2);
    // Storage boxes are numbered on through the rows: row 0 has boxes 0 and 1, row 1 has none, so
    // box 2 is the element (7, 1).
    EXPECT_EQ(view.StorageBox(2)->TextColourOf(0), RED) << "no vertex 7";
    EXPECT_EQ(arrowsFrom(view, view.VertexBox(0)->GetRect()), 1);
    EXPECT_EQ(arrowsFrom(view, view.VertexBox(1)->GetRect()), 0);
    const std::vector<std::string> texts = view.texts();
    EXPECT_TRUE(has(texts, "data"));
    EXPECT_TRUE(has(texts, "size"));
    EXPECT_TRUE(testsupport::showsTemplates(texts, "row: size|data  element: vertex|weight"));
}

TEST_F(LearnerStorageTest, AMatrixInVectorsHasNoVexs) {
    const GraphModel m = readAdjacencyMatrix(std::vector<std::vector<int>>{{0, 2}, {3, 0}}, GraphStyle{true, {"a", "b"}});
    Probe<MatrixView> view(m);
    // The vectors keep no vertex values: a vertex is its row.
    ASSERT_NE(view.VertexBox(1), nullptr);
    EXPECT_EQ(fieldsOf(*view.VertexBox(1)), (Fields{"2", "*"}));
    const std::vector<std::string> texts = view.texts();
    // The labels a and b come from the style, not from the vectors, so a view of what is stored
    // must not show them.
    EXPECT_FALSE(has(texts, "a"));
    EXPECT_FALSE(has(texts, "vexs"));
    EXPECT_TRUE(has(texts, "data"));
    ASSERT_NE(view.Cells(), nullptr);
}
