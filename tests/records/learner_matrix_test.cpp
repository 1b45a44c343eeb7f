// Matrices a learner keeps without a kind: the other textbook's AMGraph
// (MaxInt 32767 for no arc), a bare int g[6][6] and vectors with 0 for no
// edge. What means no arc is found in the cells, a symmetric matrix is
// undirected, weights make a network; an edge typed twice into lists is said
// and drawn once with its count. Compiled against <dsview/show.h> alone.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "dsview/show.h"
#include "shown.h"
#include "support/test_support.h"

#include <stdio.h>

#define MaxInt 32767
#define MVNum 8
typedef char VerTexType;
typedef int ArcType;
typedef struct {
    VerTexType vexs[MVNum];
    ArcType arcs[MVNum][MVNum];
    int vexnum, arcnum;
} AMGraph;

// The same with short cells, whose maximum means no arc.
typedef struct {
    char vexs[MVNum];
    short arcs[MVNum][MVNum];
    int vexnum, arcnum;
} ShortGraph;

namespace {

using recordstest::Shown;
using recordstest::shownBy;

bool has(const std::vector<std::string>& texts, const std::string& want) {
    return std::find(texts.begin(), texts.end(), want) != texts.end();
}

// The book's CreateUDN over a table of edges: every cell MaxInt, then each
// edge into both of its cells.
struct Edge {
    int i, j, w;
};
template <typename G>
void createUDN(G& g, int n, const std::vector<Edge>& edges, int noArc, int diagonal, bool mirrored = true) {
    g.vexnum = n;
    g.arcnum = static_cast<int>(edges.size());
    for (int i = 0; i < n; ++i) {
        g.vexs[i] = static_cast<char>('A' + i);
        for (int j = 0; j < n; ++j)
            g.arcs[i][j] = static_cast<decltype(+g.arcs[0][0])>(i == j ? diagonal : noArc);
    }
    for (const Edge& e : edges) {
        g.arcs[e.i][e.j] = static_cast<decltype(+g.arcs[0][0])>(e.w);
        if (mirrored) g.arcs[e.j][e.i] = g.arcs[e.i][e.j];
    }
}

const std::vector<Edge> kRoads = {{0, 1, 6}, {0, 2, 1}, {0, 3, 5}, {1, 2, 5}, {1, 4, 3},
                                  {2, 3, 5}, {2, 4, 6}, {2, 5, 4}, {3, 5, 2}};

std::string weightsOf(const dsview::GraphModel& m) {
    std::string out;
    for (const dsview::GraphModel::Arc& a : m.arcs)
        out += std::string(out.empty() ? "" : " ") + m.labels[static_cast<std::size_t>(a.from)] +
               m.labels[static_cast<std::size_t>(a.to)] + a.weight;
    return out;
}

}  // namespace

// The other textbook's network: 32767 in every cell without an edge and on
// the diagonal, no kind. Drawn as an undirected network with its weights,
// 32767 nowhere, and the storage's no-arc cells as infinity.
TEST(LearnerMatrices, TheOtherTextbooksAMGraphIsAnUndirectedNetwork) {
    static AMGraph G;
    createUDN(G, 6, kRoads, MaxInt, MaxInt);
    const dsview::GraphModel m = dsview::readGraphRecord(G);
    EXPECT_EQ(m.kind, 3) << "UDN";
    EXPECT_EQ(m.foundNoArc, MaxInt);
    EXPECT_EQ(weightsOf(m), "AB6 AC1 AD5 BC5 BE3 CD5 CE6 CF4 DF2");
    EXPECT_TRUE(m.problems.empty());
    const Shown circle = shownBy([&] { showGraph(G); });
    EXPECT_EQ(circle.err, "");
    for (const char* w : {"6", "1", "3", "4", "2"})
        EXPECT_TRUE(has(circle.texts, w)) << w;
    EXPECT_FALSE(has(circle.texts, "32767"));
    const Shown storage = shownBy([&] { showGraph(G); }, "s", 2);
    EXPECT_FALSE(has(storage.texts, "32767"));
    EXPECT_TRUE(has(storage.texts, std::string("no arc: ") + dsview::kInfinityChar + " (and 32767)"));
}

// What the cells say, case by case.
TEST(LearnerMatrices, WhatMeansNoArcAndWhichKind) {
    struct Case {
        const char* name;
        std::vector<Edge> edges;
        int noArc, diagonal;
        bool mirrored;
        int kind;          // DG 0, DN 1, UDG 2, UDN 3
        double found;      // the matrix's own infinity, 0 for none
        const char* arcs;  // weightsOf
    };
    const std::vector<Case> cases = {
        {"MaxInt everywhere but the edges, 0 on the diagonal", {{0, 1, 7}, {1, 2, 3}}, MaxInt, 0, true, 3, MaxInt,
         "AB7 BC3"},
        {"a dense network: MaxInt on the diagonal only", {{0, 1, 7}, {0, 2, 2}, {1, 2, 3}}, MaxInt, MaxInt, true, 3,
         MaxInt, "AB7 AC2 BC3"},
        {"999 as infinity", {{0, 1, 7}, {1, 2, 3}}, 999, 999, true, 3, 999, "AB7 BC3"},
        {"a heavy weight stays a weight", {{0, 1, 100}, {1, 2, 3}, {2, 3, 5}}, 0, 0, true, 3, 0, "AB100 BC3 CD5"},
        {"one-sided: directed", {{0, 1, 7}, {1, 2, 3}}, MaxInt, MaxInt, false, 1, MaxInt, "AB7 BC3"},
        {"ones: an undirected graph", {{0, 1, 1}, {1, 2, 1}}, 0, 0, true, 2, 0, "AB1 BC1"},
        {"ones one way: a directed graph", {{0, 1, 1}, {1, 2, 1}}, 0, 0, false, 0, 0, "AB1 BC1"},
        {"INT_MAX, as the first textbook", {{0, 1, 7}}, INT_MAX, INT_MAX, true, 3, 0, "AB7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        static AMGraph G;
        createUDN(G, 4, c.edges, c.noArc, c.diagonal, c.mirrored);
        const dsview::GraphModel m = dsview::readGraphRecord(G);
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.foundNoArc, c.found);
        EXPECT_EQ(weightsOf(m), c.arcs);
        EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    }
    // Short cells: their maximum is no arc whatever the diagonal holds.
    static ShortGraph S;
    createUDN(S, 3, {{0, 1, 4}, {1, 2, 9}}, SHRT_MAX, 0);
    const dsview::GraphModel s = dsview::readGraphRecord(S);
    EXPECT_EQ(s.kind, 3);
    EXPECT_EQ(weightsOf(s), "AB4 BC9");
    // setNoArc, reachable from <dsview/show.h>, takes over: only its value
    // means no arc, and the matrix's own is not looked for.
    dsview::setNoArc(-1);
    static AMGraph F;
    createUDN(F, 3, {{0, 1, 4}}, -1, -1);
    EXPECT_EQ(weightsOf(dsview::readGraphRecord(F)), "AB4");
    dsview::graphread::useDefaultNoArc();
}

// int g[6][6] and its vectors, 0 for no edge: shown by showGraph, the same
// picture both ways, undirected when symmetric; lists of vectors are lists.
TEST(LearnerMatrices, ABareArrayAndVectorsOfZerosAndOnes) {
    int g[6][6] = {};
    std::vector<std::vector<int>> v(6, std::vector<int>(6, 0));
    std::vector<std::vector<int>> adj(6);
    const int edges[][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 5}};
    for (const auto& e : edges) {
        g[e[0]][e[1]] = g[e[1]][e[0]] = 1;
        v[static_cast<std::size_t>(e[0])][static_cast<std::size_t>(e[1])] = 1;
        v[static_cast<std::size_t>(e[1])][static_cast<std::size_t>(e[0])] = 1;
        adj[static_cast<std::size_t>(e[0])].push_back(e[1]);
        adj[static_cast<std::size_t>(e[1])].push_back(e[0]);
    }
    const dsview::GraphStyle none{};
    EXPECT_EQ(dsview::readMatrixRows(g, none, true).kind, 2) << "UDG";
    EXPECT_EQ(dsview::readMatrixRows(g, none, true).arcs.size(), 6u);
    EXPECT_EQ(dsview::readAdjacencyLists(adj, none, true).kind, 2);
    const Shown array = shownBy([&] { showGraph(g); });
    const Shown vectors = shownBy([&] { showGraph(v); });
    const Shown lists = shownBy([&] { showGraph(adj); });
    EXPECT_EQ(array.err, "");
    EXPECT_TRUE(recordstest::samePixels(array.shot, vectors.shot));
    EXPECT_TRUE(recordstest::samePixels(array.shot, lists.shot));
    // One cell without its mirror: a directed graph, no fault.
    g[5][0] = 1;
    EXPECT_EQ(dsview::readMatrixRows(g, none, true).kind, 0) << "DG";
    EXPECT_EQ(shownBy([&] { showGraph(g); }).err, "");
}

// An edge typed twice into the lists: said once, drawn once with x2.
TEST(LearnerMatrices, AnEdgeTypedTwiceIsSaidAndDrawnOnceWithItsCount) {
    std::vector<std::vector<int>> adj(4);
    auto add = [&](int a, int b) {
        adj[static_cast<std::size_t>(a)].push_back(b);
        adj[static_cast<std::size_t>(b)].push_back(a);
    };
    add(0, 1);
    add(1, 2);
    add(1, 2);  // typed twice
    add(2, 3);
    const dsview::GraphModel m = dsview::readAdjacencyLists(adj, dsview::GraphStyle{}, true);
    ASSERT_EQ(m.arcs.size(), 3u);
    int counted = 0;
    for (const dsview::GraphModel::Arc& a : m.arcs)
        if (a.count == 2) {
            ++counted;
            EXPECT_EQ(std::min(a.from, a.to), 1);
            EXPECT_EQ(std::max(a.from, a.to), 2);
            EXPECT_EQ(a.weight, "x2");
            EXPECT_FALSE(a.wrong);
        }
    EXPECT_EQ(counted, 1);
    const Shown shown = shownBy([&] { showGraph(adj); });
    EXPECT_EQ(shown.err, "dsview: an edge is stored more than once (typed twice?): 1-2 x2; drawn once, with the count\n");
    EXPECT_TRUE(has(shown.texts, "x2"));
    // A network's weight keeps its count beside it; a typed-twice arc of a
    // learner's record is said by its labels.
    std::vector<std::vector<std::pair<int, int>>> roads(2);
    roads[0] = {{1, 5}, {1, 5}};
    roads[1] = {{0, 5}, {0, 5}};
    dsview::GraphStyle named{};
    named.labels = {"Xi'an", "Lanzhou"};
    const dsview::GraphModel r = dsview::readAdjacencyLists(roads, named, true);
    ASSERT_EQ(r.arcs.size(), 1u);
    EXPECT_EQ(r.arcs[0].weight, "5 x2");
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("Xi'an-Lanzhou (0-1) x2"), std::string::npos) << r.problems[0];
}
