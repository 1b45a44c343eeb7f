#include "dsview/tree/widenedlayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

// One-letter boxes (14 wide), 12 high, the root's top centre at (x, y).
WidenedLayout layOut(const TreeModel& model, long long x = 319, long long y = 30, long long widthLimit = 0) {
    return WidenedLayout(model, std::vector<int>(model.size(), 14), x, y, 12, widthLimit);
}

std::string labelsOf(const TreeModel& model, const WidenedLayout& layout) {
    std::string out;
    for (std::size_t k = 0; k < layout.size(); ++k)
        out += model.labels[static_cast<std::size_t>(layout.node(k))];
    return out;
}

TEST(WidenedLayoutTest, ARootWithTwoChildrenInOnePass) {
    TreeStore tree = TreeStore::preorder("AB##C##");
    const TreeModel model = modelOf(tree.root());
    const WidenedLayout layout = layOut(model);
    EXPECT_EQ(layout.passes(), 1);
    EXPECT_EQ(layout.levels(), 2);
    ASSERT_EQ(labelsOf(model, layout), "ABC");
    EXPECT_EQ(layout.parent(0), -1);
    EXPECT_EQ(layout.parent(1), 0);
    EXPECT_EQ(layout.parent(2), 0);
    EXPECT_EQ(layout.leftChild(0), 1);
    EXPECT_EQ(layout.rightChild(0), 2);
    EXPECT_FALSE(layout.isRight(1));
    EXPECT_TRUE(layout.isRight(2));
    for (std::size_t k : {1, 2}) {
        EXPECT_EQ(layout.leftChild(k), -1);
        EXPECT_EQ(layout.rightChild(k), -1);
    }
    EXPECT_EQ(layout.boxLeft(0), 312);
    EXPECT_EQ(layout.boxRight(0), 326);
    // 12 x tan 40 degrees would start the left line at 309, left of the
    // box: it starts at the box's corner instead.
    const WidenedLayout::Line l = layout.line(0, false), r = layout.line(0, true);
    EXPECT_EQ(std::vector<long long>({l.startX, l.startY, l.endX, l.endY}), std::vector<long long>({312, 42, 287, 72}));
    EXPECT_EQ(std::vector<long long>({r.startX, r.startY, r.endX, r.endY}), std::vector<long long>({326, 42, 351, 72}));
    // The children hang from the ends of the lines.
    EXPECT_EQ(layout.topX(1), 287);
    EXPECT_EQ(layout.topY(1), 72);
    EXPECT_EQ(layout.topX(2), 351);
    EXPECT_EQ(layout.boxLeft(1), 280);
    EXPECT_EQ(layout.boxRight(2), 358);
    EXPECT_EQ(layout.left(), 280);
    EXPECT_EQ(layout.right(), 358);
    EXPECT_EQ(layout.neighbourAncestor(1), -1) << "the first of a level has no neighbour";
    EXPECT_EQ(layout.neighbourAncestor(2), 0);
}

// The nearest ancestor two neighbours share, where they descend from
// different children of the root, and where childless nodes stand between
// their parents.
TEST(WidenedLayoutTest, NeighboursMeetWhereTheirPathsBranch) {
    struct Case {
        const char* preorder;
        const char* breadthFirst;
        std::vector<std::pair<char, char>> ancestorOf;  // node, the ancestor it shares with its left neighbour
    } cases[] = {
        {"AB#D##CE###", "ABCDE", {{'C', 'A'}, {'E', 'A'}}},
        {"ABDP###X##CY##Z#Q##", "ABCDXYZPQ", {{'C', 'A'}, {'X', 'B'}, {'Y', 'A'}, {'Z', 'C'}, {'Q', 'A'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preorder);
        TreeStore tree = TreeStore::preorder(c.preorder);
        const TreeModel model = modelOf(tree.root());
        const WidenedLayout layout = layOut(model);
        const std::string order = labelsOf(model, layout);
        ASSERT_EQ(order, c.breadthFirst);
        for (const auto& pair : c.ancestorOf) {
            const int shared = layout.neighbourAncestor(order.find(pair.first));
            ASSERT_GE(shared, 0) << pair.first;
            EXPECT_EQ(order[static_cast<std::size_t>(shared)], pair.second) << pair.first;
        }
    }
}

// Far beyond the int range of drawables the layout keeps the true
// distances: clamped boxes would pile up and overlap for ever.
TEST(WidenedLayoutTest, PositionsBeyondTheDrawableRangeStayExact) {
    TreeStore tree = TreeStore::preorder("AB##C##");
    const TreeModel model = modelOf(tree.root());
    const WidenedLayout layout = layOut(model, -3000000000LL, 5000000000LL);
    EXPECT_EQ(layout.topX(0), -3000000000LL);
    EXPECT_EQ(layout.topY(0), 5000000000LL);
    EXPECT_EQ(layout.topX(1), -3000000000LL - 7 - 25);
    EXPECT_EQ(layout.topX(2), -3000000000LL + 7 + 25);
    EXPECT_EQ(layout.topY(2), 5000000000LL + 12 + 30);
    EXPECT_EQ(layout.boxRight(1) - layout.boxLeft(2), 14 - 64);
    EXPECT_EQ(layout.line(0, false).endX, -3000000000LL - 7 - 25);
}

// With a width limit the layout stops as soon as the tree cannot fit: at
// once when one level's boxes side by side are wider, after the passes
// that widen it past the limit otherwise; a tree within the limit is laid
// out as without one.
TEST(WidenedLayoutTest, AWidthLimitStopsTheLayoutOnceItCannotFit) {
    struct Case {
        int levels;
        long long limit;
        bool tooWide;
        bool passesRun;
    } cases[] = {
        {8, 128 * 14 - 1, true, false},  // 128 boxes on the last level
        {8, 128 * 14, true, true},       // they fit side by side, but the widened tree does not
        {4, 1000, false, true},
        {4, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, limit " + std::to_string(c.limit));
        TreeStore tree = TreeStore::complete(c.levels);
        const TreeModel model = modelOf(tree.root());
        const WidenedLayout limited = layOut(model, 319, 30, c.limit);
        const WidenedLayout free = layOut(model);
        EXPECT_EQ(limited.tooWide(), c.tooWide);
        EXPECT_EQ(limited.passes() > 0, c.passesRun);
        if (c.tooWide) {
            EXPECT_GT(free.right() - free.left(), c.limit);
        } else {
            EXPECT_EQ(limited.passes(), free.passes());
            for (std::size_t k = 0; k < free.size(); ++k)
                ASSERT_EQ(limited.topX(k), free.topX(k)) << k;
        }
    }
}

// A chain as deep as the caller's: no recursion, one level a node.
TEST(WidenedLayoutTest, ADeepChainIsOneLevelANode) {
    TreeStore tree = TreeStore::chain(200000);
    const TreeModel model = modelOf(tree.root());
    const WidenedLayout layout = layOut(model);
    EXPECT_EQ(layout.levels(), 200000);
    EXPECT_EQ(layout.passes(), 1);
    EXPECT_EQ(layout.levelOf(layout.size() - 1), 200000);
    EXPECT_EQ(layout.parent(layout.size() - 1), 199998);
    EXPECT_EQ(layout.topX(3) - layout.topX(4), 32);
}

}  // namespace
