// The array views at 10^2 to 10^6 cells: the whole display call of a plain
// array (the cells read into their model, the row laid out, the first
// frame drawn, the view let go) against the floor of placing its cells into
// one array, and one scroll step of the row and of a stack's column in the
// middle of a million cells, beside the list's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <vector>

#include "dsview/array/columnview.h"
#include "dsview/array/rowview.h"
#include "dsview/array/seqreader.h"
#include "dsview/dsview.h"
#include "dsview/list/slink.h"
#include "heap_count.h"
#include "view_bench.h"

using namespace benchview;

namespace {

// Values of every width from 1 to 6 digits, some negative, as the list's.
int valueOf(std::size_t i) {
    return static_cast<int>((i * 7919) % 200000) - 100000;
}

const std::vector<int>& values(std::size_t n) {
    static std::vector<int> v;
    if (v.size() != n) {
        v.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = valueOf(i);
    }
    return v;
}

// The whole call as a learner's program makes it, headless with no key to
// wait for. Counters: the most heap held at once during the call, per
// cell, and the first call's time beside the median.
void BM_ShowArrayWholeCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const std::vector<int>& v = values(n);
    dsview::platform::Options options;
    options.backend = "headless";
    std::size_t peak = 0;
    double first = -1;
    for (auto _ : state) {
        dsview::platform::configure(options);
        const benchheap::Usage before = benchheap::inUse();
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        dsview::showArray(v.data(), static_cast<long long>(n));
        const auto t1 = std::chrono::steady_clock::now();
        const double took = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(took);
        if (first < 0) first = took;
        peak = benchheap::peak() - before.bytes;
    }
    state.counters["peak_B/cell"] = static_cast<double>(peak) / static_cast<double>(n);
    state.counters["first_ms"] = first * 1e3;
}

// The floor: the same cells placed into one array, a cell (place, label)
// each, their labels written, wrapped into lines as the row wraps them,
// with nothing drawn.
void BM_ArrayLayoutFloor(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const std::vector<int>& v = values(n);
    struct Cell {
        int x, y;
        std::uint32_t label;
    };
    std::size_t peak = 0;
    for (auto _ : state) {
        const benchheap::Usage before = benchheap::inUse();
        benchheap::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<Cell> cells;
        std::vector<char> labels;
        cells.reserve(n);
        labels.reserve(8 * n);
        int widest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            char text[16];
            const int len = static_cast<int>(std::to_chars(text, text + sizeof text, v[i]).ptr - text);
            widest = std::max(widest, len);
            cells.push_back(Cell{0, 0, static_cast<std::uint32_t>(labels.size())});
            labels.insert(labels.end(), text, text + len);
            labels.push_back('\0');
        }
        const int w = widest * 8 + 8;
        const int perLine = std::max(1, 600 / w);
        for (std::size_t i = 0; i < n; ++i) {
            cells[i].x = 20 + static_cast<int>(i % static_cast<std::size_t>(perLine)) * w;
            cells[i].y = 60 + static_cast<int>(i / static_cast<std::size_t>(perLine)) * 38;
        }
        benchmark::DoNotOptimize(cells.data());
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        peak = benchheap::peak() - before.bytes;
    }
    state.counters["peak_B/cell"] = static_cast<double>(peak) / static_cast<double>(n);
}

struct Stack {
    const int* base;
    const int* top;
    int stacksize;
};

void BM_ArrayRowScroll(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const dsview::ArrayModel model = dsview::readPlainArray(values(n).data(), static_cast<long long>(n));
    useHeadless();
    Opened<dsview::RowView> view(model);
    scroll(state, view, false, n);
}

void BM_ArrayColumnScroll(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const int* base = values(n).data();
    const dsview::ArrayModel model =
        dsview::readSeqStack(Stack{base, base + n / 2, static_cast<int>(n)});
    useHeadless();
    Opened<dsview::ColumnView> view(model);
    scroll(state, view, false, n);
}

// The list's scroll step at as many nodes, for comparison.
void BM_ListScrollBeside(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    static std::vector<LNode> nodes;
    nodes.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        nodes[i] = LNode{valueOf(i), i + 1 < n ? &nodes[i + 1] : nullptr};
    useHeadless();
    Opened<dsview::SLink> view(nodes.data());
    scroll(state, view, false, n);
}

}  // namespace

BENCHMARK(BM_ArrayLayoutFloor)->RangeMultiplier(100)->Range(100, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowArrayWholeCall)->RangeMultiplier(100)->Range(100, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayRowScroll)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrayColumnScroll)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListScrollBeside)->Arg(1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
