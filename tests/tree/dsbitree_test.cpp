#include "dsview/tree/dsbitree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "support/test_support.h"
#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

class DsBiTreeTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    TreeSettingsGuard guard;
};

std::vector<std::string> described(Probe& view) {
    std::vector<std::string> out;
    for (const DsSrc* src : view.items())
        out.push_back(describe(*src));
    return out;
}

// What every finished layout must show: one box per node and one line per
// child, no box overlapping its neighbour on a level, each child's box
// hanging from the end of its parent's line, and no more passes than the
// levels allow. The layout is the one the view drew.
void expectSoundLayout(Probe& view, const TreeStore& tree) {
    EXPECT_FALSE(view.stoppedByGuard());
    EXPECT_LE(view.passCount(), view.levelCount() + 2);
    EXPECT_EQ(view.items().size(), 2 * tree.size() - 1);
    const WidenedLayout layout = view.layoutFor(modelOf(tree.root()));
    ASSERT_EQ(layout.size(), tree.size());
    EXPECT_EQ(layout.passes(), view.passCount());
    int overlaps = 0;
    int misplaced = 0;
    for (std::size_t k = 0; k < layout.size(); ++k) {
        if (k > 0 && layout.levelOf(k - 1) == layout.levelOf(k) && layout.boxRight(k - 1) > layout.boxLeft(k))
            ++overlaps;
        if (layout.parent(k) < 0) continue;
        const std::size_t p = static_cast<std::size_t>(layout.parent(k));
        // The exact top centre must be the end of the parent's line, which
        // leaves the box's corner (a one-letter box is 14 wide).
        const long long drop = view.rowInterval(layout.levelOf(p));
        const long long reach =
            7 + static_cast<long long>(std::tan(view.lineAngle(layout.levelOf(p))) * static_cast<double>(drop));
        const long long x = layout.isRight(k) ? layout.topX(p) + reach : layout.topX(p) - reach;
        if (layout.topY(k) != layout.topY(p) + view.rectHei() + drop || layout.topX(k) != x) ++misplaced;
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(misplaced, 0);
}

TEST_F(DsBiTreeTest, ASingleNodeIsOneCentredBox) {
    TreeStore tree = TreeStore::preorder("A##");
    Probe view(tree.root());
    EXPECT_EQ(described(view), std::vector<std::string>{"R(312,30,326,42) T(315,32,A,2)"});
    EXPECT_EQ(view.passCount(), 1);
    EXPECT_EQ(view.levelCount(), 1);
    EXPECT_EQ(view.rectHei(), 12);
}

TEST_F(DsBiTreeTest, ARootWithTwoChildrenListsChildBeforeLineBeforeRoot) {
    TreeStore tree = TreeStore::preorder("AB##C##");
    Probe view(tree.root());
    const std::vector<std::string> expected{"R(280,72,294,84) T(283,74,B,2)", "L(312,42,287,72)",
                                            "R(344,72,358,84) T(347,74,C,2)", "L(326,42,351,72)",
                                            "R(312,30,326,42) T(315,32,A,2)"};
    EXPECT_EQ(described(view), expected);
    EXPECT_EQ(view.passCount(), 1);
}

TEST_F(DsBiTreeTest, DeeperSubtreesComeBeforeTheLinesThatLeadToThem) {
    // A(B(D, E), C(-, F)): each subtree in full, then the line to it.
    TreeStore tree = TreeStore::preorder("ABD##E##C#F##");
    Probe view(tree.root());
    std::vector<std::string> kinds;
    for (const DsSrc* src : view.items()) {
        const auto* box = dynamic_cast<const DsNodeRect*>(src);
        kinds.push_back(box != nullptr ? box->GetText().GetText() : "line");
    }
    const std::vector<std::string> expected{"D", "line", "E", "line", "B", "line",
                                            "F", "line", "C", "line", "A"};
    EXPECT_EQ(kinds, expected);
}

TEST_F(DsBiTreeTest, AChainOfLeftChildrenStepsDownToTheLeft) {
    TreeStore tree = TreeStore::chain(4);
    Probe view(tree.root());
    const WidenedLayout layout = view.layoutFor(modelOf(tree.root()));
    std::vector<std::pair<long long, long long>> centres;
    for (std::size_t k = 0; k < layout.size(); ++k)
        centres.emplace_back(layout.topX(k), layout.topY(k));
    const std::vector<std::pair<long long, long long>> expected{{319, 30}, {287, 72}, {255, 114}, {223, 156}};
    EXPECT_EQ(centres, expected);
    EXPECT_EQ(view.passCount(), 1);
}

struct CompleteCase {
    int levels;
    int passes;
    double rootAngle;
    std::vector<long long> drops;  // levels 1, 2, ...
    int left, right;               // the picture's extent in x
};

void PrintTo(const CompleteCase& c, std::ostream* os) {
    *os << c.levels << " levels";
}

class CompleteTreeTest : public DsBiTreeTest, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteTreeTest, PassesAnglesAndDrops) {
    const CompleteCase& c = GetParam();
    TreeStore tree = TreeStore::complete(c.levels);
    Probe view(tree.root());
    EXPECT_EQ(view.passCount(), c.passes);
    EXPECT_DOUBLE_EQ(view.lineAngle(1), c.rootAngle);
    for (std::size_t i = 0; i < c.drops.size(); ++i)
        EXPECT_EQ(view.rowInterval(static_cast<int>(i) + 1), c.drops[i]) << "level " << i + 1;
    for (int level = 2; level <= c.levels; ++level)
        EXPECT_DOUBLE_EQ(view.lineAngle(level), DsBiTree::kStartAngle) << "only the root level turns";
    const Rect r = view.pictureRect();
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.right, c.right);
    expectSoundLayout(view, tree);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CompleteTreeTest,
    ::testing::Values(CompleteCase{2, 1, DsBiTree::kStartAngle, {30, 30}, 0, 639},
                      CompleteCase{3, 2, DsBiTree::kStartAngle + DsBiTree::kAngleStep, {33, 30}, 0, 639},
                      CompleteCase{4, 3, 1.0472, {60, 47, 30}, 0, 639},
                      CompleteCase{5, 4, 1.0472, {114, 124, 47, 30}, -81, 719}),
    [](const ::testing::TestParamInfo<CompleteCase>& param) {
        return std::to_string(param.param.levels) + "Levels";
    });

TEST_F(DsBiTreeTest, ThreeLevelsSpreadAfterOneWidening) {
    TreeStore tree = TreeStore::complete(3);
    Probe view(tree.root());
    const WidenedLayout layout = view.layoutFor(modelOf(tree.root()));
    const auto levels = levelsOf(layout);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(layout.topX(levels[1][0]), 273);
    EXPECT_EQ(layout.topY(levels[1][0]), 75);
    EXPECT_EQ(layout.topX(levels[1][1]), 365);
    std::vector<long long> xs;
    for (std::size_t k : levels[2]) {
        xs.push_back(layout.topX(k));
        EXPECT_EQ(layout.topY(k), 117);
    }
    EXPECT_EQ(xs, (std::vector<long long>{241, 305, 333, 397}));
    // The root's lines at the widened angle and drop.
    const std::vector<std::string> items = described(view);
    EXPECT_NE(std::find(items.begin(), items.end(), "L(312,42,273,75)"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "L(326,42,365,75)"), items.end());
}

TEST_F(DsBiTreeTest, AViewOnANullRootSaysTheTreeIsEmpty) {
    DsConfig::textClr = 5;
    Probe view(nullptr);
    EXPECT_EQ(described(view), std::vector<std::string>{"T(20,20,the bitree is empty,5)"});
    EXPECT_EQ(view.levelCount(), 0);
}

TEST_F(DsBiTreeTest, TheDialogOffersTheFourWindowSettings) {
    // o, then Enter on the first field: the dialog returns with 7 rows.
    testsupport::useHeadless("o Enter");
    TreeStore tree = TreeStore::preorder("A##");
    Probe view(tree.root());
    platform::startRecording();
    EXPECT_EQ(view.Show(), 1);
    auto ops = platform::stopRecording();
    EXPECT_STREQ(view.entry(3).title, "window's top margin :");
    EXPECT_EQ(view.entry(3).valueRef, &WinView::topMargin);
    int rows = 0;
    for (const auto& op : testsupport::opsNamed(ops, "outtextxy"))
        if (op.text == "orignal value:") ++rows;
    EXPECT_EQ(rows, 7);
}

TEST_F(DsBiTreeTest, TheTopMarginMovesTheTreeDown) {
    WinView::topMargin = 100;
    WinView::leftMargin = 200;  // the margins at the sides do not move it
    TreeStore tree = TreeStore::preorder("AB##C##");
    Probe view(tree.root());
    const std::vector<std::string> items = described(view);
    EXPECT_EQ(items.back(), "R(312,100,326,112) T(315,102,A,2)");
    EXPECT_EQ(items[1], "L(312,112,287,142)");
}

// Complete trees beyond the fixed queue room (six levels wait 32 records
// at once) and a chain beyond the fixed level tables.
TEST_F(DsBiTreeTest, LargerTreesThanTheFixedTablesAllowLayOutAlike) {
    for (int levels : {6, 8}) {
        SCOPED_TRACE(levels);
        TreeStore tree = TreeStore::complete(levels);
        Probe view(tree.root());
        EXPECT_GE(view.passCount(), 5);
        expectSoundLayout(view, tree);
        // Mirror images: the picture is symmetric about the root's centre.
        const WidenedLayout layout = view.layoutFor(modelOf(tree.root()));
        const auto byLevel = levelsOf(layout);
        const auto& bottom = byLevel.back();
        EXPECT_EQ(layout.topX(bottom.front()) + layout.topX(bottom.back()), 2 * 319);
    }
    TreeStore chain = TreeStore::chain(30, false);
    Probe view(chain.root());
    EXPECT_GE(view.tableSize(), 31);
    const WidenedLayout layout = view.layoutFor(modelOf(chain.root()));
    const std::size_t last = layout.size() - 1;
    EXPECT_EQ(layout.levelOf(last), 30);
    EXPECT_EQ(layout.topX(last), 319 + 29 * 32);
    EXPECT_EQ(layout.topY(last), 30 + 29 * 42);
}

// Random search trees: the widening must leave no overlap, meet the pass
// bound of the layout, and find the same ancestors as climbing would.
TEST_F(DsBiTreeTest, RandomSearchTreesEndWithoutOverlaps) {
    int deeperThanTables = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const int n = 1 + static_cast<int>((seed * 37) % 300);
        TreeStore tree = TreeStore::randomBst(n, seed);
        Probe view(tree.root());
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(n) + " nodes");
        expectSoundLayout(view, tree);
        if (view.levelCount() > 19) ++deeperThanTables;
        const WidenedLayout layout = view.layoutFor(modelOf(tree.root()));
        for (std::size_t k = 1; k < layout.size(); ++k) {
            if (layout.levelOf(k - 1) != layout.levelOf(k)) {
                EXPECT_EQ(layout.neighbourAncestor(k), -1);
                continue;
            }
            int a = layout.parent(k);
            int b = layout.parent(k - 1);
            while (a != b) {
                a = layout.parent(static_cast<std::size_t>(a));
                b = layout.parent(static_cast<std::size_t>(b));
            }
            EXPECT_EQ(layout.neighbourAncestor(k), a);
        }
    }
    EXPECT_GT(deeperThanTables, 0) << "some trees reach beyond 19 levels";
}

// Each level must reach past all the levels below it: the exact layout
// doubles per level, and on a deep enough tree leaves any int range.
TEST_F(DsBiTreeTest, CrossingChainsWidenEveryLevel) {
    TreeStore tree = TreeStore::crossingChains(16);
    Probe view(tree.root());
    expectSoundLayout(view, tree);
    EXPECT_GE(view.passCount(), 10);
    auto reach = [&](int level) {
        return static_cast<long long>(std::tan(view.lineAngle(level)) *
                                      static_cast<double>(view.rowInterval(level)));
    };
    for (int level = 1; level < 15; ++level)
        EXPECT_GT(reach(level), reach(level + 1)) << level;
}

TEST_F(DsBiTreeTest, WideningBeyondTheIntRangeEndsAndStaysDrawable) {
    for (int h : {40, 70}) {
        SCOPED_TRACE(h);
        TreeStore tree = TreeStore::crossingChains(h);
        Probe view(tree.root());
        EXPECT_LE(view.passCount(), 2 * view.levelCount() + 8);
        EXPECT_GT(view.rowInterval(1), 1LL << 31) << "the root level reaches beyond any int";
        for (const DsSrc* src : view.items()) {
            EXPECT_LE(src->GetMaxX(), kTreeCoordLimit + 14);
            EXPECT_GE(src->GetStartX(), -kTreeCoordLimit - 7);
            EXPECT_LE(src->GetMaxY(), kTreeCoordLimit + 12);
        }
        // The farthest offsets the cursor keys can reach (a step past each
        // edge) still draw within int arithmetic; UBSan builds check it.
        const Rect r = view.pictureRect();
        testsupport::enterGraphics();
        view.ScrollBy(r.left - 78, 0);
        view.ScrollBy(r.right + 78 - (r.left - 78), r.bottom + 78);
        view.ScrollBy(r.left - 78 - (r.right + 78), 0);
        closegraph();
        testsupport::useHeadless("Left*3 Right*3 Down*3 Up Esc");
        EXPECT_EQ(view.Show(), 0);
    }
}

struct LargeCase {
    const char* name;
    TreeStore (*make)();
};

// Sound layouts in a few passes; what they cost is bench_tree's
// LeftChainBuild and RandomSearchTreeBuild.
TEST_F(DsBiTreeTest, DeepAndLargeTreesLayOutSoundly) {
    const LargeCase cases[] = {
        {"1000-level chain", [] { return TreeStore::chain(1000); }},
        {"10000-node search tree", [] { return TreeStore::randomBst(10000, 7); }},
        {"100000-level chain", [] { return TreeStore::chain(100000); }},
    };
    for (const LargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreeStore tree = c.make();
        Probe view(tree.root());
        expectSoundLayout(view, tree);
        std::printf("%s: %d levels, %d passes\n", c.name, view.levelCount(), view.passCount());
    }
}

}  // namespace
