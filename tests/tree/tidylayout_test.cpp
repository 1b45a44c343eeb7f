// The compact layout: its geometry on small trees, and its promises over
// random ones (no two boxes of a level closer than the gap, mirror images,
// a subtree drawn the same wherever it stands).
#include "dsview/tree/tidylayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

constexpr int kGap = 8;

// A model built by hand: n nodes with label widths w, links given.
struct Built {
    TreeModel model;
    std::vector<int> widths;
};

Built binaryOf(const TreeStore& tree) {
    Built b{modelOf(tree.root()), {}};
    b.widths.assign(b.model.size(), 14);
    return b;
}

// A random binary tree of n nodes (random shape, not a search tree) with
// random box widths from 12 to 70, and its mirror image.
void randomPair(unsigned seed, int n, Built& tree, Built& mirror) {
    std::mt19937 rng(seed);
    tree = Built{};
    tree.model.binary = true;
    for (int i = 0; i < n; ++i) {
        tree.model.labels.addText("x");
        tree.model.nodes.push_back(nullptr);
        tree.model.first.push_back(TreeModel::kNone);
        tree.model.second.push_back(TreeModel::kNone);
        tree.widths.push_back(12 + 2 * static_cast<int>(rng() % 30));
        if (i == 0) continue;
        // Hang node i on a free slot of a random earlier node.
        for (;;) {
            const std::size_t p = rng() % static_cast<unsigned>(i);
            std::vector<int>& side = rng() % 2 ? tree.model.first : tree.model.second;
            if (side[p] == TreeModel::kNone) {
                side[p] = i;
                break;
            }
        }
    }
    mirror = tree;
    std::swap(mirror.model.first, mirror.model.second);
}

// Boxes of one level, by depth: (left, right) of each.
std::map<int, std::vector<std::pair<long long, long long>>> levelsOf(const TidyLayout& l,
                                                                    const std::vector<int>& w) {
    std::map<int, std::vector<std::pair<long long, long long>>> out;
    for (std::size_t i = 0; i < l.x.size(); ++i) {
        const long long left = l.x[i] - w[i] / 2;
        out[l.depth[i]].push_back({left, left + w[i]});
    }
    for (auto& level : out)
        std::sort(level.second.begin(), level.second.end());
    return out;
}

// The least room between two neighbouring boxes of a level.
long long leastGap(const TidyLayout& l, const std::vector<int>& w) {
    long long least = 1LL << 60;
    for (const auto& level : levelsOf(l, w))
        for (std::size_t i = 1; i < level.second.size(); ++i)
            least = std::min(least, level.second[i].first - level.second[i - 1].second);
    return least;
}

}  // namespace

TEST(TidyLayout, SmallTreesPlacedAsCloseAsTheirBoxesAllow) {
    struct Case {
        const char* name;
        TreeStore tree;
        std::vector<long long> x;  // breadth first, relative to the root
    };
    Case cases[] = {
        // Leaves 22 apart (14 + 8); the subtrees of B and C touch at E, F.
        {"complete, 3 levels", TreeStore::complete(3), {0, -22, 22, -33, -11, 11, 33}},
        // A lone child stands half a place (11) to its own side.
        {"left chain", TreeStore::chain(4, true), {0, -11, -22, -33}},
        {"right chain", TreeStore::chain(4, false), {0, 11, 22, 33}},
        {"zigzag", TreeStore::preorder("AB#CD####"), {0, -11, 0, -11}},
        {"single node", TreeStore::preorder("A##"), {0}},
    };
    for (Case& c : cases) {
        const Built b = binaryOf(c.tree);
        const TidyLayout l = layOutTidy(b.model, b.widths, kGap);
        EXPECT_EQ(l.x, c.x) << c.name;
        for (std::size_t i = 0; i < l.depth.size(); ++i)
            if (b.model.first[i] >= 0) {
                EXPECT_EQ(l.depth[static_cast<std::size_t>(b.model.first[i])], l.depth[i] + 1);
            }
    }
}

TEST(TidyLayout, ParentsCentredOverTheirChildren) {
    TreeStore tree = TreeStore::randomBst(300, 5);
    const Built b = binaryOf(tree);
    const TidyLayout l = layOutTidy(b.model, b.widths, kGap);
    for (std::size_t i = 0; i < b.model.size(); ++i) {
        const int a = b.model.first[i], c = b.model.second[i];
        if (a >= 0 && c >= 0) {
            const long long twice = l.x[static_cast<std::size_t>(a)] + l.x[static_cast<std::size_t>(c)];
            EXPECT_LE(std::abs(2 * l.x[i] - twice), 1) << "node " << i;
        }
    }
}

TEST(TidyLayout, RandomTreesNeverPutTwoBoxesOfALevelCloserThanTheGapAndMirrorExactly) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Built tree, mirror;
        randomPair(seed, 20 + static_cast<int>(seed) * 13, tree, mirror);
        const TidyLayout l = layOutTidy(tree.model, tree.widths, kGap);
        const TidyLayout m = layOutTidy(mirror.model, mirror.widths, kGap);
        // Rounding to whole pixels may take one off the gap.
        EXPECT_GE(leastGap(l, tree.widths), kGap - 1) << "seed " << seed;
        for (std::size_t i = 0; i < l.x.size(); ++i)
            ASSERT_EQ(m.x[i], -l.x[i]) << "seed " << seed << " node " << i;
        EXPECT_EQ(l.maxRight - l.minLeft, m.maxRight - m.minLeft);
    }
}

TEST(TidyLayout, GeneralTreesAndForestsKeepTheGapAndCentreParents) {
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        Built b;
        b.model.binary = false;
        const int n = 5 + static_cast<int>(rng() % 200);
        std::vector<int> lastChild(static_cast<std::size_t>(n), TreeModel::kNone);
        int lastRoot = 0;
        for (int i = 0; i < n; ++i) {
            b.model.labels.addText("x");
            b.model.nodes.push_back(nullptr);
            b.model.first.push_back(TreeModel::kNone);
            b.model.second.push_back(TreeModel::kNone);
            b.widths.push_back(12 + 2 * static_cast<int>(rng() % 20));
            if (i == 0) continue;
            if (rng() % 10 == 0) {  // another tree of the forest
                b.model.second[static_cast<std::size_t>(lastRoot)] = i;
                lastRoot = i;
                continue;
            }
            const std::size_t p = rng() % static_cast<unsigned>(i);
            if (lastChild[p] == TreeModel::kNone)
                b.model.first[p] = i;
            else
                b.model.second[static_cast<std::size_t>(lastChild[p])] = i;
            lastChild[p] = i;
        }
        const TidyLayout l = layOutTidy(b.model, b.widths, kGap);
        EXPECT_GE(leastGap(l, b.widths), kGap - 1) << "round " << round;
        for (std::size_t i = 0; i < b.model.size(); ++i) {
            const int first = b.model.first[i];
            if (first < 0) continue;
            const int last = lastChild[i];
            EXPECT_LE(std::abs(2 * l.x[i] - l.x[static_cast<std::size_t>(first)] - l.x[static_cast<std::size_t>(last)]), 1);
        }
    }
}

TEST(TidyLayout, ASubtreeIsDrawnTheSameWhereverItStands) {
    // The same five-node shape under the root's left child and, deeper, at
    // the end of the right chain.
    TreeStore tree = TreeStore::preorder("AXBD##E#F##C##YZPBD##E#F##C#####");
    const Built b = binaryOf(tree);
    const TidyLayout l = layOutTidy(b.model, b.widths, kGap);
    // The two B nodes: relative offsets of their subtrees' nodes match.
    std::vector<std::size_t> bs;
    for (std::size_t i = 0; i < b.model.size(); ++i)
        if (std::string(b.model.labels[i]) == "B") bs.push_back(i);
    ASSERT_EQ(bs.size(), 2u);
    auto shape = [&](std::size_t root) {
        std::vector<long long> rel;
        std::vector<std::size_t> stack{root};
        while (!stack.empty()) {
            const std::size_t v = stack.back();
            stack.pop_back();
            rel.push_back(l.x[v] - l.x[root]);
            rel.push_back(l.depth[v] - l.depth[root]);
            if (b.model.second[v] >= 0) stack.push_back(static_cast<std::size_t>(b.model.second[v]));
            if (b.model.first[v] >= 0) stack.push_back(static_cast<std::size_t>(b.model.first[v]));
        }
        return rel;
    };
    EXPECT_EQ(shape(bs[0]), shape(bs[1]));
}
