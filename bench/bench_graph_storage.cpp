// The storage views of the four forms for 10 to 2000 vertices with twice as
// many arcs (graph_forms.h): laying each out from its model (time, heap per
// vertex) and one scroll step, with the screen on the middle of the picture.
#include <benchmark/benchmark.h>

#include <functional>

#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/adjacencylistview.h"
#include "dsview/graph/storage/matrixview.h"
#include "dsview/graph/storage/multilistview.h"
#include "dsview/graph/storage/orthogonallistview.h"
#include "graph_forms.h"
#include "view_bench.h"

using namespace dsview;
using namespace benchgraph;

namespace {

template <typename Form>
struct ViewOf;
template <>
struct ViewOf<MatrixForm> {
    using Type = MatrixView;
};
template <>
struct ViewOf<ListForm> {
    using Type = AdjacencyListView;
};
template <>
struct ViewOf<OrthogonalForm> {
    using Type = OrthogonalListView;
};
template <>
struct ViewOf<MultiForm> {
    using Type = MultilistView;
};

template <typename Form>
void BM_StorageBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    const GraphModel model = readGraph(form.record());
    benchview::construct<typename ViewOf<Form>::Type>(state, std::cref(model), static_cast<std::size_t>(n));
}

// The screen on the middle drawable; for the matrix, on the middle of its
// grid of cells (the last drawable), the heaviest screen it has.
template <typename Form>
void BM_StorageScroll(benchmark::State& state) {
    benchview::useHeadless();
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    const GraphModel model = readGraph(form.record());
    benchview::Opened<typename ViewOf<Form>::Type> view(model);
    const std::size_t at = model.form == GraphForm::Matrix ? view.drawables() - 1 : view.drawables() / 2;
    benchview::scroll(state, view, false, static_cast<std::size_t>(n), at);
}

#define DSVIEW_STORAGE_BENCH(Form)             \
    BENCHMARK_TEMPLATE(BM_StorageBuild, Form)  \
        ->RangeMultiplier(10)                  \
        ->Range(10, 1000)                      \
        ->Arg(2000)                            \
        ->UseManualTime()                      \
        ->Unit(benchmark::kMillisecond);       \
    BENCHMARK_TEMPLATE(BM_StorageScroll, Form) \
        ->RangeMultiplier(10)                  \
        ->Range(10, 1000)                      \
        ->Arg(2000)                            \
        ->Unit(benchmark::kMicrosecond)

DSVIEW_STORAGE_BENCH(MatrixForm);
DSVIEW_STORAGE_BENCH(ListForm);
DSVIEW_STORAGE_BENCH(OrthogonalForm);
DSVIEW_STORAGE_BENCH(MultiForm);

}  // namespace

BENCHMARK_MAIN();
