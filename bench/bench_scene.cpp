// Scenes: several structures in one picture against one structure of as
// many nodes, the change marks between two display calls, and the layout's
// cost per node from 10^4 to 10^6 nodes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/list/listreader.h"
#include "dsview/list/slink.h"
#include "dsview/platform/platform.h"
#include "dsview/scene/changehistory.h"
#include "dsview/scene/scene.h"
#include "dsview/scene/scenechanges.h"
#include "dsview/scene/sceneview.h"
#include "dsview/view/callstate.h"
#include "view_bench.h"

using namespace benchview;

namespace {

int valueOf(std::size_t i) { return static_cast<int>((i * 7919) % 200000) - 100000; }

// Lists of n nodes, kept for the whole run (the k-th of that size).
LNode* listOf(std::size_t n, int k) {
    static std::vector<std::unique_ptr<std::vector<LNode>>> made;
    static std::vector<std::pair<std::size_t, int>> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == std::make_pair(n, k)) return made[i]->data();
    auto v = std::make_unique<std::vector<LNode>>(n);
    for (std::size_t i = 0; i < n; ++i)
        (*v)[i] = LNode{valueOf(i + static_cast<std::size_t>(k)), i + 1 < n ? &(*v)[i + 1] : nullptr};
    keys.emplace_back(n, k);
    made.push_back(std::move(v));
    return made.back()->data();
}

// Headless, every key read an Esc: display calls go through without waiting.
void runWithoutWaiting() {
    dsview::platform::Options options;
    options.backend = "headless";
    options.noWait = true;
    dsview::platform::configure(options);
}

template <typename Build>
void timed(benchmark::State& state, std::size_t nodes, Build build) {
    useHeadless();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto view = build();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(view.get());
        const double took = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(took);
        seconds += took;
    }
    state.counters["ns/node"] = seconds * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(nodes);
}

// What a display call does before it shows anything, for one list of n
// nodes: read it into its model, build the view.
void BM_OneList(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    LNode* head = listOf(n, 0);
    timed(state, n, [&] {
        dsview::ListModel model;
        dsview::readList(head, model);
        return std::make_unique<dsview::SLink>(model);
    });
}

// The same for a scene of two lists of n / 2 nodes each: read both, look
// for nodes they share, lay out both bands.
void BM_SceneOfTwoLists(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    LNode* a = listOf(n / 2, 1);
    LNode* b = listOf(n / 2, 2);
    timed(state, n, [&] {
        dsview::CallState call;
        dsview::CallState::Scope scope(&call);
        dsview::Scene scene({{"La", a}, {"Lb", b}}, &call.marks, false);
        return std::make_unique<dsview::SceneView>(scene, nullptr);
    });
}

// Both built in turn in each iteration, so that a machine others keep busy
// weighs on both alike; the counter is the median of the second's time over
// the first's.
template <typename First, typename Second>
void inTurn(benchmark::State& state, First first, Second second) {
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        first();
        const auto t1 = std::chrono::steady_clock::now();
        second();
        const auto t2 = std::chrono::steady_clock::now();
        ratios.push_back(std::chrono::duration<double>(t2 - t1).count() / std::chrono::duration<double>(t1 - t0).count());
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["scene/list"] = ratios[ratios.size() / 2];
}

// One list of n nodes against the scene of two of n / 2: read, views built.
void BM_SceneAgainstOneList(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    LNode* one = listOf(n, 0);
    LNode* a = listOf(n / 2, 1);
    LNode* b = listOf(n / 2, 2);
    useHeadless();
    inTurn(
        state,
        [&] {
            dsview::ListModel model;
            dsview::readList(one, model);
            dsview::SLink view(model);
            benchmark::DoNotOptimize(&view);
        },
        [&] {
            dsview::CallState call;
            dsview::CallState::Scope scope(&call);
            dsview::Scene scene({{"La", a}, {"Lb", b}}, &call.marks, false);
            dsview::SceneView view(scene, nullptr);
            benchmark::DoNotOptimize(&view);
        });
}

// The same for the whole display calls, headless and without waiting, the
// first frame drawn.
void BM_SceneCallAgainstListCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    LNode* one = listOf(n, 0);
    LNode* a = listOf(n / 2, 1);
    LNode* b = listOf(n / 2, 2);
    runWithoutWaiting();
    inTurn(
        state, [&] { showList(one); }, [&] { dsview::show({{"La", a}, {"Lb", b}}); });
}

// The whole display calls, headless and without waiting, the first frame
// drawn: showList of n nodes, and the scene of two lists of n / 2.
void BM_ShowListCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    LNode* head = listOf(n, 0);
    runWithoutWaiting();
    for (auto _ : state) showList(head);
}
void BM_ShowSceneCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    LNode* a = listOf(n / 2, 1);
    LNode* b = listOf(n / 2, 2);
    runWithoutWaiting();
    for (auto _ : state) dsview::show({{"La", a}, {"Lb", b}});
}

// The change marks between two display calls on a list of n nodes, one
// node inserted in the middle between them: comparing with the last
// picture, and keeping this one for the next.
void BM_ChangeMarks(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    std::vector<LNode> nodes(n + 1);
    for (std::size_t i = 0; i < n; ++i) nodes[i] = LNode{valueOf(i), i + 1 < n ? &nodes[i + 1] : nullptr};
    useHeadless();
    dsview::CallState call;
    dsview::CallState::Scope scope(&call);
    // The first picture, as the last call left it.
    dsview::Scene first({{"L", nodes.data()}}, &call.marks, false);
    dsview::SceneView firstView(first, nullptr);
    const std::unique_ptr<dsview::ScenePicture> before = firstView.TakePicture(first);
    nodes[n] = LNode{7, nodes[n / 2].next};
    nodes[n / 2].next = &nodes[n];
    double marks = 0, keep = 0;
    for (auto _ : state) {
        dsview::Scene scene({{"L", nodes.data()}}, &call.marks, false);
        const auto t0 = std::chrono::steady_clock::now();
        dsview::SceneChanges changes(scene, *before);
        const auto t1 = std::chrono::steady_clock::now();
        dsview::SceneView view(scene, &changes);
        const auto t2 = std::chrono::steady_clock::now();
        auto picture = view.TakePicture(scene);
        const auto t3 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(picture.get());
        marks += std::chrono::duration<double>(t1 - t0).count();
        keep += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count());
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["compare_ms"] = marks * 1e3 / it;
    state.counters["keep_ms"] = keep * 1e3 / it;
}

// The same list's display call drawn with change marks against without:
// the whole difference, the marks drawn and the picture kept included.
void BM_ChangeMarksCall(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const bool on = state.range(1) != 0;
    LNode* head = listOf(n, 3);
    runWithoutWaiting();
    dsview::showChanges(on);
    showList(head);  // the picture before
    for (auto _ : state) showList(head);
    dsview::showChanges(false);
}

}  // namespace

BENCHMARK(BM_OneList)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneOfTwoLists)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneAgainstOneList)->Arg(1000000)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneCallAgainstListCall)->Arg(1000000)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowListCall)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSceneCall)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeMarks)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeMarksCall)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
