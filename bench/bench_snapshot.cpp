// One snapshot written: the key read of the headless backend writes the
// screen as it stands to the next numbered PNG file before it hands out the
// key. The screens: a list view, a graph view of 200 vertices (lines in
// every direction), and the empty screen.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/list/slink.h"
#include "dsview/platform/keyboard.h"
#include "dsview/platform/platform.h"
#include "view_bench.h"

using namespace dsview;

namespace {

std::string makeDir() {
    char pattern[] = "/tmp/dsview-bench-snapshots-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) std::abort();
    return dir;
}

// Removes the files made and the directory; returns the last file's size.
long long clearDir(const std::string& dir) {
    long long size = 0;
    if (DIR* d = opendir(dir.c_str())) {
        std::string last;
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            if (name > last) last = name;
        }
        closedir(d);
        struct stat st {};
        if (!last.empty() && stat((dir + "/" + last).c_str(), &st) == 0) size = st.st_size;
        rewinddir(d = opendir(dir.c_str()));
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") unlink((dir + "/" + name).c_str());
        }
        closedir(d);
    }
    rmdir(dir.c_str());
    return size;
}

void configure(const std::string& dir) {
    platform::Options options;
    options.backend = "headless";
    options.snapshotDir = dir;
    platform::configure(options);
}

// The key reads: each writes one snapshot (the script is empty, so each
// gets Esc).
void readKeys(benchmark::State& state, const std::string& dir) {
    for (auto _ : state)
        benchmark::DoNotOptimize(biosReadKey());
    closegraph();
    state.counters["png_bytes"] = static_cast<double>(clearDir(dir));
}

void BM_SnapshotOfAList(benchmark::State& state) {
    const std::string dir = makeDir();
    configure(dir);
    std::vector<LNode> nodes(1000);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 7919 % 200000) - 100000,
                         i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    benchview::Opened<SLink> view(nodes.data());
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
    view.prepare();
    readKeys(state, dir);
}

void BM_SnapshotOfAGraph(benchmark::State& state) {
    const std::string dir = makeDir();
    configure(dir);
    const int n = 200;
    std::vector<int> vexs(n), cells(static_cast<std::size_t>(n) * n, 0);
    std::vector<int*> rows(n);
    for (int i = 0; i < n; ++i) {
        vexs[i] = i;
        rows[i] = &cells[static_cast<std::size_t>(i) * n];
    }
    for (int i = 0; i < n; ++i) {
        rows[i][(i + 1) % n] = 1 + i % 97;
        rows[i][(i * 37 + 11) % n] = 1 + i % 89;
    }
    MGraph g{vexs.data(), rows.data(), n, 2 * n, DN};
    CGraphInfo_MGraph info(g);
    benchview::Opened<CGraph> view(&info);
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
    view.prepare();
    // The middle of the circle, where the arcs cross.
    const Rect r = view.extent();
    view.placeScreen(Point{(r.left + r.right) / 2 - 320, (r.top + r.bottom) / 2 - 240});
    view.step(0, 0);
    readKeys(state, dir);
}

void BM_SnapshotOfTheEmptyScreen(benchmark::State& state) {
    const std::string dir = makeDir();
    configure(dir);
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
    readKeys(state, dir);
}

}  // namespace

BENCHMARK(BM_SnapshotOfAList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotOfAGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotOfTheEmptyScreen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
