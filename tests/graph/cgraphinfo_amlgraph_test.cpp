#include "dsview/graph/cgraphinfo_amlgraph.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graphinfo_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

struct MultiCase {
    std::string name;
    GraphKind kind;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> chains;  // edge indices at each vertex, in chain order
    std::optional<int> edgenum;            // none: the number of edges
    Walk expected;
};

void PrintTo(const MultiCase& c, std::ostream* os) {
    *os << c.name;
}

// e0 = {0, 1}, e1 = {0, 2}, e2 = {1, 2}: e0's ilink is e1 and its jlink e2,
// e1's jlink is e2.
const std::vector<Edge> kTriangle = {{0, 1, 1}, {0, 2, 2}, {1, 2, 3}};
const std::vector<std::vector<int>> kTriangleChains = {{0, 1}, {0, 2}, {1, 2}};
const Walk kTriangleWalk = {{{0, 1, 1}, {0, 2, 2}, {1, 0, 1}, {1, 2, 3}, {2, 0, 2}, {2, 1, 3}}, Arc{2, 1, 3}};

class MultiWalk : public ::testing::TestWithParam<MultiCase> {};

TEST_P(MultiWalk, VisitsTheExpectedArcs) {
    const MultiCase& c = GetParam();
    MultiGraph m(c.kind, c.edges, c.chains, unvisited, c.edgenum);
    CGraphInfo_AMLGraph info(m.g);
    EXPECT_EQ(walk(info), c.expected);
}

const MultiCase kMultiCases[] = {
    {"EachEdgeFromBothEnds", UDN, kTriangle, kTriangleChains, {}, kTriangleWalk},
    {"KindMakesNoDifference", DG, kTriangle, kTriangleChains, {}, kTriangleWalk},
    // Boxes listing the larger end as ivex: the chain rule follows jlink at the smaller end.
    {"EndsInEitherOrder",
     UDG,
     {{1, 0, 1}, {2, 1, 2}},
     {{0}, {0, 1}, {1}},
     {},
     {{{0, 1, 1}, {1, 0, 1}, {1, 2, 2}, {2, 1, 2}}, Arc{2, 1, 2}}},
    {"VerticesWithoutEdgesArePassedOver",
     UDG,
     {{1, 3, 4}},
     {{}, {0}, {}, {0}, {}},
     {},
     {{{1, 3, 4}, {3, 1, 4}}, Arc{3, 1, 4}}},
    {"EdgeCountZeroHidesTheWalkButNotTheLastArc", UDG, kTriangle, kTriangleChains, 0, {{}, Arc{2, 1, 3}}},
    {"NoEdges", UDG, {}, {{}, {}}, 1, {{}, std::nullopt}},
    // Loops are never reported. In a chain the walk steps over them and goes on behind them.
    {"LoopInsideAChainIsSteppedOver",
     UDG,
     {{0, 1, 1}, {1, 1, 9}, {1, 2, 2}},
     {{0}, {0, 1, 2}, {2}},
     {},
     {{{0, 1, 1}, {1, 0, 1}, {1, 2, 2}, {2, 1, 2}}, Arc{2, 1, 2}}},
    {"LoopFirstInAFollowingVertexIsSteppedOver",
     UDG,
     {{0, 1, 1}, {1, 1, 9}},
     {{0}, {1, 0}},
     {},
     {{{0, 1, 1}, {1, 0, 1}}, Arc{1, 0, 1}}},
    // A loop at the head of a chain is stepped over too: the first arc is the
    // edge behind it.
    {"LoopFirstInVertexZeroIsSteppedOver",
     UDG,
     {{0, 0, 9}, {0, 1, 1}},
     {{0, 1}, {1}},
     {},
     {{{0, 1, 1}, {1, 0, 1}}, Arc{1, 0, 1}}},
    // Edge 0-1, then the loops 0-0 and 1-1 put at the front of both chains:
    // every chain starts with a loop, and the edge still shows from both ends.
    {"EveryChainStartsWithALoop",
     UDG,
     {{0, 1, 1}, {0, 0, 9}, {1, 1, 8}},
     {{1, 0}, {2, 0}},
     {},
     {{{0, 1, 1}, {1, 0, 1}}, Arc{1, 0, 1}}},
    // The last arc is the last box of the last chain that is not a loop.
    {"LoopLastInTheLastChainIsSteppedOver",
     UDG,
     {{0, 1, 1}, {1, 1, 9}},
     {{0}, {0, 1}},
     {},
     {{{0, 1, 1}, {1, 0, 1}}, Arc{1, 0, 1}}},
    {"OnlyLoops", UDG, {{0, 0, 9}, {1, 1, 8}}, {{0}, {1}}, {}, {{}, std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MultiWalk, ::testing::ValuesIn(kMultiCases), CaseName());

std::vector<VisitedIf> marksOf(const MultiGraph& m) {
    std::vector<VisitedIf> marks;
    for (const EBOX& b : m.boxes)
        marks.push_back(b.mark);
    return marks;
}

TEST(MultiAdapter, MarksAreNeitherReadNorWritten) {
    for (VisitedIf mark : {unvisited, visited}) {
        SCOPED_TRACE(mark);
        MultiGraph m(UDN, kTriangle, kTriangleChains, mark);
        CGraphInfo_AMLGraph info(m.g);
        EXPECT_EQ(walk(info), kTriangleWalk);
        EXPECT_EQ(walk(info), kTriangleWalk);
        EXPECT_EQ(marksOf(m), std::vector<VisitedIf>(kTriangle.size(), mark));
    }
}

TEST(MultiAdapter, NextArcAtTheEndLeavesTheCursorAtTheVertexCount) {
    MultiGraph m(UDG, kTriangle, kTriangleChains);
    CGraphInfo_AMLGraph info(m.g);
    ASSERT_EQ(info.settoLastArc(), 1);  // the last arc, (2, 1)
    EXPECT_EQ(info.settoNextArc(), 0);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{3, 3}));
    EXPECT_EQ(info.settoNextArc(), 0);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{3, 3}));
}

}  // namespace
