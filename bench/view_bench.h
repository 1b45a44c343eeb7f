// What the view benchmarks share: a view opened up for measuring, the cost
// of building one (time and heap per node), and the cost of one scroll step.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/platform.h"
#include "dsview/view/winview.h"
#include "heap_count.h"

namespace benchview {

using dsview::Point;
using dsview::Rect;

inline void useHeadless() {
    dsview::platform::Options options;
    options.backend = "headless";
    dsview::platform::configure(options);
}

template <typename View>
class Opened : public View {
public:
    using View::View;

    // What Show does before its key loop.
    void prepare() {
        this->GetSrcInfo(this->m_SrcInfo);
        this->ShowView();
        this->SetMoveDir();
        this->m_pHint->Draw(this->m_MoveHori, this->m_MoveVert);
    }
    Rect extent() const { return this->m_SrcInfo; }
    void placeScreen(Point disp) { this->m_Disp = disp; }
    void step(int dx, int dy) { this->ScrollBy(dx, dy); }
    int stepVal() const { return this->m_StepVal; }
    // One frame drawn as before the index: every drawable.
    void frameFull() {
        dsview::clearviewport();
        this->srcList.forEachItem(
            [](const dsview::SrcItem& src, void* extra) {
                const Point* d = static_cast<const Point*>(extra);
                src.Draw(d->x, d->y);
            },
            &this->m_Disp);
        this->m_pHint->Draw(this->m_MoveHori, this->m_MoveVert);
    }
    std::size_t drawables() const { return this->srcList.size(); }
    // The drawables that meet the screen where it stands.
    std::size_t drawnNow() const {
        std::size_t n = 0;
        const Rect screen{this->m_Disp.x, this->m_Disp.y, this->m_Disp.x + this->m_MaxX,
                          this->m_Disp.y + this->m_MaxY};
        this->m_Index.forEachIn(
            this->srcList, screen,
            [](const dsview::SrcItem&, void* extra) { ++*static_cast<std::size_t*>(extra); }, &n);
        return n;
    }
    std::size_t indexBytes() const { return this->m_Index.bytes(); }
    Rect boundsOf(std::size_t i) const { return this->srcList.at(i).GetBounds(); }
    dsview::SrcItem drawableAt(std::size_t i) const { return this->srcList.at(i); }
    dsview::SrcItem nextOf(const dsview::SrcItem& item) const { return this->srcList.next(item); }
    // What the first frame adds to the later ones: indexing the picture.
    void buildIndex() { this->m_Index.build(this->srcList); }
};

// Builds the view (font measurement, layout, every drawable) for each
// iteration; only the building is timed, not the tear-down. Counters: the
// view's heap per node, by the count of operator new and by glibc's own
// statistics, and its drawables.
template <typename View, typename Arg>
void construct(benchmark::State& state, Arg arg, std::size_t nodes) {
    useHeadless();
    std::size_t bytes = 0, blocks = 0, mallocBytes = 0, drawables = 0;
    double seconds = 0;
    for (auto _ : state) {
        const benchheap::Usage before = benchheap::inUse();
        const std::size_t mallocBefore = benchheap::mallocInUse();
        const auto t0 = std::chrono::steady_clock::now();
        auto* view = new Opened<View>(arg);
        const auto t1 = std::chrono::steady_clock::now();
        const double built = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(built);
        seconds += built;
        const benchheap::Usage after = benchheap::inUse();
        bytes = after.bytes - before.bytes;
        blocks = after.blocks - before.blocks;
        mallocBytes = benchheap::mallocInUse() - mallocBefore;
        drawables = view->drawables();
        delete view;
    }
    const double n = static_cast<double>(nodes);
    state.counters["nodes"] = n;
    state.counters["drawables"] = static_cast<double>(drawables);
    state.counters["B/node"] = static_cast<double>(bytes) / n;
    state.counters["blocks/node"] = static_cast<double>(blocks) / n;
    state.counters["mallinfo_B/node"] = static_cast<double>(mallocBytes) / n;
    state.counters["ns/node"] = seconds * 1e9 / static_cast<double>(state.iterations()) / n;
}

// The screen centred on drawable i of the picture's list.
template <typename View>
Point centredOn(const Opened<View>& view, std::size_t i) {
    const Rect b = view.boundsOf(i);
    return Point{b.left + (b.right - b.left) / 2 - 320, b.top + (b.bottom - b.top) / 2 - 240};
}

// One scroll step as a key gives it: clear the screen, move the offset by a
// step, redraw the picture and the hint bar. The screen starts centred on
// drawable `at` (the middle one unless given), and steps down and up in
// turn (right and left for a picture wider than tall), so it stays there.
// full = true draws every drawable instead, as the view did before it kept
// an index.
template <typename View>
void scroll(benchmark::State& state, Opened<View>& view, bool full, std::size_t nodes,
            std::size_t at = SIZE_MAX) {
    int driver = 0, mode = 0;
    dsview::InitGraph(driver, mode);
    view.prepare();
    const Rect r = view.extent();
    view.placeScreen(centredOn(view, at == SIZE_MAX ? view.drawables() / 2 : at));
    const bool sideways = r.right - r.left > r.bottom - r.top;
    const int s = view.stepVal();
    const std::size_t drawn = view.drawnNow();
    int sign = 1;
    for (auto _ : state) {
        if (full) {
            view.frameFull();
        } else {
            view.step(sideways ? sign * s : 0, sideways ? 0 : sign * s);
            sign = -sign;
        }
        benchmark::ClobberMemory();
    }
    dsview::closegraph();
    state.counters["drawables"] = static_cast<double>(view.drawables());
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["index_B/node"] = static_cast<double>(view.indexBytes()) / static_cast<double>(nodes);
}

}  // namespace benchview
