// Whole display calls as a learner's program makes them, each run as a new
// process (headless, no key but the ones named, a snapshot before every key),
// against their floor: the same program without the display call, which
// instead deflates with zlib, once each, the pixels the call's snapshots
// hold. Every iteration runs the call and then its floor, so the two are
// measured side by side on a busy machine; the counters are the medians.
// The export of a 10^3-node list's whole picture is set beside Graphviz's
// picture of the same list (dot -Tpng), where dot is installed.
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <vector>

#include "spawn.h"

namespace {

std::string tempDir(const char* what) {
    std::string pattern = std::string("/tmp/dsview-bench-") + what + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

std::vector<std::string> pngsIn(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) out.push_back(dir + "/" + name);
        }
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The bytes that a PNG's image data deflates: each row's filter byte and
// its pixels as stored (packed, for our indexed pictures).
bool rawRowsOf(const std::string& png, const std::string& raw) {
    std::FILE* in = std::fopen(png.c_str(), "rb");
    if (in == nullptr) return false;
    png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    bool ok = false;
    if (setjmp(png_jmpbuf(p)) == 0) {
        png_init_io(p, in);
        png_read_info(p, info);
        const png_size_t rowBytes = png_get_rowbytes(p, info);
        const png_uint_32 height = png_get_image_height(p, info);
        std::vector<unsigned char> row(rowBytes + 1);
        std::FILE* out = std::fopen(raw.c_str(), "wb");
        if (out != nullptr) {
            for (png_uint_32 y = 0; y < height; ++y) {
                row[0] = 0;
                png_read_row(p, row.data() + 1, nullptr);
                std::fwrite(row.data(), 1, row.size(), out);
            }
            ok = std::fclose(out) == 0;
        }
    }
    png_destroy_read_struct(&p, &info, nullptr);
    std::fclose(in);
    return ok;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Program {
    const char* path;
    std::vector<std::string> args;
};

// The call with DSVIEW_SNAPSHOTS (or, with exportDir, DSVIEW_EXPORT), and
// its floor deflating the same pictures; other: a third program to compare
// with (Graphviz), or empty.
void callAgainstFloor(benchmark::State& state, const Program& program, const std::string& keys,
                      bool exportPicture, const std::vector<std::string>& other = {}) {
    const std::string dir = tempDir("process");
    std::vector<std::string> call{program.path};
    call.insert(call.end(), program.args.begin(), program.args.end());
    const std::vector<std::string> env{"DSVIEW_BACKEND=headless", "DSVIEW_KEYS=" + keys,
                                       (exportPicture ? "DSVIEW_EXPORT=" : "DSVIEW_SNAPSHOTS=") + dir};
    if (!benchspawn::run(call, env).ok) {
        state.SkipWithError("the call failed");
        return;
    }
    std::vector<std::string> floor = call;
    floor.push_back("floor");
    std::vector<std::string> raws;
    for (const std::string& png : pngsIn(dir)) {
        raws.push_back(png + ".raw");
        if (!rawRowsOf(png, raws.back())) {
            state.SkipWithError("cannot read the call's picture");
            return;
        }
        floor.push_back(raws.back());
    }
    std::vector<double> calls, floors, others;
    for (auto _ : state) {
        const benchspawn::Run c = benchspawn::run(call, env);
        const benchspawn::Run f = benchspawn::run(floor, {});
        if (!c.ok || !f.ok) {
            state.SkipWithError("a run failed");
            break;
        }
        state.SetIterationTime(c.seconds);
        calls.push_back(c.seconds);
        floors.push_back(f.seconds);
        if (!other.empty()) {
            const benchspawn::Run o = benchspawn::run(other, {});
            if (!o.ok) {
                state.SkipWithError("the program to compare with failed");
                break;
            }
            others.push_back(o.seconds);
        }
    }
    const double c = median(calls), f = median(floors);
    state.counters["call_ms"] = c * 1e3;
    state.counters["floor_ms"] = f * 1e3;
    state.counters["x_floor"] = f > 0 ? c / f : 0;
    if (!others.empty()) {
        state.counters["other_ms"] = median(others) * 1e3;
        state.counters["other_x"] = c > 0 ? median(others) / c : 0;
    }
    for (const std::string& png : pngsIn(dir)) std::remove(png.c_str());
    for (const std::string& raw : raws) std::remove(raw.c_str());
    rmdir(dir.c_str());
}

void BM_ListCall(benchmark::State& state) {
    const char* kind = state.range(0) == 0 ? "s" : "d";
    callAgainstFloor(state, {DSVIEW_BENCH_LIST, {kind, std::to_string(state.range(1))}}, "", false);
}
BENCHMARK(BM_ListCall)
    ->ArgNames({"doubly", "nodes"})
    ->Args({0, 1000000})
    ->Args({1, 1000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A complete tree (0) of range(1) levels or a search tree (1) of range(1)
// keys; range(2) = 1: t first (the other layout), then Esc.
void BM_TreeCall(benchmark::State& state) {
    const char* shape = state.range(0) == 0 ? "complete" : "search";
    callAgainstFloor(state, {DSVIEW_BENCH_TREE, {shape, std::to_string(state.range(1))}},
                     state.range(2) != 0 ? "t" : "", false);
}
BENCHMARK(BM_TreeCall)
    ->ArgNames({"search", "size", "t"})
    ->Args({0, 14, 0})
    ->Args({0, 14, 1})
    ->Args({1, 10000, 0})
    ->Args({1, 10000, 1})
    ->Args({1, 100000, 0})
    ->Args({1, 100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The DOT of a list as Graphviz would draw it in its simplest form: a box
// a node labelled with its value, an arrow to the next.
std::string listDot(int n) {
    static std::string path;
    if (!path.empty()) return path;
    char pattern[] = "/tmp/dsview-bench-list-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) std::abort();
    path = pattern;
    std::string dot = "digraph list {\n  node [shape=box];\n";
    for (int i = 0; i < n; ++i) dot += "  n" + std::to_string(i) + " [label=\"" + std::to_string(i + 1) + "\"];\n";
    for (int i = 0; i + 1 < n; ++i) dot += "  n" + std::to_string(i) + " -> n" + std::to_string(i + 1) + ";\n";
    dot += "}\n";
    if (write(fd, dot.data(), dot.size()) != static_cast<ssize_t>(dot.size())) std::abort();
    close(fd);
    return path;
}

bool haveDot() { return benchspawn::run({"dot", "-V"}, {}).ok; }

// The whole picture of the list on disk (DSVIEW_EXPORT), beside dot -Tpng.
void BM_ListExport(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> dot;
    static const std::string out = tempDir("dot") + "/list.png";
    if (haveDot()) dot = {"dot", "-Tpng", "-o", out, listDot(n)};
    callAgainstFloor(state, {DSVIEW_BENCH_LIST, {"s", std::to_string(n)}}, "", true, dot);
    std::remove(out.c_str());
}
BENCHMARK(BM_ListExport)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (haveDot()) std::remove(listDot(1000).c_str());
    return 0;
}
