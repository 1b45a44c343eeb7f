#include "dsview/graph/cgraphinfo_mgraph.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graphinfo_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

struct MatrixCase {
    std::string name;
    GraphKind kind;
    std::vector<std::vector<int>> matrix;
    std::optional<int> arcnum;  // none: the number of non-zero entries
    Walk expected;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixWalk : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixWalk, VisitsTheExpectedArcs) {
    const MatrixCase& c = GetParam();
    MatrixGraph m(c.kind, c.matrix, c.arcnum);
    CGraphInfo_MGraph info(m.g);
    EXPECT_EQ(walk(info), c.expected);
}

const GraphKind kOutsideKinds = static_cast<GraphKind>(7);

const MatrixCase kMatrixCases[] = {
    {"DirectedRowByRow", DG, {{0, 0, 0}, {0, 0, 7}, {0, 4, 0}}, {}, {{{1, 2, 7}, {2, 1, 4}}, Arc{2, 1, 4}}},
    {"DirectedEveryEntryOfARowLeftToRight",
     DN,
     {{0, 1, 2}, {3, 0, 0}, {0, 0, 4}},
     {},
     {{{0, 1, 1}, {0, 2, 2}, {1, 0, 3}, {2, 2, 4}}, Arc{2, 2, 4}}},
    {"VertexZeroWithoutArcsDoesNotHideTheOthers",
     DG,
     {{0, 0, 0}, {5, 0, 0}, {0, 6, 0}},
     {},
     {{{1, 0, 5}, {2, 1, 6}}, Arc{2, 1, 6}}},
    {"UndirectedEachEdgeOnceFromItsSmallerEnd",
     UDG,
     {{0, 1, 0}, {1, 0, 2}, {0, 2, 0}},
     {},
     {{{0, 1, 1}, {1, 2, 2}}, Arc{1, 2, 2}}},
    // Only the first arc may lie on the diagonal; the loop at vertex 1 is never visited.
    {"UndirectedDiagonalOnlyAsTheFirstArc",
     UDG,
     {{8, 1}, {1, 9}},
     {},
     {{{0, 0, 8}, {0, 1, 1}}, Arc{0, 1, 1}}},
    {"UndirectedOneVertexHasNoLastArc", UDN, {{5}}, {}, {{{0, 0, 5}}, std::nullopt}},
    {"DirectedOneVertexLoop", DN, {{5}}, {}, {{{0, 0, 5}}, Arc{0, 0, 5}}},
    {"OneVertexWithoutArc", UDG, {{0}}, {}, {{}, std::nullopt}},
    {"NegativeWeightIsAnArc", DN, {{0, -3}, {0, 0}}, {}, {{{0, 1, -3}}, Arc{0, 1, -3}}},
    {"UndirectedNetworkNegativeWeight", UDN, {{0, -3}, {-3, 0}}, {}, {{{0, 1, -3}}, Arc{0, 1, -3}}},
    {"ArcCountZeroHidesTheWalkButNotTheLastArc", DG, {{0, 1}, {2, 0}}, 0, {{}, Arc{1, 0, 2}}},
    {"NoNonZeroEntry", DN, {{0, 0}, {0, 0}}, 3, {{}, std::nullopt}},
    // Not symmetric: the first arc comes from the whole matrix, the rest only right of the diagonal.
    {"UndirectedNotSymmetric",
     UDG,
     {{0, 0, 0}, {4, 0, 5}, {6, 0, 0}},
     {},
     {{{1, 0, 4}, {1, 2, 5}}, Arc{1, 2, 5}}},
    {"KindOutsideTheFourGivesOnlyTheFirstArc",
     kOutsideKinds,
     {{0, 1}, {1, 0}},
     {},
     {{{0, 1, 1}}, std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatrixWalk, ::testing::ValuesIn(kMatrixCases), CaseName());

TEST(MatrixAdapter, NextArcThatFindsNothingKeepsTheCursor) {
    MatrixGraph m(DG, {{0, 3}, {0, 0}});
    CGraphInfo_MGraph info(m.g);
    ASSERT_EQ(info.settoFirstArc(), 1);
    EXPECT_EQ(info.settoNextArc(), 0);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{0, 1}));
    EXPECT_EQ(info.getCurArcWeight(), 3);
    EXPECT_EQ(info.settoNextArc(), 0);
}

// First and last arc are found once: the adapter keeps them even if the caller
// changes the matrix later, while the walk itself reads the rows afresh.
TEST(MatrixAdapter, FirstAndLastArcAreFoundWhenConstructed) {
    MatrixGraph m(DG, {{0, 3}, {4, 0}});
    CGraphInfo_MGraph info(m.g);
    m.rows[0][1] = 0;
    m.rows[1][0] = 0;
    m.rows[1][1] = 9;
    ASSERT_EQ(info.settoFirstArc(), 1);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{0, 1}));
    EXPECT_EQ(info.settoNextArc(), 1);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{1, 1}));
    ASSERT_EQ(info.settoLastArc(), 1);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{1, 0}));
}

TEST(MatrixAdapter, OnlyReadsRowsAndColumnsBelowTheVertexCount) {
    // A 2x2 view of a 3x3 matrix: the third row and column must not show.
    MatrixGraph m(DG, {{0, 1, 7}, {0, 0, 7}, {7, 7, 7}});
    m.g.vexnum = 2;
    CGraphInfo_MGraph info(m.g);
    EXPECT_EQ(walk(info), (Walk{{{0, 1, 1}}, Arc{0, 1, 1}}));
}

}  // namespace
