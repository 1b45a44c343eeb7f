#include "dsview/tree/dsbtnode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/tree/dsbitree.h"
#include "support/test_support.h"
#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

constexpr double kFirstAngle = DsBiTree::kStartAngle;

class DsBTNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        getFontInfo();
    }
    TreeSettingsGuard guard;
};

// Root A with children B and C, placed at the screen's top centre.
struct RootWithTwo {
    TreeStore tree = TreeStore::preorder("AB##C##");
    TreeModel model = modelOf(tree.root());
    DsBTNode root{&model, 0};
    RootWithTwo() {
        root.setTopCenter(319, 30);
        root.setNRect(12);
    }
};

TEST_F(DsBTNodeTest, RootBoxAndLinesAtTheFirstAngle) {
    RootWithTwo t;
    EXPECT_EQ(describe(*t.root.getNRect()), "R(312,30,326,42) T(315,32,A,2)");
    EXPECT_EQ(t.root.getLevelNo(), 1);
    EXPECT_EQ(t.root.getParent(), nullptr);
    // 12 x tan would start the left line at 309, left of the box: it starts
    // at the box's corner instead.
    t.root.setLLine(kFirstAngle, 30);
    t.root.setRLine(kFirstAngle, 30);
    ASSERT_NE(t.root.getLLine(), nullptr);
    ASSERT_NE(t.root.getRLine(), nullptr);
    EXPECT_EQ(describe(*t.root.getLLine()), "L(312,42,287,72)");
    EXPECT_EQ(describe(*t.root.getRLine()), "L(326,42,351,72)");
}

TEST_F(DsBTNodeTest, ChildrenHangFromTheEndsOfTheirLines) {
    RootWithTwo t;
    t.root.setLLine(kFirstAngle, 30);
    t.root.setRLine(kFirstAngle, 30);
    t.root.setBTChild();
    DsBTNode* b = t.root.getLChild();
    DsBTNode* c = t.root.getRChild();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(t.model.nodes[static_cast<std::size_t>(b->getCurrent())], t.tree.root()->lchild);
    EXPECT_EQ(t.model.nodes[static_cast<std::size_t>(c->getCurrent())], t.tree.root()->rchild);
    EXPECT_EQ(b->getLevelNo(), 2);
    EXPECT_EQ(b->getLOrRChild(), 0);
    EXPECT_EQ(c->getLOrRChild(), 1);
    EXPECT_EQ(b->getParent(), &t.root);
    // Fresh records: nothing placed yet.
    EXPECT_EQ(b->getTopCenter().x, 0);
    EXPECT_EQ(b->getNRect(), nullptr);
    EXPECT_EQ(b->getPre(), nullptr);

    b->setTopCenter();
    b->setNRect(12);
    c->setTopCenter();
    c->setNRect(12);
    EXPECT_EQ(b->getTopCenter().x, 287);
    EXPECT_EQ(b->getTopCenter().y, 72);
    EXPECT_EQ(c->getTopCenter().x, 351);
    EXPECT_EQ(describe(*b->getNRect()), "R(280,72,294,84) T(283,74,B,2)");
    EXPECT_EQ(describe(*c->getNRect()), "R(344,72,358,84) T(347,74,C,2)");

    t.root.setPre(nullptr);
    b->setPre(&t.root);
    c->setPre(b);
    EXPECT_EQ(t.root.isOverlap(), -2);
    EXPECT_EQ(b->isOverlap(), -2) << "the first of a level has no neighbour";
    EXPECT_EQ(c->isOverlap(), -50);
    EXPECT_EQ(c->seekAncestor(), &t.root);
}

TEST_F(DsBTNodeTest, ALeafGetsNoLinesWhateverTheAngle) {
    struct Case {
        double angle;
        long long drop;
    } cases[] = {{kFirstAngle, 30}, {1.0472, 500}, {0.1, 1}, {kFirstAngle, 1LL << 40}};
    TreeStore tree = TreeStore::preorder("A##");
    TreeModel model = modelOf(tree.root());
    DsBTNode leaf(&model, 0);
    leaf.setTopCenter(319, 30);
    leaf.setNRect(12);
    for (const Case& c : cases) {
        leaf.setLLine(c.angle, c.drop);
        leaf.setRLine(c.angle, c.drop);
        EXPECT_EQ(leaf.getLLine(), nullptr) << c.angle << " " << c.drop;
        EXPECT_EQ(leaf.getRLine(), nullptr) << c.angle << " " << c.drop;
    }
    leaf.setBTChild();
    EXPECT_EQ(leaf.getLChild(), nullptr);
    EXPECT_EQ(leaf.getRChild(), nullptr);
}

TEST_F(DsBTNodeTest, AWiderAngleAndLongerDropReachFurther) {
    RootWithTwo t;
    t.root.setLLine(kFirstAngle + 3.1416 / 18, 33);
    t.root.setRLine(kFirstAngle + 3.1416 / 18, 33);
    EXPECT_EQ(describe(*t.root.getLLine()), "L(312,42,273,75)");
    EXPECT_EQ(describe(*t.root.getRLine()), "L(326,42,365,75)");
}

// A with B (right child D) and C (left child E): D and E are neighbours on
// level 3 that descend from different children of the root.
TEST_F(DsBTNodeTest, NeighboursOnLevelThreeMeetAtTheRoot) {
    for (bool breadthFirst : {true, false}) {
        SCOPED_TRACE(breadthFirst ? "placed breadth first" : "only the pair placed");
        TreeStore tree = TreeStore::preorder("AB#D##CE###");
        TreeModel model = modelOf(tree.root());
        DsBTNode root(&model, 0);
        root.setTopCenter(319, 30);
        root.setNRect(12);
        root.setBTChild();
        DsBTNode* b = root.getLChild();
        DsBTNode* c = root.getRChild();
        b->setBTChild();
        c->setBTChild();
        DsBTNode* d = b->getRChild();
        DsBTNode* e = c->getLChild();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(e, nullptr);
        d->setTopCenter(319, 114);
        d->setNRect(12);
        e->setTopCenter(319, 114);
        e->setNRect(12);
        if (breadthFirst) {
            root.setPre(nullptr);
            b->setPre(&root);
            c->setPre(b);
            d->setPre(c);
        }
        e->setPre(d);
        EXPECT_EQ(e->isOverlap(), 14);
        EXPECT_EQ(e->seekAncestor(), &root);
    }
}

// Level-4 neighbours P and Q whose parents D and Z have childless records
// X and Y between them: the nearest ancestor they share is the root.
TEST_F(DsBTNodeTest, NeighboursWhoseParentsAreNotNeighboursMeetWhereTheyBranch) {
    TreeStore tree = TreeStore::preorder("ABDP###X##CY##Z#Q##");
    TreeModel model = modelOf(tree.root());
    DsBTNode root(&model, 0);
    root.setTopCenter(319, 30);
    root.setNRect(12);
    // Breadth first, as the view places them.
    std::vector<DsBTNode*> order{&root};
    DsBTNode* pre = nullptr;
    for (std::size_t i = 0; i < order.size(); ++i) {
        DsBTNode* n = order[i];
        n->setBTChild();
        n->setPre(pre);
        if (n->getLChild()) order.push_back(n->getLChild());
        if (n->getRChild()) order.push_back(n->getRChild());
        pre = n;
    }
    std::string labels;
    for (DsBTNode* n : order)
        labels += model.labels[static_cast<std::size_t>(n->getCurrent())][0];
    ASSERT_EQ(labels, "ABCDXYZPQ");
    auto at = [&](char ch) {
        for (DsBTNode* n : order)
            if (model.labels[static_cast<std::size_t>(n->getCurrent())][0] == ch) return n;
        return static_cast<DsBTNode*>(nullptr);
    };
    EXPECT_EQ(at('C')->seekAncestor(), &root);
    EXPECT_EQ(at('X')->seekAncestor(), at('B'));
    EXPECT_EQ(at('Y')->seekAncestor(), &root);
    EXPECT_EQ(at('Z')->seekAncestor(), at('C'));
    EXPECT_EQ(at('Q')->seekAncestor(), &root);
}

TEST_F(DsBTNodeTest, PlacingTheRootUnderAParentStopsWithTheAssertion) {
    TreeStore tree = TreeStore::preorder("A##");
    TreeModel model = modelOf(tree.root());
    DsBTNode root(&model, 0);
    EXPECT_DEATH(root.setTopCenter(), "Assertion failed: parent !=NULL");
}

TEST_F(DsBTNodeTest, SeekingAnAncestorWithoutANeighbourStopsWithError) {
    RootWithTwo t;
    t.root.setBTChild();
    DsBTNode* b = t.root.getLChild();
    b->setPre(&t.root);
    // "ERROR" goes to standard output; send it where the death test looks.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            t.root.seekAncestor();
        },
        ::testing::ExitedWithCode(1), "^ERROR$");
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            b->seekAncestor();
        },
        ::testing::ExitedWithCode(1), "^ERROR$");
}

// Far beyond the int range of drawables the record keeps the true
// distances: clamped boxes would pile up and overlap for ever.
TEST_F(DsBTNodeTest, PositionsBeyondTheDrawableRangeStayExact) {
    RootWithTwo t;
    t.root.setBTChild();
    DsBTNode* b = t.root.getLChild();
    DsBTNode* c = t.root.getRChild();
    b->setTopCenter(3000000000LL, 5000000000LL);
    b->setNRect(12);
    c->setTopCenter(3000000100LL, 5000000000LL);
    c->setNRect(12);
    b->setPre(&t.root);
    c->setPre(b);
    EXPECT_EQ(c->isOverlap(), 14 - 100);
    EXPECT_EQ(b->getTopX(), 3000000000LL);
    EXPECT_EQ(b->getTopCenter().x, 1000000000);
    EXPECT_EQ(b->getTopCenter().y, 1000000000);
    EXPECT_EQ(describe(*c->getNRect()),
              "R(999999993,1000000000,1000000007,1000000012) T(999999996,1000000002,C,2)");

    // A line whose end lies beyond the range ends where its child's box
    // will be clamped to, so the two still meet.
    t.root.setTopCenter(-2000000000LL, 30);
    t.root.setNRect(12);
    t.root.setLLine(kFirstAngle, 30);
    EXPECT_EQ(describe(*t.root.getLLine()), "L(-1000000000,42,-1000000000,72)");
    b->setTopCenter();
    EXPECT_EQ(b->getTopX(), -2000000007LL - 25);
    EXPECT_EQ(b->getTopCenter().x, -1000000000);
}

TEST_F(DsBTNodeTest, NewChildrenReplaceAndReleaseTheOldOnes) {
    // A chain of records as deep as the caller's chain, released by the
    // next setBTChild without one destructor call per level on the stack.
    TreeStore tree = TreeStore::chain(200000);
    TreeModel model = modelOf(tree.root());
    DsBTNode root(&model, 0);
    DsBTNode* at = &root;
    int depth = 1;
    while (model.first[static_cast<std::size_t>(at->getCurrent())] != TreeModel::kNone) {
        at->setBTChild();
        at = at->getLChild();
        ++depth;
    }
    EXPECT_EQ(depth, 200000);
    EXPECT_EQ(at->getLevelNo(), 200000);
    root.setBTChild();
    ASSERT_NE(root.getLChild(), nullptr);
    EXPECT_EQ(root.getLChild()->getLChild(), nullptr) << "the fresh child has no records below it";
    EXPECT_EQ(root.getLChild()->getLevelNo(), 2);
}

}  // namespace
