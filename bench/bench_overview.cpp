// The overview (key z): one frame of it, the whole picture shrunk onto the
// screen with the frame and the hint bar, for lists of 10^4 to 10^6 nodes
// and a complete tree of 14 levels, and for comparison the same overview
// drawn from every drawable instead of the position index.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/platform/canvas.h"
#include "dsview/platform/graphics.h"
#include "dsview/structures.h"
#include "dsview/tree/dsbitree.h"
#include "view_bench.h"

using namespace benchview;

namespace {

// The product is taken in size_t, since for i near 10^6 it passes 7.9 * 10^9, too large for an
// int. The results lie in -100000 to 99999: i = 0 gives -100000, i = 1 gives -92081, i = 13 gives
// 2947.
int valueOf(std::size_t i) {
    return static_cast<int>((i * 7919) % 200000) - 100000;
}

// Two ways to draw one overview. frameAll() only reads the scale, origin and extent from
// GetOverview(), so frame() has to run once before it.
template <typename View>
class Overviewed : public Opened<View> {
public:
    using Opened<View>::Opened;

    // What z does: the overview, drawn whole.
    void frame() {
        this->SetOverview(true);
        this->Redraw();
    }
    // The overview drawn from every drawable, each shrunk, no index.
    void frameAll() {
        const dsview::Overview& ov = this->GetOverview();
        dsview::clearviewport();
        {
            // The block ends this target's life before the frame and the hint bar are drawn below.
            // The mask keeps the background colour within 0 to 15.
            dsview::platform::CoarseTarget shrunk(ov.Scale(), ov.Origin().x, ov.Origin().y,
                                                  static_cast<std::uint8_t>(this->m_BkClr & 15));
            // The callback captures nothing, so the extent's top left corner reaches it through
            // the void pointer; disp has to outlive the walk.
            Point disp{ov.Extent().left, ov.Extent().top};
            this->srcList.forEachItem(
                [](const dsview::SrcItem& src, void* extra) {
                    const Point* d = static_cast<const Point*>(extra);
                    src.Draw(d->x, d->y);
                },
                &disp);
        }
        ov.DrawFrame(this->m_Disp, this->m_MaxX + 1, this->m_MaxY - this->m_HintHei);
        this->m_pHint->Draw(this->m_MoveHori, this->m_MoveVert);
    }
    int scale() { return this->GetOverview().Scale(); }
};

template <typename View, typename Node>
void overview(benchmark::State& state, const Node* first, std::size_t nodes, bool all) {
    useHeadless();
    Overviewed<View> view(first);
    int driver = 0, mode = 0;
    dsview::InitGraph(driver, mode);
    view.prepare();
    // Outside the timed loop, so the first layout is not counted, and frameAll() finds the
    // overview already set.
    view.frame();  // the overview's layout, once
    for (auto _ : state) {
        if (all)
            view.frameAll();
        else
            view.frame();
        // Makes the compiler treat the drawn memory as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
    dsview::closegraph();
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["drawables"] = static_cast<double>(view.drawables());
    state.counters["scale"] = static_cast<double>(view.scale());
}

template <typename Node>
std::vector<Node>& listOf(std::size_t n);

template <>
std::vector<LNode>& listOf<LNode>(std::size_t n) {
    // The slot is the number of trailing zero bits of n, which for 10^k is k: 10000 goes to slot
    // 4, 1000000 to slot 6. So n must be a power of ten no greater than 10^7; 16 would share the
    // slot of 10000.
    static std::vector<std::unique_ptr<std::vector<LNode>>> made(8);
    auto& slot = made[static_cast<std::size_t>(__builtin_ctzll(n))];
    if (!slot) {
        slot = std::make_unique<std::vector<LNode>>(n);
        auto& v = *slot;
        for (std::size_t i = 0; i < n; ++i)
            v[i] = LNode{valueOf(i), i + 1 < n ? &v[i + 1] : nullptr};
    }
    return *slot;
}

template <>
std::vector<DuLNode>& listOf<DuLNode>(std::size_t n) {
    // Kept for the whole run and built once per size. The links point into the vector itself, so a
    // caller must not resize it.
    static std::vector<std::unique_ptr<std::vector<DuLNode>>> made(8);
    auto& slot = made[static_cast<std::size_t>(__builtin_ctzll(n))];
    if (!slot) {
        slot = std::make_unique<std::vector<DuLNode>>(n);
        auto& v = *slot;
        for (std::size_t i = 0; i < n; ++i)
            v[i] = DuLNode{valueOf(i), i > 0 ? &v[i - 1] : nullptr, i + 1 < n ? &v[i + 1] : nullptr};
    }
    return *slot;
}

void BM_SLinkOverview(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    overview<dsview::SLink>(state, listOf<LNode>(n).data(), n, false);
}
void BM_DuLinkOverview(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    overview<dsview::DuLink>(state, listOf<DuLNode>(n).data(), n, false);
}
void BM_SLinkOverviewAll(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    overview<dsview::SLink>(state, listOf<LNode>(n).data(), n, true);
}

// A complete tree, every level full.
const BiTNode* completeTree(int levels) {
    // One vector serves every call, so a new call overwrites the tree returned before.
    static std::vector<BiTNode> nodes;
    nodes.assign((std::size_t{1} << levels) - 1, BiTNode{'A', nullptr, nullptr});
    // Heap order: the children of i sit at 2i + 1 and 2i + 2. With 14 levels there are 16383 nodes
    // and the loop ends after i = 8190, whose children are 16381 and 16382; the leaves keep their
    // null links.
    for (std::size_t i = 0; 2 * i + 2 < nodes.size(); ++i) {
        nodes[i].data = static_cast<char>('A' + i % 26);
        nodes[i].lchild = &nodes[2 * i + 1];
        nodes[i].rchild = &nodes[2 * i + 2];
    }
    return nodes.data();
}

void BM_CompleteTreeOverview(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    overview<dsview::DsBiTree>(state, completeTree(levels), (std::size_t{1} << levels) - 1, false);
}

}  // namespace

// Runs 10^4, 10^5 and 10^6, powers of ten as listOf needs.
BENCHMARK(BM_SLinkOverview)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuLinkOverview)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SLinkOverviewAll)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The argument counts levels here, not nodes.
BENCHMARK(BM_CompleteTreeOverview)->Arg(14)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
