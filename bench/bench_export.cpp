// What exporting the whole picture costs. ShowList: the same showList
// (layout, the first frame, Esc) with DSVIEW_EXPORT off and on.
// ExportEncode: one picture drawn band by band through the view's index and
// encoded with each of the compressions the encoder offers, into memory
// that is only counted, beside the snapshot encoder on a screen of the same
// picture: time and bytes per pixel. Export20k: a graph whose picture is
// 20 000 x 20 000 pixels exported by showGraph, with the peak of the
// process's resident memory while it runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/list/slink.h"
#include "dsview/platform/platform.h"
#include "dsview/tree/dsbitree.h"
#include "platform/output/bandedpng.h"
#include "platform/output/png_io.h"
#include "view_bench.h"

using namespace dsview;

namespace {

std::string exportDir() {
    static std::string dir = [] {
        char pattern[] = "/tmp/dsview-bench-export-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

long long fileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long long>(in.tellg()) : -1;
}

// The process's resident memory now and at its peak since the last
// resetPeakResident, in bytes.
long long statusBytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::atoll(line.c_str() + key.size()) * 1024;
    return -1;
}
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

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
        platform::Options options;
        options.backend = "headless";
        if (exporting) options.exportDir = exportDir();
        platform::configure(options);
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

// A network of n vertices on its circle, each with an arc to the next and
// one across.
struct Network {
    explicit Network(int n) : vexs(n), cells(static_cast<std::size_t>(n) * n, 0), rows(n) {
        for (int i = 0; i < n; ++i) {
            vexs[i] = i;
            rows[i] = &cells[static_cast<std::size_t>(i) * n];
        }
        for (int i = 0; i < n; ++i) {
            rows[i][(i + 1) % n] = 1 + i % 97;
            rows[i][(i * 37 + 11) % n] = 1 + i % 89;
        }
        graph = MGraph{vexs.data(), rows.data(), n, 2 * n, DN};
    }
    std::vector<int> vexs, cells;
    std::vector<int*> rows;
    MGraph graph{};
};

// A view opened for drawing its whole picture band by band, as the export
// draws it.
template <typename View>
class Banded : public benchview::Opened<View> {
public:
    using benchview::Opened<View>::Opened;

    static void drawBand(int top, int rows, void* extra) {
        const Banded& v = *static_cast<const Banded*>(extra);
        Point disp{v.m_SrcInfo.left, v.m_SrcInfo.top + top};
        const Rect band{disp.x, disp.y, v.m_SrcInfo.right, disp.y + rows - 1};
        v.m_Index.forEachIn(
            v.srcList, band,
            [](const dsview::SrcItem& src, void* d) {
                const Point* p = static_cast<const Point*>(d);
                src.Draw(p->x, p->y);
            },
            &disp);
    }
    int width() const { return this->m_SrcInfo.right - this->m_SrcInfo.left + 1; }
    int height() const { return this->m_SrcInfo.bottom - this->m_SrcInfo.top + 1; }
};

bool countBytes(void* total, const void*, std::size_t size) {
    *static_cast<long long*>(total) += static_cast<long long>(size);
    return true;
}

const char* const kCompressionNames[] = {"level1", "rle", "level6"};
const platform::PngCompression kCompressions[] = {platform::PngCompression::Level1,
                                                   platform::PngCompression::RunLength,
                                                   platform::PngCompression::Level6};

template <typename View>
void encodeBanded(benchmark::State& state, Banded<View>& view) {
    const platform::PngCompression compression = kCompressions[state.range(0)];
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
    view.prepare();
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        platform::IndexedPngWriter png;
        std::string error;
        bool outOfMemory = false;
        if (!png.begin(countBytes, &bytes, view.width(), view.height(), WHITE, compression, error) ||
            !platform::writeBandedPng(png, view.width(), view.height(), Banded<View>::drawBand, &view,
                                      outOfMemory, error))
            state.SkipWithError(error.c_str());
    }
    closegraph();
    const double pixels = static_cast<double>(view.width()) * view.height();
    state.counters["pixels"] = pixels;
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.counters["ns/pixel"] = benchmark::Counter(pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
    state.SetLabel(kCompressionNames[state.range(0)]);
}

// 200 vertices at the default distance: a circle about 8 000 pixels across.
void BM_ExportEncodeGraph(benchmark::State& state) {
    benchview::useHeadless();
    Network net(200);
    CGraphInfo_MGraph info(net.graph);
    Banded<CGraph> view(&info);
    encodeBanded(state, view);
}
BENCHMARK(BM_ExportEncodeGraph)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 4 000 numbers: 640 pixels wide, about 19 000 tall.
void BM_ExportEncodeList(benchmark::State& state) {
    benchview::useHeadless();
    std::vector<LNode> nodes(4000);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 7919 % 200000) - 100000,
                         i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    Banded<SLink> view(nodes.data());
    encodeBanded(state, view);
}
BENCHMARK(BM_ExportEncodeList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A complete tree of 511 nodes: wide and full of slanted lines.
void BM_ExportEncodeTree(benchmark::State& state) {
    benchview::useHeadless();
    std::vector<BiTNode> nodes(511);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t l = 2 * i + 1, r = 2 * i + 2;
        nodes[i] = BiTNode{static_cast<char>('A' + i % 26), l < nodes.size() ? &nodes[l] : nullptr,
                           r < nodes.size() ? &nodes[r] : nullptr};
    }
    Banded<DsBiTree> view(nodes.data());
    encodeBanded(state, view);
}
BENCHMARK(BM_ExportEncodeTree)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The snapshot encoder on a screen of the graph's picture (the middle of
// its circle, where the arcs cross), into counted memory: the time per
// pixel an export is measured against.
void BM_SnapshotEncode(benchmark::State& state) {
    benchview::useHeadless();
    Network net(200);
    CGraphInfo_MGraph info(net.graph);
    benchview::Opened<CGraph> view(&info);
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
    view.prepare();
    const Rect r = view.extent();
    view.placeScreen(Point{(r.left + r.right) / 2 - 320, (r.top + r.bottom) / 2 - 240});
    view.step(0, 0);
    const platform::Framebuffer& frame = platform::framebuffer();
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        platform::IndexedPngWriter png;
        std::string error;
        if (!png.begin(countBytes, &bytes, platform::Framebuffer::kWidth, platform::Framebuffer::kHeight,
                       frame.bkColor, platform::PngCompression::Level1, error) ||
            !png.writeRows(frame.pixels, platform::Framebuffer::kHeight, error) || !png.finish(error))
            state.SkipWithError(error.c_str());
    }
    closegraph();
    const double pixels = 640.0 * 480.0;
    state.counters["pixels"] = pixels;
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.counters["ns/pixel"] = benchmark::Counter(pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_SnapshotEncode)->Unit(benchmark::kMillisecond);

// 200 vertices on a circle of radius 9 900: the picture is 20 000 x
// 20 000 pixels (less a few), 400 MB had it been drawn whole. The whole
// display call with the export, its file written; range(0) 0 leaves the
// export off, for the cost of the rest. Run it alone
// (--benchmark_filter=Export20k) for the peak: memory that other benchmarks
// freed stays resident and is used again without showing.
void BM_Export20k(benchmark::State& state) {
    const bool exporting = state.range(0) != 0;
    Network net(200);
    const int savedRadius = CGraph::UserDefinedRadius;
    CGraph::UserDefinedRadius = 9900;
    long long peak = 0, added = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Options options;
        options.backend = "headless";
        if (exporting) options.exportDir = exportDir();
        platform::configure(options);
        const long long before = statusBytes("VmRSS");
        resetPeakResident();
        state.ResumeTiming();
        showGraph(net.graph);
        state.PauseTiming();
        const long long now = statusBytes("VmHWM");
        peak = std::max(peak, now);
        added = std::max(added, now - before);
        state.ResumeTiming();
    }
    CGraph::UserDefinedRadius = savedRadius;
    // What the process held at most during the call, and how much of it the
    // call added to what it held before.
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["added_rss_MiB"] = static_cast<double>(added) / (1024.0 * 1024.0);
    if (exporting) {
        const std::string file = exportDir() + "/view-0001.png";
        bytes = fileSize(file);
        std::ifstream in(file, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        const auto be32 = [&](int at) {
            return (static_cast<long long>(head[at]) << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
                   head[at + 3];
        };
        const double pixels = static_cast<double>(be32(16)) * static_cast<double>(be32(20));
        state.counters["width"] = static_cast<double>(be32(16));
        state.counters["height"] = static_cast<double>(be32(20));
        state.counters["png_bytes"] = static_cast<double>(bytes);
        state.counters["ns/pixel"] = benchmark::Counter(
            pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    state.SetLabel(exporting ? "export on" : "export off");
}
BENCHMARK(BM_Export20k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
