// The pieces under a scene: the table of node addresses, and the parts cut
// where they run into a structure read before them.
#include <gtest/gtest.h>

#include <vector>

#include "dsview/dsview.h"
#include "dsview/list/listmodel.h"
#include "dsview/scene/addresstable.h"
#include "dsview/scene/listpart.h"
#include "dsview/scene/scene.h"
#include "dsview/scene/treepart.h"
#include "scene_support.h"

using namespace dsview;
using namespace dsview::scenetest;

namespace {

// Just the even cells go in, so each odd cell is an address lying between two held ones and has to
// come back as null. Part gets i % 7 and node gets i, so swapping the two fields would show from
// cell 8 on.
TEST(AddressTable, FindsEveryAddressItHoldsAndNoOther) {
    // Sized once and never grown, so the addresses added in the loop are still the ones looked up
    // after it.
    std::vector<long long> cells(20000);
    AddressTable table;
    for (std::size_t i = 0; i < cells.size(); i += 2)
        ASSERT_TRUE(table.add(&cells[i], AddressTable::Place{static_cast<std::uint32_t>(i % 7),
                                                             static_cast<std::uint32_t>(i)}));
    EXPECT_EQ(table.size(), cells.size() / 2);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const AddressTable::Place* at = table.find(&cells[i]);
        if (i % 2 == 1) {
            EXPECT_EQ(at, nullptr) << i;
            continue;
        }
        ASSERT_NE(at, nullptr) << i;
        EXPECT_EQ(at->node, i);
        EXPECT_EQ(at->part, i % 7);
    }
    // An address added again keeps its first place.
    EXPECT_FALSE(table.add(&cells[4], AddressTable::Place{9, 9}));
    // Cell 4 went in as part 4, node 4; the refused add of 9, 9 must leave that alone.
    EXPECT_EQ(table.find(&cells[4])->node, 4u);
    EXPECT_EQ(table.find(nullptr), nullptr);
    EXPECT_EQ(AddressTable().find(&cells[0]), nullptr);
}

Scene sceneOf(const std::vector<SceneRoot>& roots) { return Scene(roots, nullptr, false); }

TEST(ScenePart, AListRunningIntoAnEarlierOneStopsThere) {
    Pool pool;
    LNode* La = pool.list({1, 3, 5, 7});
    LNode* Lb = pool.list({2, 4});
    // By its links Lb now reads 2, 4, 5, 7, but 5 and 7 belong to La, which is read first.
    nth(Lb, 1)->next = nth(La, 2);
    Scene scene = sceneOf({{"La", La}, {"Lb", Lb}});
    // The cast is unchecked: it holds because the second root is an LNode list and entries follow
    // the order of the roots.
    const auto& b = static_cast<const ListPart&>(*scene.entries()[1].part);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b.model().end, ListModel::End::Elsewhere);
    ASSERT_EQ(b.cuts().size(), 1u);
    // A cut names the last node kept, here 4 as node 1 of Lb, and the address its link leads to.
    EXPECT_EQ(b.cuts()[0].node, 1u);
    EXPECT_EQ(b.cuts()[0].target, nth(La, 2));
    EXPECT_EQ(b.target(1, 0), nth(La, 2)) << "the cut link still leads there";
    EXPECT_EQ(scene.entries()[0].part->size(), 4u);
    const AddressTable::Place* at = scene.drawnAt(nth(La, 2));
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->part, 0u);
    EXPECT_EQ(at->node, 2u);
}

TEST(ScenePart, APartWhoseFirstNodeIsDrawnBeforeIsLeftEmpty) {
    Pool pool;
    LNode* La = pool.list({1, 2, 3});
    La->next->next->next = La;  // circular
    // La's circle takes all three nodes, so Lb starts at 2 and Lc at 1, both already drawn.
    Scene scene = sceneOf({{"La", La}, {"Lb", La->next}, {"Lc", La}});
    for (std::size_t k : {1u, 2u}) {
        const ScenePart& p = *scene.entries()[k].part;
        EXPECT_TRUE(p.empty()) << k;
        // An empty part still knows which node its root named; without that there would be nothing
        // to aim the root's arrow at.
        EXPECT_EQ(p.cutRoot(), k == 1 ? La->next : La);
    }
    EXPECT_EQ(scene.nodeCount(), 3u);
}

TEST(ScenePart, ATreeSharingASubtreeKeepsTheRestNumberedAgain) {
    Pool pool;
    BiTNode* C = pool.tree('C', pool.tree('D'), pool.tree('E'));
    BiTNode* T1 = pool.tree('A', pool.tree('B'), C);
    BiTNode* Y = pool.tree('Y', pool.tree('Z'));
    // By its links T2 holds X, C, D, E, Y and Z. C and what hangs below it are T1's, which leaves
    // three.
    BiTNode* T2 = pool.tree('X', C, Y);
    Scene scene = sceneOf({{"T1", T1}, {"T2", T2}});
    const auto& t = static_cast<const TreePart&>(*scene.entries()[1].part);
    ASSERT_EQ(t.size(), 3u) << "X, Y and Z";
    EXPECT_EQ(t.nodes()[0], T2);
    EXPECT_STREQ(t.label(0), "X");
    ASSERT_EQ(t.cuts().size(), 1u);
    EXPECT_EQ(t.cuts()[0].node, 0u);
    EXPECT_EQ(t.cuts()[0].slot, 0);
    EXPECT_EQ(t.cuts()[0].target, C);
    EXPECT_EQ(t.target(0, 0), C);
    // Y and its child keep their links under the new numbers.
    const void* y = t.target(0, 1);
    ASSERT_EQ(y, Y);
    // Y's new number is looked up, not assumed, so the test does not depend on the order in which
    // the kept nodes are numbered.
    std::size_t yi = 0;
    while (t.nodes()[yi] != y) ++yi;
    EXPECT_EQ(t.target(yi, 0), Y->lchild);
    // first holds the left child's number, not its address. A number left over from before the cut
    // would pick the wrong label or run past the three nodes.
    EXPECT_STREQ(t.label(static_cast<std::size_t>(t.model().first[yi])), "Z");
}

TEST(ScenePart, PartsWhoseAddressesDoNotOverlapAreNotTabled) {
    Pool pool;
    // Each vector is one block of its own, so the addresses of the two lists cannot overlap.
    std::vector<LNode> a(100), b(100);
    for (std::size_t i = 0; i < 100; ++i) {
        a[i] = LNode{static_cast<int>(i), i + 1 < 100 ? &a[i + 1] : nullptr};
        b[i] = LNode{static_cast<int>(i), i + 1 < 100 ? &b[i + 1] : nullptr};
    }
    Scene scene = sceneOf({{"A", a.data()}, {"B", b.data()}});
    EXPECT_TRUE(scene.entries()[1].part->cuts().empty());
    EXPECT_EQ(scene.entries()[1].part->size(), 100u);
    // drawnAt tables them when asked.
    const AddressTable::Place* at = scene.drawnAt(&b[50]);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->part, 1u);
    EXPECT_EQ(at->node, 50u);
}

}  // namespace
