// One scroll step of a view: clear the screen, move the offset, redraw
// every drawable of the picture (most of them off the screen) and the hint
// bar. The picture is a grid of lines and texts over about 4000 x 5000
// pixels, as a large list or tree would give.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/platform.h"
#include "dsview/view/winview.h"

using namespace dsview;

namespace {

class GridView : public WinView {
public:
    // count drawables, half lines and half texts.
    explicit GridView(int count) {
        char label[16];
        for (int i = 0; i < count / 2; ++i) {
            const int x = (i % 100) * 40;
            const int y = (i / 100) * 10;
            srcList.add(new DsLine(x, y, x + 30, y + 8, BLUE));
            std::snprintf(label, sizeof label, "%d", i % 1000);
            srcList.add(new DsText(x + 2, y + 1, label, GREEN));
        }
    }

    void setConfig() override {}

    // What Show does before its key loop.
    void prepare() {
        GetSrcInfo(m_SrcInfo);
        ShowView();
        SetMoveDir();
        m_pHint->Draw(m_MoveHori, m_MoveVert);
    }

    using WinView::ScrollBy;
    int step() const { return m_StepVal; }
    std::size_t drawables() const { return srcList.size(); }
};

void BM_ScrollStep(benchmark::State& state) {
    platform::Options options;
    options.backend = "headless";
    platform::configure(options);

    GridView view(static_cast<int>(state.range(0)));
    int driver = 0;
    int mode = 0;
    InitGraph(driver, mode);
    view.prepare();

    // Down and up in turn, so the offset stays within the picture.
    int sign = 1;
    for (auto _ : state) {
        view.ScrollBy(0, sign * view.step());
        sign = -sign;
        benchmark::ClobberMemory();
    }
    closegraph();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(view.drawables()));
}

BENCHMARK(BM_ScrollStep)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
