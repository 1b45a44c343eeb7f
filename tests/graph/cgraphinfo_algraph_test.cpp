#include "dsview/graph/cgraphinfo_algraph.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphinfo_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

struct ListCase {
    std::string name;
    GraphKind kind;
    Chains chains;
    std::optional<int> arcnum;  // none: the number of nodes
    Walk expected;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListWalk : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListWalk, VisitsTheExpectedArcs) {
    const ListCase& c = GetParam();
    ListGraph l(c.kind, c.chains, c.arcnum);
    CGraphInfo_ALGraph info(l.g);
    EXPECT_EQ(walk(info), c.expected);
}

const ListCase kListCases[] = {
    // The chain of vertex 2 is still searched after vertex 1 has given nothing.
    {"UndirectedTwoSeparateEdges",
     UDG,
     {{{1, 1}}, {{0, 1}}, {{3, 2}}, {{2, 2}}},
     {},
     {{{0, 1, 1}, {2, 3, 2}}, Arc{2, 3, 2}}},
    {"UndirectedInChainOrderNotSorted",
     UDN,
     {{{2, 5}, {1, 6}}, {{0, 6}, {2, 7}}, {{0, 5}, {1, 7}}},
     {},
     {{{0, 2, 5}, {0, 1, 6}, {1, 2, 7}}, Arc{1, 2, 7}}},
    {"DirectedEveryNodeEmptyChainPassed",
     DN,
     {{{2, 5}, {1, 6}}, {}, {{0, 8}}},
     {},
     {{{0, 2, 5}, {0, 1, 6}, {2, 0, 8}}, Arc{2, 0, 8}}},
    {"DirectedArcsOnlyAtTheLastVertex",
     DG,
     {{}, {}, {}, {{1, 4}, {3, 9}}},
     {},
     {{{3, 1, 4}, {3, 3, 9}}, Arc{3, 3, 9}}},
    // A loop is reported only as the very first arc of the walk.
    {"UndirectedLoopFirstInVertexZero",
     UDG,
     {{{0, 3}, {1, 1}}, {{1, 4}, {0, 1}, {2, 2}}, {{2, 5}, {1, 2}}},
     {},
     {{{0, 0, 3}, {0, 1, 1}, {1, 2, 2}}, Arc{1, 2, 2}}},
    {"UndirectedEdgeStoredOnlyAtItsLargerEndIsNotShown",
     UDG,
     {{{1, 1}}, {{0, 1}}, {{1, 2}}},
     {},
     {{{0, 1, 1}}, Arc{0, 1, 1}}},
    // ... except as the first arc, which is taken whatever its adj.
    {"UndirectedFirstArcTakenFromItsLargerEnd", UDG, {{}, {{0, 1}}}, {}, {{{1, 0, 1}}, std::nullopt}},
    {"ArcCountZeroHidesTheWalkButNotTheLastArc", DG, {{{1, 1}}, {{0, 2}}}, 0, {{}, Arc{1, 0, 2}}},
    {"AllChainsEmpty", UDN, {{}, {}, {}}, 4, {{}, std::nullopt}},
    {"KindOutsideTheFourGivesOnlyTheFirstArc",
     static_cast<GraphKind>(-1),
     {{{1, 1}, {2, 2}}, {{0, 1}}, {{0, 2}}},
     {},
     {{{0, 1, 1}}, std::nullopt}},
    // Stored indices are passed on as they are; the view decides what to do with them.
    {"IndicesOutsideTheVerticesPassedOn",
     DG,
     {{{7, 1}, {-2, 2}}, {}},
     {},
     {{{0, 7, 1}, {0, -2, 2}}, Arc{0, -2, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ListWalk, ::testing::ValuesIn(kListCases), CaseName());

}  // namespace
