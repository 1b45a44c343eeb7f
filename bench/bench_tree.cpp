// The binary tree view: building it (the constructor's breadth-first passes
// with their widenings, and the picture handed to the drawable list), and
// one scroll step, for complete trees of 3 to 14 levels, search trees of
// random keys with 100 to 100 000 nodes and left chains of 1000 to 100 000
// levels. The caller's tree is not counted in the heap figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "dsview/structures.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/compacttree.h"
#include "dsview/dsview.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/tree/tidylayout.h"
#include "dsview/tree/treereader.h"
#include "view_bench.h"

namespace {

struct Tree {
    std::deque<BiTNode> nodes;
    BiTNode* root = nullptr;

    BiTNode* make() {
        nodes.push_back(BiTNode{static_cast<char>('A' + nodes.size() % 26), nullptr, nullptr});
        return &nodes.back();
    }
};

void completeTree(Tree& t, int levels) {
    std::vector<BiTNode*> level{t.root = t.make()};
    for (int l = 2; l <= levels; ++l) {
        std::vector<BiTNode*> next;
        for (BiTNode* n : level) {
            next.push_back(n->lchild = t.make());
            next.push_back(n->rchild = t.make());
        }
        level.swap(next);
    }
}

void randomSearchTree(Tree& t, int n, unsigned seed) {
    std::vector<int> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[static_cast<std::size_t>(i)] = i;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    std::vector<BiTNode*> byKey(keys.size());
    for (auto& p : byKey)
        p = t.make();
    t.root = byKey[static_cast<std::size_t>(keys[0])];
    std::vector<int> left(keys.size(), -1);
    std::vector<int> right(keys.size(), -1);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const int k = keys[i];
        int at = keys[0];
        for (;;) {
            int& next = k < at ? left[static_cast<std::size_t>(at)] : right[static_cast<std::size_t>(at)];
            if (next < 0) {
                next = k;
                BiTNode* parent = byKey[static_cast<std::size_t>(at)];
                (k < at ? parent->lchild : parent->rchild) = byKey[static_cast<std::size_t>(k)];
                break;
            }
            at = next;
        }
    }
}

// A left chain: every node the left child of the one above.
void leftChain(Tree& t, int levels) {
    BiTNode* at = t.root = t.make();
    for (int l = 2; l <= levels; ++l)
        at = at->lchild = t.make();
}

enum Shape { kComplete, kRandom, kLeftChain };

// Each tree is made once per shape and size and kept for the run.
const Tree& treeOf(Shape shape, int size) {
    static std::map<std::pair<int, int>, std::unique_ptr<Tree>> made;
    std::unique_ptr<Tree>& slot = made[{shape, size}];
    if (!slot) {
        slot = std::make_unique<Tree>();
        if (shape == kComplete) completeTree(*slot, size);
        if (shape == kRandom) randomSearchTree(*slot, size, 2024);
        if (shape == kLeftChain) leftChain(*slot, size);
    }
    return *slot;
}

// Building the view: only the building is timed, not the tear-down.
// Counters besides those of every view: levels, passes, the time of one
// pass per node (a pass linear in the tree keeps it flat as the tree
// grows), and the peak of the heap while the view is built.
void layOut(benchmark::State& state, Shape shape) {
    const Tree& tree = treeOf(shape, static_cast<int>(state.range(0)));
    benchview::useHeadless();
    int passes = 0, levels = 0;
    std::size_t peak = 0, held = 0, drawables = 0;
    double seconds = 0;
    for (auto _ : state) {
        const std::size_t before = benchheap::inUse().bytes;
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        auto* view = new dsview::DsBiTree(tree.root);
        const auto t1 = std::chrono::steady_clock::now();
        const double built = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(built);
        seconds += built;
        passes = view->passCount();
        levels = view->levelCount();
        held = benchheap::inUse().bytes - before;
        peak = std::max(peak, benchheap::peak() - before);
        drawables = 0;
        delete view;
    }
    benchview::Opened<dsview::DsBiTree> probe(tree.root);
    drawables = probe.drawables();
    const double n = static_cast<double>(tree.nodes.size());
    const double perBuild = seconds / static_cast<double>(state.iterations());
    state.counters["nodes"] = n;
    state.counters["levels"] = levels;
    state.counters["passes"] = passes;
    state.counters["drawables"] = static_cast<double>(drawables);
    state.counters["ns/node/pass"] = perBuild * 1e9 / n / std::max(passes, 1);
    state.counters["B/node"] = static_cast<double>(held) / n;
    state.counters["peak_B/node"] = static_cast<double>(peak) / n;
}

void scrollTree(benchmark::State& state, Shape shape, bool full) {
    const Tree& tree = treeOf(shape, static_cast<int>(state.range(0)));
    benchview::useHeadless();
    benchview::Opened<dsview::DsBiTree> view(tree.root);
    // Centred on the root, whose box comes last: a search tree of random
    // keys widens its upper levels so far that most of its boxes end up at
    // the clamp of the coordinates, in one pile far from the root.
    benchview::scroll(state, view, full, tree.nodes.size(), view.drawables() - 1);
}

void BM_CompleteTreeBuild(benchmark::State& state) {
    layOut(state, kComplete);
}
void BM_RandomSearchTreeBuild(benchmark::State& state) {
    layOut(state, kRandom);
}
void BM_LeftChainBuild(benchmark::State& state) {
    layOut(state, kLeftChain);
}
void BM_CompleteTreeScroll(benchmark::State& state) {
    scrollTree(state, kComplete, false);
}
void BM_RandomSearchTreeScroll(benchmark::State& state) {
    scrollTree(state, kRandom, false);
}
void BM_LeftChainScroll(benchmark::State& state) {
    scrollTree(state, kLeftChain, false);
}
void BM_CompleteTreeFrameAll(benchmark::State& state) {
    scrollTree(state, kComplete, true);
}
// Centred on the pile of boxes at the clamp instead: every one of them is
// on the screen.
void BM_RandomSearchTreeScrollAtPile(benchmark::State& state) {
    const Tree& tree = treeOf(kRandom, static_cast<int>(state.range(0)));
    benchview::useHeadless();
    benchview::Opened<dsview::DsBiTree> view(tree.root);
    benchview::scroll(state, view, false, tree.nodes.size(), view.drawables() / 2);
}
void BM_RandomSearchTreeFrameAll(benchmark::State& state) {
    scrollTree(state, kRandom, true);
}

// ---- the compact layout ----------------------------------------------------

// A learner's search tree of int keys: the labels are the keys, 1 to 5
// digits, so the boxes differ in width.
struct KeyNode {
    int key;
    KeyNode* left;
    KeyNode* right;
};

const std::vector<KeyNode>& keyTree(int n) {
    static std::map<int, std::unique_ptr<std::vector<KeyNode>>> made;
    auto& slot = made[n];
    if (!slot) {
        slot = std::make_unique<std::vector<KeyNode>>(static_cast<std::size_t>(n));
        auto& v = *slot;
        std::vector<int> keys(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            keys[static_cast<std::size_t>(i)] = i;
        std::shuffle(keys.begin(), keys.end(), std::mt19937(2024));
        // v[0] is the root; each key hangs where a search tree puts it.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            v[i] = KeyNode{keys[i], nullptr, nullptr};
            if (i == 0) continue;
            KeyNode* at = &v[0];
            for (;;) {
                KeyNode*& next = keys[i] < at->key ? at->left : at->right;
                if (next == nullptr) {
                    next = &v[i];
                    break;
                }
                at = next;
            }
        }
    }
    return *slot;
}

std::vector<int> boxWidths(const dsview::TreeModel& model) {
    std::vector<int> w(model.size());
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = std::max(12, static_cast<int>(std::strlen(model.labels[i])) * 8 + 6);
    return w;
}

// The layout alone, on a model read beforehand. Counters: the picture's
// width, and the pairs of neighbouring boxes of a level that overlap (the
// target is none).
void compactLayout(benchmark::State& state, const dsview::TreeModel& model) {
    const std::vector<int> widths = boxWidths(model);
    dsview::TidyLayout layout;
    for (auto _ : state) {
        layout = dsview::layOutTidy(model, widths, dsview::CompactTree::kGap);
        benchmark::DoNotOptimize(layout.x.data());
    }
    std::map<int, std::vector<std::pair<long long, long long>>> levels;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const long long left = layout.x[i] - widths[i] / 2;
        levels[layout.depth[i]].push_back({left, left + widths[i]});
    }
    long long overlaps = 0;
    for (auto& level : levels) {
        std::sort(level.second.begin(), level.second.end());
        for (std::size_t i = 1; i < level.second.size(); ++i)
            if (level.second[i].first <= level.second[i - 1].second) ++overlaps;
    }
    state.counters["nodes"] = static_cast<double>(model.size());
    state.counters["levels"] = layout.levels;
    state.counters["width_px"] = static_cast<double>(layout.maxRight - layout.minLeft);
    state.counters["overlaps"] = static_cast<double>(overlaps);
}

void BM_RandomSearchTreeCompactLayout(benchmark::State& state) {
    dsview::TreeModel model;
    dsview::readBiTree(treeOf(kRandom, static_cast<int>(state.range(0))).root, model);
    compactLayout(state, model);
}
void BM_RandomKeysCompactLayout(benchmark::State& state) {
    dsview::TreeModel model;
    dsview::readBinaryTree(keyTree(static_cast<int>(state.range(0))).data(), model);
    compactLayout(state, model);
}

// What the display call does in the compact layout before it shows the
// tree: read the caller's nodes into the model, lay out, make the
// drawables, let the model go.
void BM_RandomKeysCompactBuild(benchmark::State& state) {
    const std::vector<KeyNode>& tree = keyTree(static_cast<int>(state.range(0)));
    benchview::useHeadless();
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = benchheap::inUse().bytes;
        const auto t0 = std::chrono::steady_clock::now();
        auto* view = [&] {
            dsview::TreeModel model;
            dsview::readBinaryTree(tree.data(), model);
            return new dsview::CompactTree(model, false);
        }();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        held = benchheap::inUse().bytes - before;
        delete view;
    }
    state.counters["B/node"] = static_cast<double>(held) / static_cast<double>(tree.size());
}

void BM_RandomKeysCompactScroll(benchmark::State& state) {
    const std::vector<KeyNode>& tree = keyTree(static_cast<int>(state.range(0)));
    benchview::useHeadless();
    dsview::TreeModel model;
    dsview::readBinaryTree(tree.data(), model);
    benchview::Opened<dsview::CompactTree> view(model, false);
    benchview::scroll(state, view, false, tree.size(), 0);
}

// The whole display call (headless, no key to wait for): the tree read,
// its layout chosen and built, the first frame, the view let go; and the
// most heap held at once, per node.
void treeWholeCall(benchmark::State& state, Shape shape) {
    const Tree& t = treeOf(shape, static_cast<int>(state.range(0)));
    dsview::platform::Options options;
    options.backend = "headless";
    std::size_t peak = 0;
    for (auto _ : state) {
        dsview::platform::configure(options);
        const benchheap::Usage before = benchheap::inUse();
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        showBiTree(t.root);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        peak = benchheap::peak() - before.bytes;
    }
    state.counters["peak_B/node"] = static_cast<double>(peak) / static_cast<double>(t.nodes.size());
}
void BM_CompleteTreeWholeCall(benchmark::State& state) { treeWholeCall(state, kComplete); }
void BM_RandomSearchTreeWholeCall(benchmark::State& state) { treeWholeCall(state, kRandom); }

}  // namespace

BENCHMARK(BM_CompleteTreeWholeCall)->Arg(14)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSearchTreeWholeCall)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSearchTreeCompactLayout)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomKeysCompactLayout)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomKeysCompactBuild)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomKeysCompactScroll)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompleteTreeBuild)->DenseRange(3, 14)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSearchTreeBuild)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeftChainBuild)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteTreeScroll)->DenseRange(3, 14, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomSearchTreeScroll)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeftChainScroll)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompleteTreeFrameAll)->Arg(14)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomSearchTreeFrameAll)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomSearchTreeScrollAtPile)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
