// LeetCode's nodes, shown as our records of the same values are.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "dsview/show.h"
#include "shown.h"

// Checks that singly linked and binary tree nodes declared the way LeetCode does are drawn pixel
// for pixel like our own records of the same values. Each test links its nodes in a local
// container, runs the display call through shownBy and compares the snapshot with one from ourList
// or ourTree. The nodes hold only raw pointers to each other, so their container must outlive the
// display call.
struct ListNode {
    int val;
    ListNode *next;
    ListNode() : val(0), next(nullptr) {}
    ListNode(int x) : val(x), next(nullptr) {}
    ListNode(int x, ListNode *n) : val(x), next(n) {}
};

struct TreeNode {
    int val;
    TreeNode *left;
    TreeNode *right;
    TreeNode() : val(0), left(nullptr), right(nullptr) {}
    TreeNode(int x) : val(x), left(nullptr), right(nullptr) {}
    TreeNode(int x, TreeNode *l, TreeNode *r) : val(x), left(l), right(r) {}
};

using namespace recordstest;

namespace {

// LeetCode's level-order form: null for a missing child.
struct LevelOrder {
    std::deque<TreeNode> nodes;
    TreeNode *root = nullptr;
    // The queue holds the nodes still waiting for children, and any negative entry counts as null.
    // In {3, 9, 2, -1, -1, 1, 7} the entries 9 and 2 go to node 3, both -1 to node 9, and 1 and 7
    // to node 2. An entry needs a waiting parent, so the list must not run on past the last node's
    // children.
    explicit LevelOrder(const std::vector<int> &v) {
        if (v.empty() || v[0] < 0) return;
        // A deque does not move its elements when it grows at the end, so root and the child
        // pointers stay valid.
        nodes.emplace_back(v[0]);
        root = &nodes.back();
        std::deque<TreeNode *> queue{root};
        for (std::size_t i = 1; i < v.size(); ++i) {
            TreeNode *parent = queue.front();
            TreeNode *child = nullptr;
            if (v[i] >= 0) {
                nodes.emplace_back(v[i]);
                child = &nodes.back();
                queue.push_back(child);
            }
            if (i % 2 == 1) {
                parent->left = child;
            } else {
                parent->right = child;
                queue.pop_front();
            }
        }
    }
};

}  // namespace

TEST(LeetCodeRecords, AListNodeListLooksLikeAnLNodeList) {
    const std::vector<int> values{1, 2, 3, 4, 5, 123456, -7};
    std::vector<ListNode> nodes(values.begin(), values.end());
    // Linked only once the vector has its full size, since growing it could move the nodes.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i].next = &nodes[i + 1];
    const Shown theirs = shownBy([&] { showList(&nodes[0]); });
    EXPECT_TRUE(samePixels(theirs.shot, ourList(values, false).shot));
    // Closed into a circle, and running into a loop elsewhere.
    nodes.back().next = &nodes[0];
    EXPECT_TRUE(samePixels(shownBy([&] { showList(&nodes[0]); }).shot, ourList(values, false, true).shot));
    // The loop now begins at the fourth node, behind a lead-in of three, so it is no longer a
    // plain circle.
    nodes.back().next = &nodes[3];
    const Shown loop = shownBy([&] { showList(&nodes[0]); });
    EXPECT_NE(std::find(loop.texts.begin(), loop.texts.end(), "#4"), loop.texts.end());
}

TEST(LeetCodeRecords, ATreeNodeTreeOfDigitsLooksLikeABiTNodeTree) {
    // [3,9,20,null,null,15,7] and a deeper one with a gap.
    struct Case {
        // The values stay single digits because ourTree reads one character for each node.
        std::vector<int> levelOrder;
        const char *preorder;
    } cases[] = {
        {{3, 9, 2, -1, -1, 1, 7}, "39##21##7##"},
        {{1, 2, 3, 4, -1, 5, 6, -1, 8}, "124#8###35##6##"},
        {{5}, "5##"},
    };
    for (const Case &c : cases) {
        LevelOrder tree(c.levelOrder);
        const Shown theirs = shownBy([&] { showBiTree(tree.root); });
        EXPECT_TRUE(samePixels(theirs.shot, ourTree(c.preorder).shot)) << c.preorder;
        // In the compact layout too.
        const Shown compact = shownBy([&] { showBiTree(tree.root); }, "t", 2);
        EXPECT_TRUE(samePixels(compact.shot, ourTree(c.preorder, "t", 2).shot)) << c.preorder;
    }
}
