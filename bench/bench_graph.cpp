// The graph view (the circle) for 10 to 2000 vertices with twice as many
// arcs, in each storage form: reading the record, building the view (time,
// heap per vertex) and one scroll step. The graph is a directed network
// (graph_forms.h), so each arc is drawn as an arrow with its weight.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "dsview/common.h"
#include <functional>

#include "dsview/graph/cgraph.h"
#include "dsview/graph/chainloops.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/platform.h"
#include "graph_forms.h"
#include "view_bench.h"

using namespace dsview;
using namespace benchgraph;

namespace {

// Where vertex 0's box stands in the circle's list of drawables.
std::size_t vertexDrawable(benchview::Opened<CGraph>& view) {
    std::size_t i = 0;
    for (dsview::SrcItem item = view.drawableAt(0); item.Valid(); item = view.nextOf(item), ++i)
        if (item.Object() == view.VertexBox(0)) return i;
    return 0;
}

// Reading the record into its model, once a display call: every chain
// walked and compared.
template <typename Form>
void BM_GraphRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    for (auto _ : state) {
        GraphModel model = readGraph(form.record());
        benchmark::DoNotOptimize(model.arcs.data());
    }
    state.counters["nodes"] = n;
}

// Building the circle from the model: the font measurement, the layout and
// every drawable.
template <typename Form>
void BM_GraphBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    const GraphModel model = readGraph(form.record());
    benchview::construct<CGraph>(state, std::cref(model), static_cast<std::size_t>(n));
}

// One scroll step centred on vertex 0's box: clear, redraw through the
// index, hint bar.
template <typename Form>
void BM_GraphScroll(benchmark::State& state) {
    benchview::useHeadless();
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    const GraphModel model = readGraph(form.record());
    benchview::Opened<CGraph> view(model);
    benchview::scroll(state, view, false, static_cast<std::size_t>(n), vertexDrawable(view));
}

// The same frame drawing every drawable, as before the index.
template <typename Form>
void BM_GraphFrameAll(benchmark::State& state) {
    benchview::useHeadless();
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    const GraphModel model = readGraph(form.record());
    benchview::Opened<CGraph> view(model);
    benchview::scroll(state, view, true, static_cast<std::size_t>(n), vertexDrawable(view));
}

#define DSVIEW_GRAPH_BENCH(Form)             \
    BENCHMARK_TEMPLATE(BM_GraphRead, Form)   \
        ->RangeMultiplier(10)                \
        ->Range(10, 1000)                    \
        ->Arg(2000)                          \
        ->Unit(benchmark::kMillisecond);     \
    BENCHMARK_TEMPLATE(BM_GraphBuild, Form)  \
        ->RangeMultiplier(10)                \
        ->Range(10, 1000)                    \
        ->Arg(2000)                          \
        ->UseManualTime()                    \
        ->Unit(benchmark::kMillisecond);     \
    BENCHMARK_TEMPLATE(BM_GraphScroll, Form) \
        ->RangeMultiplier(10)                \
        ->Range(10, 1000)                    \
        ->Arg(2000)                          \
        ->Unit(benchmark::kMicrosecond);     \
    BENCHMARK_TEMPLATE(BM_GraphFrameAll, Form)->Arg(2000)->Unit(benchmark::kMicrosecond)

// Measuring one chain of a graph's storage before it is walked (Brent's
// cycle finding, no memory of its own): 2 000 000 nodes, open (range 0) or
// looping back to the middle (range 1).
struct ChainNode {
    ChainNode* next;
};

void BM_ChainMeasure(benchmark::State& state) {
    std::vector<ChainNode> nodes(2000000);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        nodes[i].next = &nodes[i + 1];
    nodes.back().next = state.range(0) == 0 ? nullptr : &nodes[nodes.size() / 2];
    for (auto _ : state) {
        const ChainShape shape = measureChain(nodes.data(), [](const ChainNode* p) { return p->next; });
        benchmark::DoNotOptimize(shape.nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_ChainMeasure)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

DSVIEW_GRAPH_BENCH(MatrixForm);
DSVIEW_GRAPH_BENCH(ListForm);
DSVIEW_GRAPH_BENCH(OrthogonalForm);
DSVIEW_GRAPH_BENCH(MultiForm);

}  // namespace

BENCHMARK_MAIN();
