// The list views at 10^2 to 10^6 nodes, singly and doubly linked: building
// the view (time, heap per node), one scroll step in the middle of the
// picture, and for comparison one frame that draws every drawable.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/structures.h"
#include "view_bench.h"

using namespace benchview;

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

}  // namespace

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
