// The index by position: it visits exactly the drawables whose bounds meet
// an area, in the list's order, and a view that draws through it shows the
// same pixels as one that draws every drawable.
#include "dsview/view/srcindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dspatch.h"
#include "dsview/draw/dsrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/draw/dstline.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/platform/graphics.h"
#include "dsview/tree/dsbitree.h"
#include "support/test_support.h"
#include "view/test_view.h"

using namespace dsview;
using dsview::testview::Probe;
using dsview::testview::SettingsGuard;
using dsview::testview::TestView;

namespace {

bool meets(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Drawables of every kind strewn over a picture of 2 spread x 2 spread pixels:
// short ones near each other as a layout places them, a few lines crossing
// everything, texts with long labels, and probes that do not tell their
// bounds. Two in three of the simple kinds go in as the list's compact
// records, the others as objects.
void strew(SrcList& list, unsigned seed, int count, int spread = 20000) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pos(-spread, spread), step(-200, 200), colour(1, 15), kind(0, 99);
    const char* labels[] = {"7", "-2147483648", "a label longer than fifteen", "NULL", "^"};
    int x = 0, y = 0;
    for (int i = 0; i < count; ++i) {
        // Mostly near the one before, now and then somewhere else.
        if (kind(rng) < 5) {
            x = pos(rng);
            y = pos(rng);
        } else {
            x += step(rng);
            y += step(rng);
        }
        const int dx = step(rng), dy = step(rng), c = colour(rng);
        const char* label = labels[i % 5];
        const bool compact = i % 3 != 0;
        switch (kind(rng) % 10) {
            case 0:
                if (compact)
                    list.addLine(x, y, x + dx, y + dy, c);
                else
                    list.add(new DsLine(x, y, x + dx, y + dy, c));
                break;
            case 1:
                if (compact)
                    list.addArrow(x, y, x + dx / 10, y + dy, c);
                else
                    list.add(new DsArrow(x, y, x + dx / 10, y + dy, c));
                break;
            case 2:
                if (compact)
                    list.addArrow(x, y, x + dx, y, c);
                else
                    list.add(new DsArrow(x, y, x + dx, y, c));
                break;
            case 3:
                if (compact)
                    list.addText(x, y, label, c);
                else
                    list.add(new DsText(x, y, label, c));
                break;
            case 4:
                // Corners either way.
                if (compact)
                    list.addRectangle(x + dx, y + dy, x, y, c);
                else
                    list.add(new DsRectangle(x + dx, y + dy, x, y, c));
                break;
            case 5:
                if (compact)
                    list.add(DsSLRect(x, y, 14, label, 30, c, colour(rng)));
                else
                    list.add(new DsSLRect(x, y, 14, label, 30, c, colour(rng)));
                break;
            case 6:
                if (compact)
                    list.add(DsDLRect(x, y, 14, label, 30, c, colour(rng)));
                else
                    list.add(new DsDLRect(x, y, 14, label, 30, c, colour(rng)));
                break;
            case 7:
                if (compact)
                    list.add(DsNodeRect(label, x, y, 12, 12, c, colour(rng)));
                else
                    list.add(new DsTextArrow(label, x, y, x + dx, y + dy, c, colour(rng)));
                break;
            case 8:
                if (compact)
                    list.addPatch(x, y, x + std::abs(dx), y + std::abs(dy) / 4);
                else
                    list.add(new DsTextLine(label, x, y, x + 3 * dx, y + dy / 3, c, colour(rng)));
                break;
            default:
                if (i % 50 == 0) {
                    list.add(new DsLine(-1000000, y - 500000, 1000000, y + 500000, c));
                } else if (i % 50 == 1) {
                    list.add(new Probe(x, y, x + 10, y + 10, nullptr));
                } else if (compact) {
                    list.addText(x - 5, y, "cut at the left", c);
                } else {
                    list.add(new DsText(x - 5, y, "cut at the left", c));
                }
        }
    }
}

// The positions in the list of the elements visited. An element visited
// out of the list's order, or twice, is not found again and gives SIZE_MAX.
struct Positions {
    const SrcList* list;
    SrcItem cursor;
    std::size_t at = 0;
    std::vector<std::size_t> found;

    static void note(const SrcItem& item, void* extra) {
        auto* p = static_cast<Positions*>(extra);
        while (p->cursor.Valid() && p->cursor != item) {
            p->cursor = p->list->next(p->cursor);
            ++p->at;
        }
        if (!p->cursor.Valid()) {
            p->found.push_back(SIZE_MAX);
            return;
        }
        p->found.push_back(p->at);
        p->cursor = p->list->next(p->cursor);
        ++p->at;
    }
};

std::vector<std::size_t> visitedByIndex(const SrcList& list, const SrcIndex& index, const Rect& area) {
    Positions visit{&list, list.first(), 0, {}};
    index.forEachIn(list, area, Positions::note, &visit);
    return visit.found;
}

std::vector<std::size_t> visitedByScan(const SrcList& list, const Rect& area) {
    std::vector<std::size_t> out;
    std::size_t i = 0;
    for (SrcItem item = list.first(); item.Valid(); item = list.next(item), ++i)
        if (meets(item.GetBounds(), area)) out.push_back(i);
    return out;
}

TEST(SrcIndexTest, VisitsWhatMeetsTheAreaInTheListsOrder) {
    for (int count : {0, 1, 7, 8, 9, 64, 65, 600, 5000}) {
        SCOPED_TRACE("drawables " + std::to_string(count));
        SrcList list;
        strew(list, 11u + static_cast<unsigned>(count), count);
        SrcIndex index;
        EXPECT_FALSE(index.covers(list));
        index.build(list);
        EXPECT_TRUE(index.covers(list));

        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pos(-25000, 25000), size(0, 3000);
        std::vector<Rect> areas = {{0, 0, 639, 479}, {-20000, -20000, 20000, 20000}, {5, 5, 5, 5}};
        for (int i = 0; i < 60; ++i) {
            const int x = pos(rng), y = pos(rng);
            areas.push_back(Rect{x, y, x + size(rng), y + size(rng)});
        }
        for (const Rect& area : areas) {
            SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top));
            EXPECT_EQ(visitedByIndex(list, index, area), visitedByScan(list, area));
        }
    }
}

TEST(SrcIndexTest, ADrawableAddedLaterCallsForANewIndex) {
    SrcList list;
    strew(list, 3, 20);
    SrcIndex index;
    index.build(list);
    list.add(new DsLine(100, 100, 200, 100, 1));
    EXPECT_FALSE(index.covers(list));
    index.build(list);
    ASSERT_TRUE(index.covers(list));
    const std::vector<std::size_t> at = visitedByIndex(list, index, Rect{150, 100, 150, 100});
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(at.back(), 20u);
    EXPECT_GT(index.bytes(), 0u);
}

// A view that draws one frame either way: through the index (ShowView), or
// every drawable, first to last, as the view did before it had an index.
template <typename Base>
class Twin : public Base {
public:
    using Base::Base;

    void frameIndexed(Point disp) {
        clearviewport();
        this->m_Disp = disp;
        this->ShowView();
        this->m_pHint->Draw(this->m_MoveHori, this->m_MoveVert);
    }
    void frameFull(Point disp) {
        clearviewport();
        this->m_Disp = disp;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) {
                const Point* d = static_cast<const Point*>(extra);
                src->Draw(d->x, d->y);
            },
            &disp);
        this->m_pHint->Draw(this->m_MoveHori, this->m_MoveVert);
    }
    // What Show works out before its first frame.
    Rect extent() {
        this->GetSrcInfo(this->m_SrcInfo);
        return this->m_SrcInfo;
    }
    std::size_t drawables() const { return this->srcList.size(); }
};

std::vector<unsigned char> screen() {
    const auto& fb = platform::framebuffer();
    return std::vector<unsigned char>(fb.pixels, fb.pixels + sizeof fb.pixels);
}

// Frames at about perSide x perSide offsets over the picture (or the part
// given) and a screen beyond each edge, each also shifted by an odd amount.
template <typename View>
void expectSameFrames(View& view, int perSide, const Rect* part = nullptr) {
    const Rect whole = view.extent();
    const Rect r = part ? *part : whole;
    testsupport::enterGraphics();
    const int stepX = (r.right - r.left + 1280) / perSide + 1;
    const int stepY = (r.bottom - r.top + 960) / perSide + 1;
    int frames = 0, inked = 0;
    for (int y = r.top - 480; y <= r.bottom + 480; y += stepY) {
        for (int x = r.left - 640; x <= r.right + 640; x += stepX) {
            for (Point disp : {Point{x, y}, Point{x + 3, y - 5}}) {
                view.frameFull(disp);
                const std::vector<unsigned char> full = screen();
                view.frameIndexed(disp);
                ASSERT_EQ(screen(), full) << "offset " << disp.x << ", " << disp.y;
                ++frames;
                // Something of the picture above the hint bar.
                const auto end = full.begin() + 640 * 460;
                if (std::find_if(full.begin(), end, [](unsigned char c) { return c != 0; }) != end) ++inked;
            }
        }
    }
    closegraph();
    EXPECT_GT(frames, perSide * perSide);
    EXPECT_GT(inked, frames / 10);
}

class CulledFrames : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    SettingsGuard guard;
};

TEST_F(CulledFrames, StrewnDrawablesOfEveryKind) {
    Twin<TestView> view([](SrcList& list) { strew(list, 5, 4000, 2500); });
    // Leaving out the far ends of the lines that cross everything.
    const Rect part{-2500, -2500, 2500, 2500};
    expectSameFrames(view, 20, &part);
}

TEST_F(CulledFrames, SinglyLinkedList) {
    std::vector<LNode> nodes(3000);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 7919 % 100000) - 50000,
                         i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    Twin<SLink> view(nodes.data());
    expectSameFrames(view, 16);
}

TEST_F(CulledFrames, CircularDoublyLinkedList) {
    std::vector<DuLNode> nodes(2000);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].data = static_cast<int>(i);
        nodes[i].next = &nodes[(i + 1) % nodes.size()];
        nodes[i].prior = &nodes[(i + nodes.size() - 1) % nodes.size()];
    }
    Twin<DuLink> view(nodes.data());
    expectSameFrames(view, 16);
}

TEST_F(CulledFrames, NetworkWithLongChords) {
    const int n = 120;
    std::vector<int> vexs(n), cells(n * n, 0);
    std::vector<int*> rows(n);
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> vertex(0, n - 1), weight(1, 999);
    for (int i = 0; i < n; ++i) {
        vexs[i] = i;
        rows[i] = &cells[static_cast<std::size_t>(i) * n];
    }
    int arcs = 0;
    for (int k = 0; k < 2 * n; ++k) {
        const int a = vertex(rng), b = vertex(rng);
        if (a == b || rows[a][b] != 0) continue;
        rows[a][b] = weight(rng);
        ++arcs;
    }
    MGraph g{vexs.data(), rows.data(), n, arcs, DN};
    CGraphInfo_MGraph info(g);
    Twin<CGraph> view(&info);
    expectSameFrames(view, 16);
}

// A complete tree, and a search tree of random keys, whose lower boxes
// pile up where the coordinates are clamped: the frames are taken around
// the root.
TEST_F(CulledFrames, BinaryTrees) {
    std::vector<BiTNode> complete(127);
    for (std::size_t i = 0; i < complete.size(); ++i) {
        const std::size_t l = 2 * i + 1, r = 2 * i + 2;
        complete[i] = BiTNode{static_cast<char>('A' + i % 26), l < complete.size() ? &complete[l] : nullptr,
                              r < complete.size() ? &complete[r] : nullptr};
    }
    Twin<DsBiTree> full(complete.data());
    expectSameFrames(full, 16);

    std::vector<int> keys(400);
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = static_cast<int>(i);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(4));
    std::vector<BiTNode> nodes(keys.size(), BiTNode{'k', nullptr, nullptr});
    for (std::size_t i = 1; i < keys.size(); ++i) {
        BiTNode* at = &nodes[static_cast<std::size_t>(keys[0])];
        for (;;) {
            BiTNode*& next = keys[i] < at - nodes.data() ? at->lchild : at->rchild;
            if (next == nullptr) {
                next = &nodes[static_cast<std::size_t>(keys[i])];
                break;
            }
            at = next;
        }
    }
    Twin<DsBiTree> random(&nodes[static_cast<std::size_t>(keys[0])]);
    const Rect aroundRoot{-3000, 0, 3000, 3000};
    expectSameFrames(random, 16, &aroundRoot);
}

}  // namespace

namespace {

// A drawable that only tells where it lies.
class Spot : public DsSrc {
public:
    explicit Spot(const Rect& r) : DsSrc(r.left, r.top), m_R(r) {}
    void Draw(int, int) const override {}
    int GetMaxX() const override { return m_R.right; }
    int GetMaxY() const override { return m_R.bottom; }
    Rect GetBounds() const override { return m_R; }

private:
    Rect m_R;
};

struct CoarseWalk {
    std::vector<std::pair<long long, long long>> inked;  // cells done already
    Positions* visited = nullptr;                        // in the list

    static bool done(long long cx, long long cy, void* extra) {
        const auto* w = static_cast<const CoarseWalk*>(extra);
        return std::find(w->inked.begin(), w->inked.end(), std::make_pair(cx, cy)) != w->inked.end();
    }
    static void visit(const SrcItem& item, void* extra) { Positions::note(item, static_cast<CoarseWalk*>(extra)->visited); }
};

// In cells of 100 pixels: 64 spots in cell (0, 0), then 64 spread over
// cells (1..4, 0), then 64 over a block of 5 x 5 cells.
std::vector<std::size_t> coarseVisits(const std::vector<std::pair<long long, long long>>& inked) {
    SrcList list;
    for (int i = 0; i < 64; ++i)
        list.add(new Spot(Rect{i, i, i + 5, i + 5}));
    for (int i = 0; i < 64; ++i)
        list.add(new Spot(Rect{100 + i * 6, 10, 105 + i * 6, 20}));
    for (int i = 0; i < 64; ++i)
        list.add(new Spot(Rect{1000 + i * 7, 1000 + i * 7, 1010 + i * 7, 1010 + i * 7}));
    SrcIndex index;
    index.build(list);
    Positions visited{&list, list.first(), 0, {}};
    CoarseWalk walk;
    walk.inked = inked;
    walk.visited = &visited;
    index.forEachCoarse(list, Rect{-100000, -100000, 100000, 100000}, 100, Point{0, 0}, CoarseWalk::done,
                        CoarseWalk::visit, &walk);
    return visited.found;
}

// What lies wholly in cells that are ink already is passed over, a whole
// group at a time; everything else is visited, in the list's order.
TEST(SrcIndexCoarse, PassesOverWhatLiesInInkedCells) {
    const std::vector<std::size_t> all = coarseVisits({});
    ASSERT_EQ(all.size(), 192u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));

    const std::vector<std::size_t> firstInked = coarseVisits({{0, 0}});
    ASSERT_EQ(firstInked.size(), 128u);
    EXPECT_EQ(firstInked.front(), 64u);

    // Cells 1 to 3 inked: only the spots that reach cell 4 (x from 400).
    const std::vector<std::size_t> rowInked = coarseVisits({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    std::size_t inCell4 = 0;
    for (std::size_t i : rowInked)
        if (i >= 64 && i < 128) {
            ++inCell4;
            EXPECT_GE(100 + (i - 64) * 6 + 5, 400u) << i;
        }
    EXPECT_EQ(inCell4, 64u - 50u);

    // Over 5 x 5 cells the group is looked into, and each spot that lies in
    // inked cells only is passed over.
    std::vector<std::pair<long long, long long>> block;
    for (long long y = 10; y <= 14; ++y)
        for (long long x = 10; x <= 14; ++x)
            block.push_back({x, y});
    const std::vector<std::size_t> blockInked = coarseVisits(block);
    for (std::size_t i : blockInked)
        EXPECT_LT(i, 128u);
    EXPECT_EQ(blockInked.size(), 128u);
}

}  // namespace
