// The cost of one frame: clear the screen and draw every drawable of a
// large picture, most of it off the screen, as a scroll step does. And the
// cost of single lines, which must not grow with the part off the screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/platform.h"

using namespace dsview;

namespace {

void enterHeadlessGraphics() {
    platform::Options options;
    options.backend = "headless";
    platform::configure(options);
    getFontInfo();
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
}

struct Picture {
    std::vector<std::unique_ptr<DsSrc>> drawables;
    int onScreen = 0;  // short ones at or near the screen
    int crossing = 0;  // huge lines through it
};

// 100 000 lines and texts: 2 % huge lines that cross the screen, 2 % short
// ones on it, and the rest spread over a picture of 200 000 x 200 000
// pixels, nearly all of it off the 640 x 480 screen.
const Picture& bigPicture() {
    static Picture picture = [] {
        Picture p;
        std::mt19937 rng(12345);
        std::uniform_int_distribution<int> pos(-100000, 100000);
        std::uniform_int_distribution<int> near(-30, 30);
        std::uniform_int_distribution<int> colour(1, 15);
        std::uniform_int_distribution<int> kind(0, 99);
        std::uniform_int_distribution<int> screenX(0, 639), screenY(0, 479);
        std::uniform_real_distribution<double> steepness(-3.0, 3.0);
        const char* labels[] = {"12", "head", "-32768", "a", "weight 7", "NULL"};
        for (int i = 0; i < 100000; ++i) {
            const int k = kind(rng);
            // A few hundred short ones on the screen, the rest anywhere.
            const bool shown = k >= 2 && k < 4;
            const int x = shown ? screenX(rng) : pos(rng), y = shown ? screenY(rng) : pos(rng);
            if (k < 2) {
                // Huge lines through a point of the screen, their ends a
                // million pixels away on either side.
                const int sx = screenX(rng), sy = screenY(rng);
                const double slope = steepness(rng);
                const int dy = static_cast<int>(slope * 1000000);
                p.drawables.push_back(
                    std::make_unique<DsLine>(sx - 1000000, sy - dy, sx + 1000000, sy + dy, colour(rng)));
                ++p.crossing;
            } else if (k < 50) {
                // Short links between boxes: 20 to 60 pixels long.
                p.drawables.push_back(
                    std::make_unique<DsLine>(x, y, x + 30 + near(rng), y + near(rng), colour(rng)));
            } else {
                p.drawables.push_back(std::make_unique<DsText>(x, y, labels[i % 6], colour(rng)));
            }
            if (k >= 2 && x > -100 && x < 640 && y > -100 && y < 480) ++p.onScreen;
        }
        return p;
    }();
    return picture;
}

void BM_Frame100k(benchmark::State& state) {
    enterHeadlessGraphics();
    const Picture& picture = bigPicture();
    // Scroll steps move the picture by 20 pixels, as the cursor keys do.
    int dispX = 0;
    for (auto _ : state) {
        clearviewport();
        for (const auto& d : picture.drawables)
            d->Draw(dispX, 0);
        dispX = dispX == 200 ? 0 : dispX + 20;
        benchmark::ClobberMemory();
    }
    state.counters["drawables"] = static_cast<double>(picture.drawables.size());
    state.counters["near_screen"] = picture.onScreen;
    state.counters["crossing"] = picture.crossing;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    closegraph();
}
BENCHMARK(BM_Frame100k)->Unit(benchmark::kMillisecond);

// The clear alone, to tell it from the drawing in the frame above.
void BM_ClearOnly(benchmark::State& state) {
    enterHeadlessGraphics();
    for (auto _ : state) {
        clearviewport();
        benchmark::ClobberMemory();
    }
    closegraph();
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMicrosecond);

// One line given by its ends; the two of a pair must cost about the same.
void BM_Line(benchmark::State& state, int x1, int y1, int x2, int y2) {
    enterHeadlessGraphics();
    setcolor(WHITE);
    for (auto _ : state) {
        line(x1, y1, x2, y2);
        benchmark::ClobberMemory();
    }
    closegraph();
}
BENCHMARK_CAPTURE(BM_Line, row_from_far_away, -1000000, 5, 2000000, 5)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Line, row_640_on_screen, 0, 5, 639, 5)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Line, diagonal_from_far_away, -1000000, -1000000, 1000000, 1000000)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Line, diagonal_480_on_screen, 0, 0, 479, 479)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Line, steep_from_int_extremes, -5, -2147483647, 600, 2147483647)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Line, steep_480_on_screen, 0, 0, 50, 479)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Line, far_off_screen, 5000000, 5000000, 7000000, 5000100)->Unit(benchmark::kNanosecond);

// A text that begins far left of the screen: only its tail is drawn.
void BM_TextCutAtLeftEdge(benchmark::State& state) {
    enterHeadlessGraphics();
    DsText text(-12, 240, "cut at the left edge", BROWN);
    for (auto _ : state) {
        text.Draw(0, 0);
        benchmark::ClobberMemory();
    }
    closegraph();
}
BENCHMARK(BM_TextCutAtLeftEdge)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
