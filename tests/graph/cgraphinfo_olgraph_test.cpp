/*
 * Checks which arcs CGraphInfo_OLGraph reports, and in what order, when it walks the entering
 * chains of an orthogonal list. Each table row is built into a graph, and its whole walk is
 * compared at once with the expected arcs and last arc. A separate test looks at where the cursor
 * stands after a search without result.
 */
#include "dsview/graph/cgraphinfo_olgraph.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphinfo_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

// Every graph here also holds the out-chains' decoy box and a bad headvex in
// every box (see OrthogonalGraph): walks that read them would differ.
struct OrthogonalCase {
    std::string name;
    GraphKind kind;
    // Indexed by head vertex, each entry being {tail, weight}: {{}, {{0, 3}, {2, 4}}, {{1, 5}}}
    // gives 0 -> 1, 2 -> 1 and 1 -> 2.
    InChains in;
    std::optional<int> arcnum;  // none: the number of boxes in entering chains
    // The arcs in walk order, then the last arc, which is nullopt if no chain holds a box.
    Walk expected;
};

void PrintTo(const OrthogonalCase& c, std::ostream* os) {
    *os << c.name;
}

class OrthogonalWalk : public ::testing::TestWithParam<OrthogonalCase> {};

TEST_P(OrthogonalWalk, VisitsTheExpectedArcs) {
    const OrthogonalCase& c = GetParam();
    OrthogonalGraph o(c.kind, c.in, c.arcnum);
    CGraphInfo_OLGraph info(o.g);
    EXPECT_EQ(walk(info), c.expected);
}

const OrthogonalCase kOrthogonalCases[] = {
    {"EnteringChainsInVertexOrder",
     DN,
     {{}, {{0, 3}, {2, 4}}, {{1, 5}}},
     {},
     {{{0, 1, 3}, {2, 1, 4}, {1, 2, 5}}, Arc{1, 2, 5}}},
    // The decoy 0 -> 1 lies in every out-chain only.
    {"ArcOnlyInAnOutChainIsNotShown", DG, {{}, {}, {{1, 5}}}, {}, {{{1, 2, 5}}, Arc{1, 2, 5}}},
    {"LastArcIsTheEndOfTheLastNonEmptyChain",
     DG,
     {{{1, 1}, {2, 2}, {1, 3}}, {}, {}},
     {},
     {{{1, 0, 1}, {2, 0, 2}, {1, 0, 3}}, Arc{1, 0, 3}}},
    {"UndirectedEdgeStoredOnceGivesOneArc", UDG, {{}, {{0, 1}}}, {}, {{{0, 1, 1}}, Arc{0, 1, 1}}},
    {"UndirectedEdgeStoredBothWaysGivesTwo",
     UDN,
     {{{1, 6}}, {{0, 6}}},
     {},
     {{{1, 0, 6}, {0, 1, 6}}, Arc{0, 1, 6}}},
    {"LoopIsAnArcLikeAnyOther", UDG, {{{0, 2}}, {{0, 1}}}, {}, {{{0, 0, 2}, {0, 1, 1}}, Arc{0, 1, 1}}},
    {"ArcCountZeroHidesTheWalkButNotTheLastArc", DG, {{{1, 1}}, {}}, 0, {{}, Arc{1, 0, 1}}},
    {"AllChainsEmpty", DG, {{}, {}, {}}, 2, {{}, std::nullopt}},
    {"KindOutsideTheFourMakesNoDifference",
     static_cast<GraphKind>(9),
     {{{1, 1}}, {{0, 2}}},
     {},
     {{{1, 0, 1}, {0, 1, 2}}, Arc{0, 1, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OrthogonalWalk, ::testing::ValuesIn(kOrthogonalCases), CaseName());

TEST(OrthogonalAdapter, NoArcFoundLeavesTheHeadAtTheVertexCount) {
    // The count of 5 matches no box; it is non-zero because a zero count alone would already hide
    // the walk.
    OrthogonalGraph o(DG, {{}, {}, {}}, 5);
    CGraphInfo_OLGraph info(o.g);
    EXPECT_EQ(info.settoFirstArc(), 0);
    // Valid heads are 0 to 2, so 3 means every chain was tried.
    EXPECT_EQ(info.getCurrentArc().second, 3);
    EXPECT_EQ(info.settoLastArc(), 0);
    EXPECT_EQ(info.getCurrentArc().second, 3);
}

}  // namespace
