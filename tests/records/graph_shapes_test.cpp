// A table of the graph records a learner may declare: the four forms with
// every field name showGraph knows, fixed arrays, pointers and vectors,
// weights in weight or behind info, with and without kind, and vertex
// values of each kind. Each is read as our record of the same graph is,
// and shown; where the values are ours, the pixels are ours too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dsview/show.h"
#include "shown.h"
#include "support/test_support.h"

using namespace recordstest;

namespace {

// 0->1 (5), 0->2 (3), 1->2 (4), 2->3 (7), 3->0 (2): as arcs, or as edges.
const std::vector<ArcSpec> kArcs = {{0, 1, 5}, {0, 2, 3}, {1, 2, 4}, {2, 3, 7}, {3, 0, 2}};
// Fewer vertices than kMax, so the fixed arrays always have four unused slots at the end. A reader
// that went by the array's extent instead of vexnum would report eight vertices and fail the label
// check.
constexpr int kN = 4;
constexpr int kMax = 8;  // MAX_VERTEX_NUM of the fixed arrays
// The order matters: both undirected kinds come after the directed ones, so fillLists can test
// kind >= kUDG. The enumerators convert to int, which lets the same constants fill the records
// whose kind is a plain int.
enum Kind { kDG, kDN, kUDG, kUDN };

struct Point2 {
    int x, y;
};
// Kept in the same namespace as Point2 so that argument-dependent lookup finds it from templates
// in other namespaces. Point2{1, -1} prints as (1,-1), the label its case expects.
std::ostream& operator<<(std::ostream& os, const Point2& p) { return os << '(' << p.x << ',' << p.y << ')'; }

namespace city {
struct Code {
    int n;
};
// Found through the namespace of Code, its argument, in the same way. Code has no operator<<, so
// its labels have to come from here.
std::string dsview_label(const Code& c) { return "C" + std::to_string(c.n); }
}  // namespace city

// Starts at 7 so that a value cannot be mistaken for a vertex index: the case using it expects the
// labels 7 to 10, not 0 to 3.
enum Colour { Red = 7, Green, Blue, Black };

// ---- matrix forms -----------------------------------------------------------
struct MFixed { char vexs[kMax]; int arcs[kMax][kMax]; int vexnum, arcnum; Kind kind; };
// Here adj holds the weight of the cell. In WArc further down, the field of the same name holds
// the vertex an arc leads to.
struct ArcCell { double adj; int* info; };
struct MCells { std::string vexs[kMax]; ArcCell arcs[kMax][kMax]; int vexnum, edgenum; };
struct MPointers { int* vexs; int** arcs; int vexnum, arcnum; int kind; };
// An array of row pointers: the case must aim the first kN of them at real cells before fillMatrix
// writes through them.
struct MRowPointers { long vexs[kMax]; unsigned* arcs[kMax]; int vexnum, arcnum; int kind; };
struct MVectors { std::vector<int> vexs; std::vector<std::vector<int>> arcs; int vexnum, arcnum, kind; };
// arcs points to whole rows of kMax shorts, so stepping from one row to the next skips eight cells
// although only four are in use.
struct MRowArrays { double vexs[kMax]; short (*arcs)[kMax]; int vexnum, arcnum; Kind kind; };
struct MBools { Colour vexs[kMax]; bool arcs[kMax][kMax]; int vexnum, arcnum; };

// Sets cell (i, j) of any matrix (a number, or the adj of a cell).
template <typename C>
void setCell(C& c, int v) {
    // The choice has to be made at compile time, since c.adj would not compile for a plain number.
    // For bool cells the cast turns a weight such as 5 into true, so only the presence of the arc
    // survives.
    if constexpr (std::is_arithmetic_v<C>)
        c = static_cast<C>(v);
    else
        c.adj = v;
}

// Fills a matrix record whose vexs and arcs are ready for kN vertices.
template <typename G, typename Value>
void fillMatrix(G& g, bool undirected, Value value) {
    // Sets vexnum but neither the arc count nor the kind, because the name of the count differs
    // between records and some have no kind. Each case sets those itself.
    g.vexnum = kN;
    // Clears the kN x kN cells in use before any arc is written, so a case may hand over storage
    // it has not initialised. Cells beyond kN are left as they were.
    for (int i = 0; i < kN; ++i) {
        g.vexs[i] = value(i);
        for (int j = 0; j < kN; ++j)
            setCell(g.arcs[i][j], 0);
    }
    // Runs after the clearing, which would otherwise wipe the arcs. For an undirected graph {0, 1,
    // 5} puts 5 in both [0][1] and [1][0]; no pair of vertices appears twice in kArcs, so no
    // mirror overwrites another arc.
    for (const ArcSpec& a : kArcs) {
        setCell(g.arcs[a.tail][a.head], a.weight);
        if (undirected) setCell(g.arcs[a.head][a.tail], a.weight);
    }
}

// ---- adjacency lists ----------------------------------------------------------
struct TArc { int adjvex; TArc* nextarc; int* info; };
struct TVertex { char data; TArc* firstarc; };
struct LTextbook { TVertex vertices[kMax]; int vexnum, arcnum; int kind; };

struct WArc { int adj; double weight; WArc* nextarc; };
struct WVertex { int val; WArc* firstarc; };
struct LPointer { WVertex* vertices; int vexnum, arcnum; };

struct SArc { long adjvex; SArc* nextarc; };
struct SVertex { std::string key; SArc* firstarc; };
struct LVector { std::vector<SVertex> vertices; int vexnum, edgenum; Kind kind; };

struct EVertex { Point2 value; WArc* firstarc; };
struct LStream { EVertex vertices[kMax]; int vexnum, arcnum, kind; };

struct CVertex { city::Code elem; TArc* firstarc; };
// Without a count field, a reader can only learn the number of arcs by following the chains.
struct LLabel { CVertex* vertices; int vexnum; int kind; };  // no arc count: the arcs are read whatever

// Head insertion, each edge in both chains for an undirected kind, as ours.
template <typename G, typename Arc, typename Make>
void fillLists(G& g, std::deque<Arc>& pool, int kind, Make make) {
    // The firstarc pointers must be null on entry, as they end up terminating the chains. The pool
    // is a deque because push_back leaves its existing elements where they are; in a growing
    // vector the nodes would move and the links dangle.
    g.vexnum = kN;
    // Links the new node to the old first node before making it the first; the other way round it
    // would point to itself and the rest of the chain would be lost.
    const auto add = [&](int from, int to, int w) {
        pool.push_back(make(to, w));
        pool.back().nextarc = g.vertices[from].firstarc;
        g.vertices[from].firstarc = &pool.back();
    };
    // Later arcs come first in a chain: directed, vertex 0 gets 2 then 1. Undirected, it gets 3,
    // 2, 1, because 3->0 is also entered from the side of 0.
    for (const ArcSpec& a : kArcs) {
        add(a.tail, a.head, a.weight);
        if (kind >= kUDG) add(a.head, a.tail, a.weight);
    }
}

// ---- orthogonal lists ---------------------------------------------------------
struct TBox { int tailvex, headvex; TBox *hlink, *tlink; int* info; };
struct TVexNode { int data; TBox *firstin, *firstout; };
struct OTextbook { TVexNode xlist[kMax]; int vexnum, arcnum; };

struct WBox { int tailvex, headvex; WBox *hlink, *tlink; int weight; };
struct WVexNode { char key; WBox *firstin, *firstout; };
struct OPointer { WVexNode* xlist; int vexnum, arcnum; Kind kind; };

template <typename G, typename Box, typename Make>
void fillOrthogonal(G& g, std::deque<Box>& pool, Make make) {
    // Each arc has a single box that sits in two chains: hlink joins the arcs with the same head,
    // tlink those with the same tail. Vertex 2 ends with firstin at the box of 1->2, whose hlink
    // leads to 0->2.
    g.vexnum = kN;
    for (const ArcSpec& a : kArcs) {
        pool.push_back(make(a));
        Box* p = &pool.back();
        p->hlink = g.xlist[a.head].firstin;
        p->tlink = g.xlist[a.tail].firstout;
        // Both old chain heads have been saved in the box by now, so they can be replaced
        // together.
        g.xlist[a.head].firstin = g.xlist[a.tail].firstout = p;
    }
}

// ---- multilists ------------------------------------------------------------------
enum VisitIf { unvisited, visited };
struct TEBox { VisitIf mark; int ivex, jvex; TEBox *ilink, *jlink; int* info; };
struct TVexBox { int data; TEBox* firstedge; };
struct MLTextbook { TVexBox adjmulist[kMax]; int vexnum, edgenum; };

struct WEBox { int ivex, jvex; WEBox *ilink, *jlink; int weight; };
struct WVexBox { bool data; WEBox* firstedge; };
struct MLPointer { std::vector<WVexBox> adjmulist; int vexnum, edgenum; int kind; };

template <typename G, typename Box, typename Make>
void fillMultilist(G& g, std::deque<Box>& pool, Make make) {
    // Each edge has one box shared by the chains of both its ends, so a walk must pick the link by
    // which end it is on. From vertex 2: 2-3, then by ilink (2 is its ivex) to 1-2, then by jlink
    // (2 is its jvex) to 0-2, whose jlink is null.
    g.vexnum = kN;
    for (const ArcSpec& a : kArcs) {
        pool.push_back(make(a));
        // The two insertions below rely on tail and head being different vertices. With the same
        // vertex at both ends, the second would read back this very box as the old first and link
        // it to itself.
        Box* p = &pool.back();
        p->ilink = g.adjmulist[a.tail].firstedge;
        g.adjmulist[a.tail].firstedge = p;
        p->jlink = g.adjmulist[a.head].firstedge;
        g.adjmulist[a.head].firstedge = p;
    }
}

// What one case gives: the model, the circle and the storage view.
struct Result {
    dsview::GraphModel model;
    Shown circle;
    Shown storage;
};

template <typename G>
Result resultOf(const G& g) {
    // The reading and both showings are done here, while the case's local vectors and pools still
    // exist; the record only points into them, and they go when build returns.
    return Result{dsview::readGraphRecord(g), shownBy([&] { showGraph(g); }),
                  shownBy([&] { showGraph(g); }, "s", 2)};
}

struct GraphCase {
    const char* name;
    // A function rather than a ready record, so that the storage is created when the case runs and
    // lives through resultOf.
    std::function<Result()> build;
    Form form;  // our record of the same graph
    // The kind the reader must arrive at, also for records that have no kind field.
    int kind;
    std::vector<std::string> labels;
    bool oursPixels;  // the vertex values are ours (10 + i), so are the pixels of the circle
    // Texts the storage view must show (field names, fixed arrays), and
    // captions it must not (fields the record does not have).
    std::vector<std::string> storageTexts;
    std::vector<std::string> notShown = {};
};

int ourValue(int i) { return 10 + i; }

std::vector<GraphCase> graphCases() {
    return {
        {"matrix: char vexs, int arcs[MAX][MAX], a kind enum",
         [] {
             MFixed g{};
             fillMatrix(g, true, [](int i) { return char('A' + i); });
             g.arcnum = 5;
             g.kind = Kind(kUDN);
             return resultOf(g);
         },
         Form::Matrix, kUDN, {"A", "B", "C", "D"}, false, {"vexs[8]", "arcs[8][8]", "arcnum", "kind", "UDN"}},
        {"matrix: string vexs, ArcCell cells with adj, edgenum, no kind",
         [] {
             // The braces leave the info pointers null; setCell touches adj alone. Vertices 0 and
             // 2 are both Harbin, so this case also requires equal labels to stay separate
             // vertices.
             MCells g{};
             fillMatrix(g, false, [](int i) { return std::string(i % 2 ? "Xi'an" : "Harbin"); });
             g.edgenum = 5;
             return resultOf(g);
         },
         // Without a kind the cells decide: weights make it a network.
         Form::Matrix, kDN, {"Harbin", "Xi'an", "Harbin", "Xi'an"}, false, {"edgenum"}, {"kind"}},
        {"matrix: int* vexs, int** arcs (our shape)",
         [] {
             std::vector<int> vexs(kN), cells(kN * kN);
             std::vector<int*> rows(kN);
             // The 0 is vexnum, which fillMatrix sets. The record keeps the addresses of vexs and
             // rows, so neither vector may be resized from here on.
             MPointers g{vexs.data(), rows.data(), 0, 5, kDN};
             for (int i = 0; i < kN; ++i) rows[i] = &cells[i * kN];
             fillMatrix(g, false, ourValue);
             return resultOf(g);
         },
         Form::Matrix, kDN, {"10", "11", "12", "13"}, true, {"vexs", "arcs", "DN"}},
        {"matrix: long vexs[MAX], unsigned* arcs[MAX]",
         [] {
             std::vector<unsigned> cells(kN * kN);
             MRowPointers g{};
             // Row i starts at cell 4 * i. The last four row pointers stay null, so a reader must
             // stop at vexnum and not go on to kMax.
             for (int i = 0; i < kN; ++i) g.arcs[i] = &cells[i * kN];
             fillMatrix(g, false, ourValue);
             g.arcnum = 5;
             g.kind = kDG;
             return resultOf(g);
         },
         Form::Matrix, kDG, {"10", "11", "12", "13"}, true, {"vexs[8]", "arcs[8]"}},
        {"matrix: vectors",
         [] {
             MVectors g{std::vector<int>(kN), std::vector<std::vector<int>>(kN, std::vector<int>(kN)), 0, 5, kUDG};
             fillMatrix(g, true, ourValue);
             return resultOf(g);
         },
         Form::Matrix, kUDG, {"10", "11", "12", "13"}, true, {"vexs", "arcs", "row: size|data  no arc: 0"}},
        {"matrix: double vexs, short (*arcs)[MAX]",
         [] {
             // Only columns 0 to 3 get values, from fillMatrix; the other four of each row stay
             // indeterminate and must not be read.
             short rows[kN][kMax];
             MRowArrays g{};
             g.arcs = rows;
             fillMatrix(g, false, [](int i) { return 0.5 + i; });
             g.arcnum = 5;
             g.kind = Kind(kDN);
             return resultOf(g);
         },
         Form::Matrix, kDN, {"0.5", "1.5", "2.5", "3.5"}, false, {"vexs[8]", "arcs"}},
        {"matrix: enum vexs, bool cells, no kind",
         [] {
             // There is no kind and a bool cell cannot carry a weight, so this must read as a
             // plain directed graph, where MCells with its numbers reads as a network.
             MBools g{};
             fillMatrix(g, false, [](int i) { return static_cast<Colour>(Red + i); });
             g.arcnum = 5;
             return resultOf(g);
         },
         Form::Matrix, kDG, {"7", "8", "9", "10"}, false, {"vexs[8]", "arcs[8][8]"}, {"kind"}},
        {"lists: the textbook's VNode vertices[MAX], adjvex, InfoType *info",
         [] {
             auto pool = std::make_shared<std::deque<TArc>>();
             auto weights = std::make_shared<std::deque<int>>();
             LTextbook g{};
             for (int i = 0; i < kN; ++i) g.vertices[i].data = char('a' + i);
             fillLists(g, *pool, kDN, [&](int to, int w) {
                 // info points at the element just added. weights is a deque for the same reason
                 // as the pool: later additions must not move the earlier weights.
                 weights->push_back(w);
                 return TArc{to, nullptr, &weights->back()};
             });
             g.arcnum = 5;
             g.kind = kDN;
             return resultOf(g);
         },
         Form::List, kDN, {"a", "b", "c", "d"}, false,
         {"vertices[8]", "vertex: data|firstarc  arc node: adjvex|*info|nextarc"}},
        {"lists: a vertices pointer, adj, a double weight, val, no kind",
         [] {
             std::vector<WVertex> vertices(kN);
             std::deque<WArc> pool;
             for (int i = 0; i < kN; ++i) vertices[i] = WVertex{ourValue(i), nullptr};
             LPointer g{vertices.data(), 0, 5};
             // The weights are there, 5.5 for the first arc, yet without a kind the lists must
             // read as a plain graph. The expected arc node accordingly lists adj and nextarc but
             // no weight.
             fillLists(g, pool, kDG, [](int to, int w) { return WArc{to, w + 0.5, nullptr}; });
             return resultOf(g);
         },
         Form::List, kDG, {"10", "11", "12", "13"}, true, {"vertices", "vertex: val|firstarc  arc node: adj|nextarc"}},
        {"lists: a vector of vertices, string keys, edgenum, undirected",
         [] {
             std::deque<SArc> pool;
             // 10 counts arc nodes: fillLists makes two for each of the five edges when the kind
             // is undirected.
             LVector g{std::vector<SVertex>(kN), 0, 10, Kind(kUDG)};
             for (int i = 0; i < kN; ++i) g.vertices[i].key = std::string(1, char('p' + i)) + "ort";
             fillLists(g, pool, kUDG, [](int to, int) { return SArc{to, nullptr}; });
             return resultOf(g);
         },
         Form::List, kUDG, {"port", "qort", "rort", "sort"}, false,
         {"edgenum", "vertex: key|firstarc  arc node: adjvex|nextarc"}},
        {"lists: operator<< values",
         [] {
             std::deque<WArc> pool;
             LStream g{};
             for (int i = 0; i < kN; ++i) g.vertices[i].value = Point2{i, -i};
             fillLists(g, pool, kDN, [](int to, int w) { return WArc{to, double(w), nullptr}; });
             g.arcnum = 5;
             g.kind = kDN;
             return resultOf(g);
         },
         Form::List, kDN, {"(0,0)", "(1,-1)", "(2,-2)", "(3,-3)"}, false,
         {"vertex: value|firstarc  arc node: adj|weight|nextarc"}},
        {"lists: dsview_label values, elem, no arc count",
         [] {
             std::vector<CVertex> vertices(kN);
             std::deque<TArc> pool;
             for (int i = 0; i < kN; ++i) vertices[i].elem = city::Code{i * 100};
             LLabel g{vertices.data(), 0, kDG};
             fillLists(g, pool, kDG, [](int to, int) { return TArc{to, nullptr, nullptr}; });
             return resultOf(g);
         },
         Form::List, kDG, {"C0", "C100", "C200", "C300"}, false, {"vexnum", "kind"}, {"arcnum", "edgenum"}},
        {"orthogonal: the textbook's VexNode xlist[MAX], info, no kind",
         [] {
             std::deque<TBox> pool;
             OTextbook g{};
             for (int i = 0; i < kN; ++i) g.xlist[i].data = ourValue(i);
             // info is null in each box, so no weight can be found, and with no kind either the
             // case expects a directed graph.
             fillOrthogonal(g, pool, [](const ArcSpec& a) { return TBox{a.tail, a.head, nullptr, nullptr, nullptr}; });
             g.arcnum = 5;
             return resultOf(g);
         },
         Form::Orthogonal, kDG, {"10", "11", "12", "13"}, true, {"xlist[8]", "vertex: data|firstin|firstout  arc: tailvex|headvex|hlink|tlink"}, {"kind"}},
        {"orthogonal: an xlist pointer, weight, key",
         [] {
             std::vector<WVexNode> xlist(kN);
             std::deque<WBox> pool;
             for (int i = 0; i < kN; ++i) xlist[i] = WVexNode{char('0' + i), nullptr, nullptr};
             OPointer g{xlist.data(), 0, 5, Kind(kDN)};
             fillOrthogonal(g, pool, [](const ArcSpec& a) { return WBox{a.tail, a.head, nullptr, nullptr, a.weight}; });
             return resultOf(g);
         },
         Form::Orthogonal, kDN, {"0", "1", "2", "3"}, false,
         {"vertex: key|firstin|firstout  arc: tailvex|headvex|hlink|tlink|weight"}},
        {"multilist: the textbook's VexBox adjmulist[MAX], mark, info, no kind",
         [] {
             std::deque<TEBox> pool;
             MLTextbook g{};
             for (int i = 0; i < kN; ++i) g.adjmulist[i].data = ourValue(i);
             fillMultilist(g, pool,
                           [](const ArcSpec& a) { return TEBox{unvisited, a.tail, a.head, nullptr, nullptr, nullptr}; });
             // Five, not ten: a multilist stores an edge in one box, however many chains pass
             // through it.
             g.edgenum = 5;
             return resultOf(g);
         },
         Form::Multi, kUDG, {"10", "11", "12", "13"}, true,
         {"adjmulist[8]", "vertex: data|firstedge  edge: mark|ivex|ilink|jvex|jlink"}, {"kind"}},
        {"multilist: a vector adjmulist, no mark, weight, bool values",
         [] {
             std::deque<WEBox> pool;
             MLPointer g{std::vector<WVexBox>(kN), 0, 5, kUDN};
             for (int i = 0; i < kN; ++i) g.adjmulist[i].data = i % 2 == 0;
             fillMultilist(g, pool, [](const ArcSpec& a) { return WEBox{a.tail, a.head, nullptr, nullptr, a.weight}; });
             return resultOf(g);
         },
         Form::Multi, kUDN, {"true", "false", "true", "false"}, false,
         {"vertex: data|firstedge  edge: ivex|ilink|jvex|jlink|weight"}},
    };
}

// Matches a whole text, not a part of one: "kind" is not found in a longer text that merely
// includes the word.
bool contains(const std::vector<std::string>& texts, const std::string& want) {
    return std::find(texts.begin(), texts.end(), want) != texts.end();
}

}  // namespace

TEST(GraphRecordShapes, EachShapeReadsAsOurRecordOfTheSameGraph) {
    for (const GraphCase& c : graphCases()) {
        SCOPED_TRACE(c.name);
        const Result r = c.build();
        const dsview::GraphModel ours = ourGraphModel(c.form, c.kind, kN, kArcs);
        EXPECT_EQ(r.model.labels, c.labels);
        EXPECT_EQ(r.model.kind, c.kind);
        // Weights only count for networks; a graph's may be anything.
        if (ours.network()) {
            EXPECT_EQ(arcTexts(r.model), arcTexts(ours));
        } else {
            // Must be an ASSERT, since the loop indexes both vectors by the size of ours. A
            // failure here leaves the test at once, so the cases after it do not run.
            ASSERT_EQ(r.model.arcs.size(), ours.arcs.size());
            // Compared position by position, so the order of the arcs counts too; this is why the
            // fill functions have to insert in the same way as our own records.
            for (std::size_t k = 0; k < ours.arcs.size(); ++k) {
                EXPECT_EQ(r.model.arcs[k].from, ours.arcs[k].from);
                EXPECT_EQ(r.model.arcs[k].to, ours.arcs[k].to);
                EXPECT_FALSE(r.model.arcs[k].wrong);
            }
        }
        EXPECT_EQ(r.circle.err, "");
        EXPECT_EQ(r.circle.out, "");
        for (const std::string& label : c.labels)
            EXPECT_TRUE(contains(r.circle.texts, label)) << label;
        for (const std::string& text : c.storageTexts)
            EXPECT_TRUE(dsview::testsupport::showsTemplates(r.storage.texts, text)) << text;
        for (const std::string& text : c.notShown)
            EXPECT_FALSE(contains(r.storage.texts, text)) << text;
        EXPECT_FALSE(samePixels(r.circle.shot, r.storage.shot)) << "s shows the storage";
        if (c.oursPixels) {
            // Only the circle is compared with ours. The storage view shows field names and array
            // sizes, which differ from record to record even when the graph is the same.
            EXPECT_TRUE(samePixels(r.circle.shot, ourGraphAsLearners(c.form, c.kind, kN, kArcs).shot));
        }
    }
}
