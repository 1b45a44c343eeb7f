// What the film (DSVIEW_FILM) costs a run. Frames: n display calls of a
// list with a caption and a mark, DSVIEW_NOWAIT, without the film (0) and
// with it (1): the whole run's time, and with the film the bytes of the
// page. Each frame is appended to the page, so the time per frame stays
// the same however many frames came before (compare 250, 500 and 1000
// frames of a 1 000-node list).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"

using namespace dsview;

namespace {

std::string filmPath() {
    static std::string path = [] {
        char pattern[] = "/tmp/dsview-bench-film-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp") + "/run.html";
    }();
    return path;
}

void frames(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const bool film = state.range(2) != 0;
    std::vector<LNode> list(static_cast<std::size_t>(nodes));
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = LNode{static_cast<int>(i * 7 % 1000), i + 1 < list.size() ? &list[i + 1] : nullptr};
    long long bytes = 0;
    for (auto _ : state) {
        platform::Options options;
        options.backend = "headless";
        options.noWait = true;
        if (film) options.filmPath = filmPath();
        platform::configure(options);
        for (int k = 0; k < count; ++k) {
            caption("step " + std::to_string(k + 1));
            point("p", &list[static_cast<std::size_t>(k % nodes)]);
            showList(list.data());
        }
        state.PauseTiming();
        struct stat st;
        bytes = film && stat(filmPath().c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
        platform::Options none;
        none.backend = "headless";
        platform::configure(none);  // closes the page
        unlink(filmPath().c_str());
        state.ResumeTiming();
    }
    state.counters["frames"] = count;
    state.counters["page_bytes"] = static_cast<double>(bytes);
    state.counters["page_bytes/frame"] = static_cast<double>(bytes) / count;
}

}  // namespace

// nodes, frames, film
BENCHMARK(frames)
    ->ArgNames({"nodes", "frames", "film"})
    ->Args({10, 10000, 0})
    ->Args({10, 10000, 1})
    ->Args({1000, 250, 0})
    ->Args({1000, 250, 1})
    ->Args({1000, 500, 1})
    ->Args({1000, 1000, 0})
    ->Args({1000, 1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
