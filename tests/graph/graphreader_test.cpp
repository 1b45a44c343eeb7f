// The readers: what each storage form's record is found to hold, and what
// is found wrong with it (one-sided edges, boxes on the wrong chain, loops,
// null arrays), each said once in one line.
#include "dsview/graph/recordaccess.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "graphinfo_support.h"
#include "storage_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

using Matrix = std::vector<std::vector<int>>;
using Arcs = std::vector<ModelArc>;
using Lines = std::vector<std::string>;

// ---- adjacency matrix ---------------------------------------------------------

class MatrixRead : public ::testing::Test {
protected:
    // setNoArc changes a setting that outlives the test that calls it. Putting the default back
    // here, not in the test bodies, also covers a test that a fatal assertion ends early, and
    // MatrixCases gets it by inheritance.
    void TearDown() override { graphread::useDefaultNoArc(); }
};

TEST_F(MatrixRead, NoArcCellsOfANetworkHoldZeroOrInfinity) {
    const int inf = INT_MAX;
    MatrixGraph zeros(DN, Matrix{{0, 5, 0}, {0, 0, -3}, {12, 0, 0}});
    // arcnum is given as 3 because MatrixGraph counts the non-zero cells by default, and with
    // INT_MAX in the empty ones that would make 9.
    MatrixGraph infinities(DN, Matrix{{inf, 5, inf}, {inf, inf, -3}, {12, inf, inf}}, 3);
    const GraphModel a = readGraph(zeros.g);
    const GraphModel b = readGraph(infinities.g);
    const Arcs expected{{0, 1, "5", false}, {1, 2, "-3", false}, {2, 0, "12", false}};
    EXPECT_EQ(arcsOf(a), expected);
    EXPECT_EQ(arcsOf(b), expected);
    EXPECT_TRUE(a.problems.empty());
    EXPECT_TRUE(b.problems.empty());
    EXPECT_TRUE(a.otherNoArcCells.empty());
    EXPECT_EQ(b.otherNoArcCells.size(), 6u) << "the infinity cells are known, to be shown as such";
    EXPECT_EQ(a.labels, (Lines{"100", "101", "102"}));
}

// While -1 means no arc, 0 and INT_MAX are ordinary weights, so the cells [0][1] and [1][0] give
// arcs and the diagonal gives none.
TEST_F(MatrixRead, SetNoArcMakesZeroAWeight) {
    setNoArc(-1);
    MatrixGraph g(DN, Matrix{{-1, 0}, {INT_MAX, -1}}, 2);
    EXPECT_EQ(arcsOf(readGraph(g.g)), (Arcs{{0, 1, "0", false}, {1, 0, "2147483647", false}}));
    // The same record is read again under the default. The setting is looked up at each read and
    // not kept with the record, so the answer turns round: 0 and INT_MAX are empty cells and each
    // -1 on the diagonal is a loop.
    graphread::useDefaultNoArc();
    EXPECT_EQ(arcsOf(readGraph(g.g)), (Arcs{{0, 0, "-1", false}, {1, 1, "-1", false}}));
}

// The name becomes part of the test's name through CaseName, so it must be unique and made of
// letters, digits and underscores. Problems are compared whole and in order: an empty list asserts
// that nothing is reported.
struct MatrixCase {
    const char* name;
    GraphKind kind;
    Matrix matrix;
    Arcs arcs;
    Lines problems;
};
void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixCases : public MatrixRead, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(MatrixCases, ReadsTheArcsAndSaysWhatIsWrong) {
    const MatrixCase& c = GetParam();
    // arcnum is left at the number of non-zero cells, which counts an undirected edge twice: the
    // symmetric case has arcnum 4 for two edges and still expects no problem.
    MatrixGraph g(c.kind, c.matrix);
    const GraphModel m = readGraph(g.g);
    EXPECT_EQ(arcsOf(m), c.arcs);
    EXPECT_EQ(m.problems, c.problems);
}

// An edge found on one side keeps the direction of its cell: in oneSided, arcs[2][0] gives 2-0,
// not 0-2, and the true marks it red. With both cells filled the edge is listed once, from the
// upper cell, and in otherWeight the weights join as "5/7", the upper one first.
INSTANTIATE_TEST_SUITE_P(
    Graphs, MatrixCases,
    ::testing::Values(
        MatrixCase{"symmetric", UDN, {{0, 4, 0}, {4, 0, 7}, {0, 7, 0}}, {{0, 1, "4", false}, {1, 2, "7", false}}, {}},
        // Edges below the diagonal alone, or above it alone, are drawn in red.
        MatrixCase{"oneSided",
                   UDG,
                   {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}},
                   {{0, 1, "", true}, {2, 0, "", true}},
                   {"dsview: the matrix of an undirected graph is not symmetric: 2 edges are stored on one side "
                    "only (arcs[0][1] 1 without arcs[1][0] and arcs[2][0] 1 without arcs[0][2]); drawn in red"}},
        MatrixCase{"otherWeight",
                   UDN,
                   {{0, 5}, {7, 0}},
                   {{0, 1, "5/7", true}},
                   {"dsview: an edge has another weight in its mirror cell: 100-101 (0-1) (arcs[0][1] 5, arcs[1][0] 7); "
                    "drawn in red with both weights"}},
        // A graph's weights do not count: 1 and 2 both mean an edge.
        MatrixCase{"graphWeightsDoNotCount", UDG, {{0, 1}, {2, 0}}, {{0, 1, "", false}}, {}},
        MatrixCase{"loops", DN, {{3, 0}, {1, 4}}, {{0, 0, "3", false}, {1, 0, "1", false}, {1, 1, "4", false}}, {}},
        MatrixCase{"undirectedLoop", UDN, {{0, 2}, {2, 9}}, {{0, 1, "2", false}, {1, 1, "9", false}}, {}},
        // An unknown kind is drawn as a directed network: every cell.
        MatrixCase{"kindSeven",
                   static_cast<GraphKind>(7),
                   {{0, 2}, {3, 0}},
                   {{0, 1, "2", false}, {1, 0, "3", false}},
                   {"dsview: the graph's kind is 7, not DG (0), DN (1), UDG (2) or UDN (3); it is drawn as a "
                    "directed network (DN)"}}),
    CaseName{});

// Null arrays: drawn as far as they can be, said once; arcs never read when
// there are no arcs.
TEST_F(MatrixRead, NullArraysAreSaidAndNotRead) {
    int vexs[3] = {7, 8, 9};
    MGraph noArcs{vexs, nullptr, 3, 0, DG};
    GraphModel m = readGraph(noArcs);
    EXPECT_FALSE(m.arcsRead);
    EXPECT_TRUE(m.arcs.empty());
    EXPECT_TRUE(m.problems.empty()) << "a graph without arcs needs no matrix";

    MGraph nullArcs{vexs, nullptr, 3, 2, DG};
    m = readGraph(nullArcs);
    EXPECT_TRUE(m.arcsNull);
    EXPECT_EQ(m.labels, (Lines{"7", "8", "9"}));
    EXPECT_EQ(m.problems, (Lines{"dsview: the graph has 3 vertices and arcnum 2, but arcs is null; it is drawn "
                                 "without arcs"}));

    // Only row 1 is missing, between two good ones, to show that one null row does not end the
    // reading: 0->1 comes from row 0 and 2->0 from row 2. vexs is null as well, so both problems
    // must be reported.
    int row0[3] = {0, 1, 0};
    int row2[3] = {1, 0, 0};
    int* rows[3] = {row0, nullptr, row2};
    MGraph nullRow{nullptr, rows, 3, 2, DG};
    m = readGraph(nullRow);
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 1, "", false}, {2, 0, "", false}}));
    EXPECT_EQ(m.labels, (Lines{"?", "?", "?"}));
    EXPECT_FALSE(m.rowRead(1));
    EXPECT_TRUE(m.rowRead(2));
    EXPECT_EQ(m.problems, (Lines{"dsview: the graph has 3 vertices but vexs is null; its vertices are drawn as \"?\"",
                                 "dsview: row 1 of arcs is null; its arcs are not drawn"}));
}

// ---- adjacency lists --------------------------------------------------------------

struct ListCase {
    const char* name;
    GraphKind kind;
    Chains chains;
    Arcs arcs;
    Lines problems;
};
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListCases : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListCases, ReadsTheChainsAndSaysWhatIsWrong) {
    const ListCase& c = GetParam();
    ListGraph g(c.kind, c.chains);
    const GraphModel m = readGraph(g.g);
    EXPECT_EQ(arcsOf(m), c.arcs);
    EXPECT_EQ(m.problems, c.problems);
}

// Arcs come in the order in which a walk of the chains from vertex 0 on first meets them. In
// undirected, 0-2 stands before 0-1 because it does so in 0's chain, and the copies in the chains
// of 1 and 2 add nothing. An edge held by one end keeps the direction of that chain, hence 2-0 in
// oneSidedFromTheLargerEnd.
INSTANTIATE_TEST_SUITE_P(
    Graphs, ListCases,
    ::testing::Values(
        ListCase{"directed", DN, {{{2, 8}, {1, 3}}, {}, {{0, 4}}}, {{0, 2, "8", false}, {0, 1, "3", false}, {2, 0, "4", false}}, {}},
        // Each edge once, whichever chain order; a loop stored at both ends is one loop.
        ListCase{"undirected",
                 UDN,
                 {{{2, 5}, {1, 4}}, {{0, 4}, {1, 6}, {1, 6}}, {{0, 5}}},
                 {{0, 2, "5", false}, {0, 1, "4", false}, {1, 1, "6", false}},
                 {}},
        ListCase{"oneSided",
                 UDG,
                 {{{1, 1}, {2, 1}}, {{0, 1}}, {}},
                 {{0, 1, "", false}, {0, 2, "", true}},
                 {"dsview: an edge of the undirected graph is in the arc chain of one end only: 100-102 (0-2) (in "
                  "the chain of 100 (0) only); drawn in red"}},
        ListCase{"oneSidedFromTheLargerEnd",
                 UDN,
                 {{}, {}, {{0, 9}}},
                 {{2, 0, "9", true}},
                 {"dsview: an edge of the undirected graph is in the arc chain of one end only: 102-100 (2-0) (in "
                  "the chain of 102 (2) only); drawn in red"}},
        ListCase{"otherWeight",
                 UDN,
                 {{{1, 5}}, {{0, 7}}},
                 {{0, 1, "5/7", true}},
                 {"dsview: an edge has another weight in the chain of its other end: 100-101 (0-1) (5 in the chain of "
                  "100 (0), 7 in that of 101 (1)); drawn in red with both weights"}},
        // An index outside the vertex range is kept for the storage view; the
        // circle leaves it out.
        ListCase{"noSuchVertex",
                 DG,
                 {{{5, 1}}, {}},
                 {{0, 5, "", false}},
                 {"dsview: arc (0, 5) skipped: vertex 5 does not exist (the graph has 2 vertices)"}},
        ListCase{"kindMinusOne",
                 static_cast<GraphKind>(-1),
                 {{{1, 2}}, {{0, 3}}},
                 {{0, 1, "2", false}, {1, 0, "3", false}},
                 {"dsview: the graph's kind is -1, not DG (0), DN (1), UDG (2) or UDN (3); it is drawn as a "
                  "directed network (DN)"}}),
    CaseName{});

TEST(ListRead, LoopingAndSharedChains) {
    // ListGraph fills nodes chain by chain: nodes[0] to nodes[2] are 0->1, 0->2 and 0->3, and
    // nodes[3] is 1->2.
    ListGraph g(DG, Chains{{{1, 1}, {2, 2}, {3, 3}}, {{2, 4}}, {}, {}});
    g.nodes[2].nextarc = &g.nodes[1];  // 0's chain loops back to its second node
    g.nodes[3].nextarc = &g.nodes[1];  // 1's chain runs into 0's
    const GraphModel m = readGraph(g.g);
    // The chain of 0 gives three arcs before it comes back to nodes[1]. The chain of 1 gives its
    // own 1->2, then goes through nodes[1] and nodes[2], which are read as arcs of 1 to 2 and 3;
    // these are red, since the nodes already belong to the chain of 0.
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 1, "", false},
                               {0, 2, "", false},
                               {0, 3, "", false},
                               {1, 2, "", false},
                               {1, 2, "", true},
                               {1, 3, "", true}}));
    // Positions count from 1 within each chain. Seen from vertex 1, nodes[3], nodes[1] and
    // nodes[2] are nodes 1 to 3, so the one loop is reported for both chains.
    EXPECT_EQ(m.problems,
              (Lines{"dsview: the arc chain of vertex 100 (0) (firstarc, nextarc) loops: node 3 of the chain links "
                     "back to node 2; its walk stops after node 3",
                     "dsview: the arc chain of vertex 101 (1) (firstarc, nextarc) loops: node 3 of the chain links "
                     "back to node 2; its walk stops after node 3",
                     "dsview: an arc node is shared by two chains (the chain of 101 (1) runs into node 2 of the chain "
                     "of 100 (0)); the links into them are drawn in red"}));
    // The link back is marked with the box it returns to; the link into the
    // other chain is red.
    int p = m.heads[0].first.box;
    for (int k = 0; k < 2; ++k)
        p = m.boxes[static_cast<std::size_t>(p)].link[0].box;
    const GraphModel::Link& back = m.boxes[static_cast<std::size_t>(p)].link[0];
    EXPECT_TRUE(back.wrong);
    EXPECT_EQ(back.loopMark, 2);
    // This is the link out of the first box of 1's chain. It is wrong without closing a loop, so
    // its mark stays 0, where the link back carries 2, the place in the chain of the box it
    // returns to.
    const GraphModel::Link& into = m.boxes[static_cast<std::size_t>(m.heads[1].first.box)].link[0];
    EXPECT_TRUE(into.wrong);
    EXPECT_EQ(into.loopMark, 0);
}

TEST(ListRead, NullVertexArray) {
    ALGraph g{nullptr, 2, 1, DG};
    const GraphModel m = readGraph(g);
    EXPECT_EQ(m.labels, (Lines{"?", "?"}));
    EXPECT_TRUE(m.arcs.empty());
    EXPECT_EQ(m.problems, (Lines{"dsview: the graph has 2 vertices but vertices is null; its vertices are drawn as "
                                 "\"?\", without arcs"}));
}

// ---- orthogonal lists ---------------------------------------------------------------

TEST(OrthogonalRead, WellFormedListsAgree) {
    // OrthogonalGraph from the walk tests cannot serve here: it puts a false headvex and a false
    // tlink in its boxes and poisons them under AddressSanitizer, while this reader compares the
    // leaving chains with the entering ones.
    OrthoGraph g(DN, 3, {{0, 1, 5}, {1, 2, 6}, {2, 0, 7}, {0, 2, 8}});
    const GraphModel m = readGraph(g.g);
    EXPECT_TRUE(m.problems.empty());
    ASSERT_EQ(m.arcs.size(), 4u);
    for (const GraphModel::Arc& a : m.arcs)
        EXPECT_FALSE(a.wrong);
}

TEST(OrthogonalRead, OnlyTheLeavingChainsBuilt) {
    OrthoGraph g(DG, 3, {{0, 1, 1}, {1, 2, 1}}, /*entering=*/false);
    const GraphModel m = readGraph(g.g);
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 1, "", true}, {1, 2, "", true}}));
    EXPECT_EQ(m.problems, (Lines{"dsview: 2 arcs are on a leaving chain (firstout, tlink) but on no entering chain "
                                 "(firstin, hlink): 100->101 (0->1) and 101->102 (1->2); drawn in red"}));
}

TEST(OrthogonalRead, BoxOnAnotherVertexsEnteringChain) {
    // The arc 0->2 linked into the entering chain of 1 instead of 2.
    OrthoGraph g(DN, 3, {{0, 1, 4}, {0, 2, 9}});
    g.xlist[2].firstin = nullptr;
    g.boxes[0].hlink = &g.boxes[1];
    const GraphModel m = readGraph(g.g);
    // The ends come from the box's own fields, not from the chain it was found on, so it stays
    // 0->2. Its absence from the chain of 2 gets no problem of its own.
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 1, "4", false}, {0, 2, "9", true}}));
    EXPECT_EQ(m.problems, (Lines{"dsview: an arc box is on the wrong chain: 100->102 (0->2) on the entering chain of "
                                 "101 (1), which it does not enter; drawn as their fields say, in red"}));
}

// ---- multilists -----------------------------------------------------------------------

TEST(MultilistRead, EachEdgeOnceFromBothChains) {
    TextbookMulti g(UDN, 3, {{0, 1, 4}, {0, 2, 5}, {1, 2, 6}});
    const GraphModel m = readGraph(g.g);
    EXPECT_TRUE(m.problems.empty());
    // Each insertion goes to the front, so 0's chain runs 0-2, 0-1 and gives the first two arcs;
    // 1's chain then adds 1-2, and the chain of 2 has nothing new.
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 2, "5", false}, {0, 1, "4", false}, {1, 2, "6", false}}));
}

// Edge 0-1, then the loops 0-0 and 1-1 at the front of the chains, as the
// textbook inserts them: the walk goes on past each loop.
TEST(MultilistRead, LoopsAtTheFrontOfTheChains) {
    TextbookMulti g(UDG, 2, {{0, 1, 1}, {0, 0, 1}, {1, 1, 1}});
    const GraphModel m = readGraph(g.g);
    EXPECT_TRUE(m.problems.empty());
    // Both chains begin with a loop, so 0-1 is in the list only if a walk goes on past one.
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 0, "", false}, {0, 1, "", false}, {1, 1, "", false}}));
}

// A box that does not touch the vertex has to stand last in a MultiGraph chain: the constructor
// checks a box's ends when it links on from it, and nothing follows 2-3 in the chain of 0.
TEST(MultilistRead, BoxesOnOneChainOrTheWrongOne) {
    // Edge 2-3 linked into the chain of 0, which it does not touch, and
    // never into those of 2 and 3.
    MultiGraph g(UDG, {{0, 1, 1}, {2, 3, 1}}, {{0, 1}, {0}, {}, {}});
    const GraphModel m = readGraph(g.g);
    EXPECT_EQ(arcsOf(m), (Arcs{{0, 1, "", false}, {2, 3, "", true}}));
    EXPECT_EQ(m.problems, (Lines{"dsview: an edge box is on the chain of a vertex they do not touch (102-103 (2-3) on "
                                 "the edge chain of 100 (0)); drawn as their fields say, in red"}));

    // Box 0 is 0-1 and has vertex 1 as its jvex, so the chain of 1 goes on to 1-2 through jlink.
    // The chain of 2 stays empty, which leaves 1-2 on the chain of one end.
    MultiGraph half(UDN, {{0, 1, 1}, {1, 2, 2}}, {{0}, {0, 1}, {}});
    const GraphModel h = readGraph(half.g);
    EXPECT_EQ(arcsOf(h), (Arcs{{0, 1, "1", false}, {1, 2, "2", true}}));
    EXPECT_EQ(h.problems, (Lines{"dsview: an edge is not on the edge chains of both ends: 101-102 (1-2) (on the chain "
                                 "of 101 (1), not on that of 102 (2)); drawn in red"}));
}

TEST(MultilistRead, DirectedKindsGiveAnArcFromEachEnd) {
    TextbookMulti g(DN, 2, {{0, 1, 3}});
    // One box lies on two chains. Under a directed kind each chain gives an arc away from its own
    // vertex, so the pair is not merged and neither arc is red.
    EXPECT_EQ(arcsOf(readGraph(g.g)), (Arcs{{0, 1, "3", false}, {1, 0, "3", false}}));
}

TEST(MultilistRead, NullVertexArrayAndNoArcs) {
    AMLGraph g{nullptr, 4, 3, UDG};
    EXPECT_EQ(readGraph(g).problems, (Lines{"dsview: the graph has 4 vertices but adjmulist is null; its vertices "
                                            "are drawn as \"?\", without arcs"}));
    // A whole edge is built and only the count is set to 0 afterwards, so the empty boxes show
    // that edgenum decides: links that are there are not followed.
    TextbookMulti none(UDG, 2, {{0, 1, 1}});
    none.g.edgenum = 0;
    const GraphModel m = readGraph(none.g);
    EXPECT_FALSE(m.arcsRead);
    EXPECT_TRUE(m.arcs.empty());
    EXPECT_TRUE(m.boxes.empty());
}

}  // namespace
