// The compact layout of a tree, in linear time (Walker's tidy drawing as
// improved by Buchheim, Juenger and Leipert): subtrees as close as their
// boxes allow, a parent centred over its children, a mirror image drawn as
// the mirror image, a subtree drawn the same wherever it stands. In a
// binary tree a lone child stands to its own side, half a place off its
// parent, so that left and right children read apart. A forest's trees
// stand side by side. No recursion: a chain of any depth.
#pragma once

#include <vector>

#include "dsview/tree/treemodel.h"

namespace dsview {

struct TidyLayout {
    // The centre x of every node's box, the root (or a forest's middle) at 0.
    std::vector<long long> x;
    // The level of every node, 0 for the root (each root of a forest).
    std::vector<int> depth;
    long long minLeft = 0;   // the left edge of the leftmost box
    long long maxRight = 0;  // the right edge of the rightmost box
    int levels = 0;
};

// widths[i] is node i's box width; gap the least room between two boxes
// of one level.
TidyLayout layOutTidy(const TreeModel& model, const std::vector<int>& widths, int gap);

}  // namespace dsview
