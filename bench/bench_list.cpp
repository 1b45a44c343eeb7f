// The list views at 10^2 to 10^6 nodes, singly and doubly linked: building
// the view (time, heap per node), one scroll step in the middle of the
// picture, and for comparison one frame that draws every drawable.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/listreader.h"
#include "dsview/list/slink.h"
#include "dsview/structures.h"
#include "heap_count.h"
#include "view_bench.h"

using namespace benchview;

// A learner's own node, LeetCode style.
struct ListNode {
    int val;
    ListNode* next;
};

namespace {

// Values of every width from 1 to 6 digits, some negative.
int valueOf(std::size_t i) {
    return static_cast<int>((i * 7919) % 200000) - 100000;
}

const std::vector<LNode>& singly(std::size_t n) {
    static std::vector<std::unique_ptr<std::vector<LNode>>> made(8);
    auto& slot = made[static_cast<std::size_t>(__builtin_ctzll(n))];
    if (!slot) {
        slot = std::make_unique<std::vector<LNode>>(n);
        auto& v = *slot;
        for (std::size_t i = 0; i < n; ++i)
            v[i] = LNode{valueOf(i), i + 1 < n ? &v[i + 1] : nullptr};
    }
    return *slot;
}

const std::vector<DuLNode>& doubly(std::size_t n) {
    static std::vector<std::unique_ptr<std::vector<DuLNode>>> made(8);
    auto& slot = made[static_cast<std::size_t>(__builtin_ctzll(n))];
    if (!slot) {
        slot = std::make_unique<std::vector<DuLNode>>(n);
        auto& v = *slot;
        for (std::size_t i = 0; i < n; ++i)
            v[i] = DuLNode{valueOf(i), i > 0 ? &v[i - 1] : nullptr, i + 1 < n ? &v[i + 1] : nullptr};
    }
    return *slot;
}

void BM_SLinkBuild(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    construct<dsview::SLink>(state, singly(n).data(), n);
}
void BM_DuLinkBuild(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    construct<dsview::DuLink>(state, doubly(n).data(), n);
}

template <typename View, typename Node>
void scrollList(benchmark::State& state, const std::vector<Node>& nodes, bool full) {
    useHeadless();
    Opened<View> view(nodes.data());
    scroll(state, view, full, nodes.size());
}

void BM_SLinkScroll(benchmark::State& state) {
    scrollList<dsview::SLink>(state, singly(static_cast<std::size_t>(state.range(0))), false);
}
void BM_DuLinkScroll(benchmark::State& state) {
    scrollList<dsview::DuLink>(state, doubly(static_cast<std::size_t>(state.range(0))), false);
}
void BM_SLinkFrameAll(benchmark::State& state) {
    scrollList<dsview::SLink>(state, singly(static_cast<std::size_t>(state.range(0))), true);
}
void BM_DuLinkFrameAll(benchmark::State& state) {
    scrollList<dsview::DuLink>(state, doubly(static_cast<std::size_t>(state.range(0))), true);
}

// Indexing the picture by position, which the first frame does.
template <typename View, typename Node>
void indexList(benchmark::State& state, const std::vector<Node>& nodes) {
    useHeadless();
    Opened<View> view(nodes.data());
    for (auto _ : state)
        view.buildIndex();
    state.counters["index_B/node"] =
        static_cast<double>(view.indexBytes()) / static_cast<double>(nodes.size());
}

void BM_SLinkIndex(benchmark::State& state) {
    indexList<dsview::SLink>(state, singly(static_cast<std::size_t>(state.range(0))));
}
void BM_DuLinkIndex(benchmark::State& state) {
    indexList<dsview::DuLink>(state, doubly(static_cast<std::size_t>(state.range(0))));
}

const std::vector<ListNode>& leetcode(std::size_t n) {
    static std::vector<ListNode> v;
    if (v.size() != n) {
        v.assign(n, ListNode{});
        for (std::size_t i = 0; i < n; ++i)
            v[i] = ListNode{valueOf(i), i + 1 < n ? &v[i + 1] : nullptr};
    }
    return v;
}

// What a display call does before it shows anything: read the list into
// its model, build the view on it, let the model go. Counters: the heap the
// view then holds per node, and the peak while it was built.
template <typename Node>
void readAndBuild(benchmark::State& state, const Node* head, std::size_t n) {
    useHeadless();
    std::size_t bytes = 0, peak = 0;
    double seconds = 0;
    for (auto _ : state) {
        const benchheap::Usage before = benchheap::inUse();
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        auto* view = [&] {
            dsview::ListModel model;
            dsview::readList(head, model);
            return new Opened<dsview::SLink>(model);
        }();
        const auto t1 = std::chrono::steady_clock::now();
        peak = benchheap::peak() - before.bytes;
        const double built = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(built);
        seconds += built;
        bytes = benchheap::inUse().bytes - before.bytes;
        delete view;
    }
    state.counters["B/node"] = static_cast<double>(bytes) / static_cast<double>(n);
    state.counters["peak_B/node"] = static_cast<double>(peak) / static_cast<double>(n);
    state.counters["ns/node"] = seconds * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(n);
}

// Our LNode and a learner's ListNode of the same values: the same path.
void BM_ShowListLNode(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    readAndBuild(state, singly(n).data(), n);
}
void BM_ShowListListNode(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    readAndBuild(state, leetcode(n).data(), n);
}

// The whole display call as a learner's program makes it, headless with no
// key to wait for: the list read into its model, the view built, the first
// frame drawn (which indexes the picture), the view let go. Counters: the
// most heap held at once during the call, per node, and the first call's
// time (the process's heap not yet grown) beside the median.
template <typename Node>
void wholeCall(benchmark::State& state, const Node* head, std::size_t n) {
    dsview::platform::Options options;
    options.backend = "headless";
    std::size_t peak = 0;
    double first = -1;
    for (auto _ : state) {
        dsview::platform::configure(options);
        const benchheap::Usage before = benchheap::inUse();
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        showList(head);
        const auto t1 = std::chrono::steady_clock::now();
        const double took = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(took);
        if (first < 0) first = took;
        peak = benchheap::peak() - before.bytes;
    }
    state.counters["peak_B/node"] = static_cast<double>(peak) / static_cast<double>(n);
    state.counters["first_ms"] = first * 1e3;
}

void BM_ShowListWholeCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    wholeCall(state, singly(n).data(), n);
}
void BM_ShowDuListWholeCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    wholeCall(state, doubly(n).data(), n);
}

// The floor the whole call is measured against: the same list laid out
// into one array, a box (place, width, label) a node, wrapped into rows as
// the view wraps them, with nothing drawn or indexed.
void BM_ListLayoutFloor(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const LNode* head = singly(n).data();
    struct Box {
        int x, y, len;
        std::uint32_t label;
    };
    std::size_t peak = 0;
    for (auto _ : state) {
        const benchheap::Usage before = benchheap::inUse();
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<Box> boxes;
        std::vector<char> labels;
        boxes.reserve(n);
        labels.reserve(8 * n);
        int x = 35, y = 43;
        for (const LNode* p = head; p != nullptr; p = p->next) {
            char text[16];
            const int len = static_cast<int>(std::to_chars(text, text + sizeof text, p->data).ptr - text);
            text[len] = '\0';
            const int w = std::max(len * 8 + 6, 30) + 14;
            if (x + w + 20 >= 620) {
                x = 35;
                y += 44;
            }
            boxes.push_back(Box{x, y, w, static_cast<std::uint32_t>(labels.size())});
            labels.insert(labels.end(), text, text + len + 1);
            x += w + 20;
        }
        benchmark::DoNotOptimize(boxes.data());
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        peak = benchheap::peak() - before.bytes;
    }
    state.counters["peak_B/node"] = static_cast<double>(peak) / static_cast<double>(n);
}

}  // namespace

BENCHMARK(BM_ListLayoutFloor)->RangeMultiplier(100)->Range(100, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowListWholeCall)->RangeMultiplier(100)->Range(100, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowDuListWholeCall)->RangeMultiplier(100)->Range(100, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowListLNode)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowListListNode)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SLinkIndex)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuLinkIndex)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SLinkBuild)
    ->RangeMultiplier(10)
    ->Range(100, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuLinkBuild)
    ->RangeMultiplier(10)
    ->Range(100, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SLinkScroll)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuLinkScroll)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SLinkFrameAll)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuLinkFrameAll)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
