// What a tree view draws, whatever record the tree was kept in: the nodes
// (each once, the root first), their labels and addresses, and the links by
// index. A binary tree keeps left and right children; a general tree or a
// forest keeps first child and next sibling, the forest's trees being node 0
// and its siblings. A reader (readBinaryTree, readGeneralTree) fills it from
// the caller's nodes and leaves out, with a line on standard error, every
// link that reaches a node a second time (a cycle or a shared subtree).
#pragma once

#include <cstddef>
#include <vector>

#include "dsview/label.h"

namespace dsview {

// The largest distance from the origin of any coordinate a tree view hands
// to a drawable: a drawable minus any scroll offset still fits in an int.
constexpr long long kTreeCoordLimit = 1000000000LL;

struct TreeModel {
    static constexpr int kNone = -1;

    LabelStore labels;
    std::vector<const void*> nodes;
    // Binary: the left child; general: the first child.
    std::vector<int> first;
    // Binary: the right child; general: the next sibling.
    std::vector<int> second;
    bool binary = true;
    // How many links were left out, and whether the reader says so on
    // standard error (a display call reads again for each view it builds,
    // and says it the first time only).
    int leftOut = 0;
    bool reportLeftOut = true;

    std::size_t size() const { return nodes.size(); }
};

}  // namespace dsview
