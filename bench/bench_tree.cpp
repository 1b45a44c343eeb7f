// Layout of the binary tree view: the constructor's breadth-first passes
// with their widenings, for complete trees of 3 to 14 levels and for
// search trees of random keys with 100 to 100 000 nodes. Counters: nodes,
// levels, passes, and the peak of heap memory in use while one view is
// built and its picture handed to the drawable list (the caller's tree
// excluded).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <new>
#include <random>
#include <vector>

#include "dsview/platform/platform.h"
#include "dsview/structures.h"
#include "dsview/tree/dsbitree.h"

namespace {

// Heap in use and its peak, counted by the replaced operator new below.
std::size_t g_inUse = 0;
std::size_t g_peak = 0;

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    g_inUse += malloc_usable_size(p);
    g_peak = std::max(g_peak, g_inUse);
    return p;
}
// This operator delete pairs with the operator new above, which takes its
// memory from malloc; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    g_inUse -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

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

void useHeadless() {
    dsview::platform::Options options;
    options.backend = "headless";
    dsview::platform::configure(options);
}

void layOut(benchmark::State& state, const Tree& tree) {
    useHeadless();
    int passes = 0;
    int levels = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = g_inUse;
        g_peak = before;
        {
            dsview::DsBiTree view(tree.root);
            passes = view.passCount();
            levels = view.levelCount();
            benchmark::DoNotOptimize(view.rootRecord());
        }
        peak = std::max(peak, g_peak - before);
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
    state.counters["levels"] = levels;
    state.counters["passes"] = passes;
    state.counters["peak_KiB"] = static_cast<double>(peak) / 1024.0;
}

void BM_CompleteTree(benchmark::State& state) {
    Tree tree;
    completeTree(tree, static_cast<int>(state.range(0)));
    layOut(state, tree);
}
BENCHMARK(BM_CompleteTree)->DenseRange(3, 14)->Unit(benchmark::kMillisecond);

void BM_RandomSearchTree(benchmark::State& state) {
    Tree tree;
    randomSearchTree(tree, static_cast<int>(state.range(0)), 2024);
    layOut(state, tree);
}
BENCHMARK(BM_RandomSearchTree)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
