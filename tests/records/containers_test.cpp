// Graphs kept in standard containers give the pixels of our records of the
// same graph: adjacency lists in vectors those of an ALGraph whose chains
// hold the same vertices in the same order, a matrix in vectors those of an
// MGraph.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dsview/show.h"
#include "shown.h"

using namespace recordstest;

namespace {

const std::vector<ArcSpec> kArcs = {{0, 1, 5}, {0, 2, 3}, {1, 2, 4}, {2, 3, 7}, {3, 0, 2}, {3, 1, 9}};
constexpr int kN = 4;
enum Kind { kDG, kDN, kUDG, kUDN };

// Our vertex values, as labels.
const dsview::GraphStyle kOurs{true, {"10", "11", "12", "13"}};

dsview::GraphStyle style(bool directed) {
    dsview::GraphStyle s = kOurs;
    s.directed = directed;
    return s;
}

// Each arc put at the front of its tail's list (and, undirected, of its
// head's), as our records' chains are built.
template <typename E, typename Make>
std::vector<std::vector<E>> listsOf(bool undirected, Make make) {
    std::vector<std::vector<E>> lists(kN);
    for (const ArcSpec& a : kArcs) {
        lists[a.tail].insert(lists[a.tail].begin(), make(a.head, a.weight));
        if (undirected) lists[a.head].insert(lists[a.head].begin(), make(a.tail, a.weight));
    }
    return lists;
}

template <typename W>
std::vector<std::vector<W>> matrixOf(bool undirected, bool weighted) {
    std::vector<std::vector<W>> m(kN, std::vector<W>(kN));
    for (const ArcSpec& a : kArcs) {
        m[a.tail][a.head] = static_cast<W>(weighted ? a.weight : 1);
        if (undirected) m[a.head][a.tail] = m[a.tail][a.head];
    }
    return m;
}

// Our matrix of 1s for the arcs.
std::vector<ArcSpec> ones() {
    std::vector<ArcSpec> out = kArcs;
    for (ArcSpec& a : out) a.weight = 1;
    return out;
}

}  // namespace

TEST(Containers, AdjacencyListsInVectorsLookLikeAnALGraph) {
    const struct {
        const char* name;
        int kind;
        std::function<void()> show;
    } cases[] = {
        {"directed", kDG,
         [] { dsview::showAdjacencyLists(listsOf<int>(false, [](int v, int) { return v; }), style(true)); }},
        {"undirected", kUDG,
         [] { dsview::showAdjacencyLists(listsOf<int>(true, [](int v, int) { return v; }), style(false)); }},
        {"weighted, directed", kDN,
         [] {
             dsview::showAdjacencyLists(
                 listsOf<std::pair<int, int>>(false, [](int v, int w) { return std::make_pair(v, w); }), style(true));
         }},
        {"weighted, undirected", kUDN,
         [] {
             dsview::showAdjacencyLists(
                 listsOf<std::pair<int, long>>(true, [](int v, int w) { return std::make_pair(v, long(w)); }),
                 style(false));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown theirs = shownBy(c.show);
        const Shown ours = ourGraphAsLearners(Form::List, c.kind, kN, kArcs);
        EXPECT_EQ(theirs.err, "");
        EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
        EXPECT_EQ(theirs.texts, ours.texts);
    }
}

TEST(Containers, AMatrixInVectorsLooksLikeAnMGraph) {
    // Weights make a network; 1s and bools a graph.
    EXPECT_TRUE(samePixels(shownBy([] { dsview::showAdjacencyMatrix(matrixOf<int>(false, true), style(true)); }).shot,
                           ourGraphAsLearners(Form::Matrix, kDN, kN, kArcs).shot));
    EXPECT_TRUE(
        samePixels(shownBy([] { dsview::showAdjacencyMatrix(matrixOf<double>(true, true), style(false)); }).shot,
                   ourGraphAsLearners(Form::Matrix, kUDN, kN, kArcs).shot));
    EXPECT_TRUE(samePixels(shownBy([] { dsview::showAdjacencyMatrix(matrixOf<int>(false, false), style(true)); }).shot,
                           ourGraphAsLearners(Form::Matrix, kDG, kN, ones()).shot));
    EXPECT_TRUE(samePixels(shownBy([] { dsview::showAdjacencyMatrix(matrixOf<bool>(true, false), style(false)); }).shot,
                           ourGraphAsLearners(Form::Matrix, kUDG, kN, ones()).shot));
}

TEST(Containers, NoVertexAndNumbersForLabels) {
    EXPECT_EQ(shownBy([] { dsview::showAdjacencyLists(std::vector<std::vector<int>>{}); }).out, "No vertex!!");
    EXPECT_EQ(shownBy([] { dsview::showAdjacencyMatrix(std::vector<std::vector<int>>{}); }).out, "No vertex!!");
    EXPECT_EQ(shownBy([] { dsview::showAdjacencyLists(std::vector<std::vector<std::pair<int, int>>>{}); }).out,
              "No vertex!!");
    // Without labels the vertices are numbered; the default is directed.
    const Shown s = shownBy([] { dsview::showAdjacencyLists({{1}, {2}, {}}); });
    EXPECT_EQ(s.err, "");
    for (const char* label : {"0", "1", "2"})
        EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), label), s.texts.end()) << label;
    const dsview::GraphModel m = dsview::readAdjacencyLists(std::vector<std::vector<int>>{{1}, {2}, {}}, {});
    EXPECT_TRUE(m.directed());
    EXPECT_EQ(arcTexts(m), (std::vector<std::string>{"0-1:", "1-2:"}));
}
