// How long a program takes from its start to its end: the empty C++
// program (the floor; the linker leaves libstdc++ out of it), the same
// with the C++ runtime loaded, and a learner's small list shown headless
// (one display call, Esc), each started as a new process and waited for. A
// headless run must not load the window library, so its start-up stays
// near the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "spawn.h"

namespace {

// The learner's input, as a file for standard input.
std::string inputFile() {
    static std::string path = [] {
        char pattern[] = "/tmp/dsview-bench-startup-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) std::abort();
        const char text[] = "3 1 4 1 5 -1\n";
        if (write(fd, text, sizeof text - 1) != static_cast<ssize_t>(sizeof text - 1)) std::abort();
        close(fd);
        return std::string(pattern);
    }();
    return path;
}

// Runs program to its end once an iteration: standard input from the
// input file, the environment this one's plus extra.
void runOnce(benchmark::State& state, const char* program, const std::vector<std::string>& extra) {
    for (auto _ : state) {
        if (!benchspawn::run({program}, extra, inputFile()).ok) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}

void BM_StartEmptyProgram(benchmark::State& state) { runOnce(state, DSVIEW_BENCH_EMPTY, {}); }
BENCHMARK(BM_StartEmptyProgram)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void BM_StartEmptyProgramWithStdlib(benchmark::State& state) { runOnce(state, DSVIEW_BENCH_EMPTY_STDLIB, {}); }
BENCHMARK(BM_StartEmptyProgramWithStdlib)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void BM_StartHeadlessList(benchmark::State& state) {
    runOnce(state, DSVIEW_BENCH_SMALLLIST, {"DSVIEW_BACKEND=headless", "DSVIEW_KEYS="});
}
BENCHMARK(BM_StartHeadlessList)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// Left to pick its backend where no display is named: headless too, and
// SDL is not even looked at.
void BM_StartDefaultWithoutDisplay(benchmark::State& state) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("WAYLAND_SOCKET");
    unsetenv("SDL_VIDEODRIVER");
    runOnce(state, DSVIEW_BENCH_SMALLLIST, {"DSVIEW_KEYS="});
}
BENCHMARK(BM_StartDefaultWithoutDisplay)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// The same with a snapshot written (the PNG encoder and a file).
void BM_StartHeadlessListWithSnapshot(benchmark::State& state) {
    char pattern[] = "/tmp/dsview-bench-startup-shots-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) std::abort();
    runOnce(state, DSVIEW_BENCH_SMALLLIST,
            {"DSVIEW_BACKEND=headless", "DSVIEW_KEYS=", std::string("DSVIEW_SNAPSHOTS=") + dir});
    std::remove((std::string(dir) + "/0001.png").c_str());
    rmdir(dir);
}
BENCHMARK(BM_StartHeadlessListWithSnapshot)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(inputFile().c_str());
    return 0;
}
