// What exporting the whole picture adds to showing a list: the same
// showList (layout, the first frame, Esc) with DSVIEW_EXPORT off and on.
// The difference is the export: an off-screen canvas as large as the
// picture, every drawable drawn into it, and the PNG file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"

namespace {

std::string exportDir() {
    static std::string dir = [] {
        char pattern[] = "/tmp/dsview-bench-export-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

// range(0) nodes; range(1) 1 exports the picture.
void BM_ShowList(benchmark::State& state) {
    std::vector<LNode> nodes(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].data = static_cast<int>(i);
        nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
    }
    const bool exporting = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        dsview::platform::Options options;
        options.backend = "headless";
        if (exporting) options.exportDir = exportDir();
        dsview::platform::configure(options);
        state.ResumeTiming();
        showList(nodes.data());
    }
    state.SetLabel(exporting ? "export on" : "export off");
}
BENCHMARK(BM_ShowList)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Every run wrote the same name (configure starts the count again).
    std::remove((exportDir() + "/view-0001.png").c_str());
    std::remove(exportDir().c_str());
    return 0;
}
