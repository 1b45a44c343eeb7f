// Every view built with every size setting of the dialog at its smallest
// (0) and at its largest (9999): the layouts must stay far below a second
// however far apart the settings put the boxes. The structures are the
// small ones a learner types in: a list of 100 numbers, singly and doubly
// linked, a complete binary tree of five levels and a network of 36
// vertices in the circle and in its storage view.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/listbase.h"
#include "dsview/list/slink.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"
#include "graph_forms.h"
#include "view_bench.h"

using namespace dsview;

namespace {

// Every size setting the dialogs offer, for the views measured here.
std::vector<int*> sizeSettings() {
    return {&DsConfig::nodeMinLen,        &WinView::leftMargin,         &WinView::rightMargin,
            &WinView::topMargin,          &ListBase::rowInterval,       &ListBase::arrowLen,
            &CGraph::GraphNodeDistance,   &CGraph::UserDefinedRadius,   &StorageView::arrowLength,
            &StorageView::rowInterval};
}

// Sets every size setting to value for the benchmark's run, and puts the
// defaults back after it.
class Settings {
public:
    explicit Settings(int value) {
        for (int* s : sizeSettings()) {
            m_Saved.push_back(*s);
            *s = value;
        }
    }
    ~Settings() {
        std::size_t i = 0;
        for (int* s : sizeSettings())
            *s = m_Saved[i++];
    }
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

private:
    std::vector<int> m_Saved;
};

constexpr int kListNodes = 100;

std::vector<LNode> singly() {
    std::vector<LNode> v(kListNodes);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = LNode{static_cast<int>(i * 37 % 1000), i + 1 < v.size() ? &v[i + 1] : nullptr};
    return v;
}

std::vector<DuLNode> doubly() {
    std::vector<DuLNode> v(kListNodes);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = DuLNode{static_cast<int>(i * 37 % 1000), i > 0 ? &v[i - 1] : nullptr,
                       i + 1 < v.size() ? &v[i + 1] : nullptr};
    return v;
}

// A complete binary tree of `levels` levels, in level order.
std::vector<BiTNode> completeTree(int levels) {
    std::vector<BiTNode> v(static_cast<std::size_t>((1 << levels) - 1));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t l = 2 * i + 1, r = 2 * i + 2;
        v[i] = BiTNode{static_cast<char>('A' + i % 26), l < v.size() ? &v[l] : nullptr,
                       r < v.size() ? &v[r] : nullptr};
    }
    return v;
}

void BM_ExtremeSettingsSLink(benchmark::State& state) {
    Settings settings(static_cast<int>(state.range(0)));
    const std::vector<LNode> nodes = singly();
    benchview::construct<SLink>(state, nodes.data(), nodes.size());
}

void BM_ExtremeSettingsDuLink(benchmark::State& state) {
    Settings settings(static_cast<int>(state.range(0)));
    const std::vector<DuLNode> nodes = doubly();
    benchview::construct<DuLink>(state, nodes.data(), nodes.size());
}

void BM_ExtremeSettingsTree(benchmark::State& state) {
    Settings settings(static_cast<int>(state.range(0)));
    const std::vector<BiTNode> nodes = completeTree(5);
    benchview::construct<DsBiTree>(state, nodes.data(), nodes.size());
}

void BM_ExtremeSettingsCircle(benchmark::State& state) {
    Settings settings(static_cast<int>(state.range(0)));
    benchgraph::ListForm form(36);
    const GraphModel model = readGraph(form.record());
    benchview::construct<CGraph>(state, std::cref(model), 36);
}

void BM_ExtremeSettingsStorage(benchmark::State& state) {
    Settings settings(static_cast<int>(state.range(0)));
    benchgraph::ListForm form(36);
    const GraphModel model = readGraph(form.record());
    benchview::useHeadless();
    for (auto _ : state) {
        std::unique_ptr<WinView> view = makeStorageView(model);
        benchmark::DoNotOptimize(view.get());
    }
}

#define DSVIEW_SETTINGS_BENCH(name) \
    BENCHMARK(name)->Arg(0)->Arg(9999)->UseManualTime()->Unit(benchmark::kMillisecond)

DSVIEW_SETTINGS_BENCH(BM_ExtremeSettingsSLink);
DSVIEW_SETTINGS_BENCH(BM_ExtremeSettingsDuLink);
DSVIEW_SETTINGS_BENCH(BM_ExtremeSettingsTree);
DSVIEW_SETTINGS_BENCH(BM_ExtremeSettingsCircle);
BENCHMARK(BM_ExtremeSettingsStorage)->Arg(0)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
