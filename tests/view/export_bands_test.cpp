// An export is drawn a band of rows at a time through the position index:
// its pixels must be those of the whole picture drawn at once, every
// drawable into one canvas, above all where drawables cross the edges
// between bands (texts, arrow heads, boxes cut in two, lines across many
// bands).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/draw/dstline.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/list/dulink.h"
#include "dsview/platform/canvas.h"
#include "dsview/platform/graphics.h"
#include "dsview/tree/dsbitree.h"
#include "platform/output/bandedpng.h"
#include "support/test_support.h"
#include "view/test_view.h"

using namespace dsview;
using dsview::testview::SettingsGuard;
using dsview::testview::TestView;

namespace {

// A view that can also draw its whole picture into one canvas, every
// drawable first to last, as the export did before it had bands.
template <typename Base>
class Whole : public Base {
public:
    using Base::Base;

    // What the export holds: the drawing and its margin.
    const Rect& extent() const { return this->m_ExportRect; }

    std::vector<std::uint8_t> drawnAtOnce() {
        const Rect& r = this->m_ExportRect;
        const int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h, 0);
        testsupport::enterGraphics();
        {
            platform::CanvasTarget into(platform::Canvas{pixels.data(), w, h});
            Point disp{r.left, r.top};
            this->srcList.forEach(
                [](const PDsSrc& src, void* extra) {
                    const Point* d = static_cast<const Point*>(extra);
                    src->Draw(d->x, d->y);
                },
                &disp);
        }
        closegraph();
        return pixels;
    }
};

class ExportBands : public ::testing::Test {
protected:
    SettingsGuard guard;
    std::string out = testsupport::makeTempDir();

    // Shows the view with exports on, then compares its export with the
    // picture drawn at once; at least minBands bands were drawn.
    template <typename View>
    void expectSamePicture(View& view, int minBands) {
        WinView::m_BkClr = LIGHTGRAY;  // colour 0 must come out as the background
        testsupport::useHeadless("Esc", "", out);
        ASSERT_EQ(view.Show(), 0);
        const Rect& r = view.extent();
        const int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
        ASSERT_GE((h + platform::bandRows(w) - 1) / platform::bandRows(w), minBands)
            << w << " x " << h << " is too small for the bands this test is about";
        const std::vector<std::uint8_t> expected = view.drawnAtOnce();
        const platform::RgbImage picture = testsupport::loadPng(out + "/view-0001.png");
        ASSERT_EQ(picture.width, w);
        ASSERT_EQ(picture.height, h);
        long long differ = 0, inked = 0;
        std::string first;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int c = expected[static_cast<std::size_t>(y) * w + x];
                inked += c != 0;
                const platform::Rgb& want = platform::kPalette[c == 0 ? LIGHTGRAY : c];
                const platform::Rgb& got = picture.at(x, y);
                if (got.r == want.r && got.g == want.g && got.b == want.b) continue;
                if (differ++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + "), band row " +
                            std::to_string(y % platform::bandRows(w));
            }
        EXPECT_EQ(differ, 0) << "first at " << first;
        EXPECT_GT(inked, 1000) << "a picture with something in it";
    }
};

// Every kind of drawable laid across the edges between bands of a picture
// 4 000 pixels wide: each edge has texts and boxes cut by it, arrow heads
// on it, rectangles and labelled connectors across it, and lines cross all
// the bands.
TEST_F(ExportBands, DrawablesAcrossTheEdgesBetweenBands) {
    const int width = 4000;
    const int rows = platform::bandRows(width);
    const int edges = 6;
    // The drawing starts a margin down, so that the export's rows are the
    // picture's and its bands' edges where the drawables were laid.
    const int m = WinView::kExportMargin;
    Whole<TestView> view([&](SrcList& list) {
        list.add(new DsLine(0, m, width - 1, edges * rows + 40, BLUE));
        list.add(new DsLine(width - 1, 3 + m, 5, edges * rows + 30, RED));
        list.add(new DsArrow(17, 2 + m, 31, edges * rows + 20, GREEN));
        for (int k = 1; k <= edges; ++k) {
            const int y = k * rows;
            for (int d = -8; d <= 1; ++d) {
                const int x = 30 + 90 * (d + 8) + 7 * k;
                list.add(new DsText(x, y + d, "cut", BROWN));
            }
            list.add(new DsSLRect(1000, y - 7, 14, "SL", 30, BLUE, RED));
            list.add(new DsDLRect(1200, y - 12, 14, "DL", 30, MAGENTA, GREEN));
            list.add(new DsRectangle(1500, y - 1, 1600, y, CYAN));
            list.add(new DsRectangle(1700, y - 40, 1800, y + 40, DARKGRAY));
            // Heads pointing down onto the edge, up from below, and
            // slanted across it.
            list.add(new DsArrow(2000, y - 60, 2000, y + 1, RED));
            list.add(new DsArrow(2100, y + 60, 2100, y - 2, BLUE));
            list.add(new DsArrow(2200, y - 30, 2260, y + 3, GREEN));
            list.add(new DsTextArrow("42", 2400, y - 50, 2700, y + 50, BLUE, RED));
            list.add(new DsTextLine("-7", 2800, y + 50, 3200, y - 50, GREEN, MAGENTA));
        }
    });
    expectSamePicture(view, edges + 1);
    ASSERT_EQ(view.extent().top, 0) << "the bands are not where they were laid";
    ASSERT_EQ(view.extent().right - view.extent().left + 1, width + 2 * m);
}

// The views as a learner's program shows them: a long doubly linked list
// (its rows of boxes and the arrows back), a network whose chords cross the
// circle, a complete tree.
TEST_F(ExportBands, DoublyLinkedList) {
    std::vector<DuLNode> nodes(700);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].data = static_cast<int>(i * 7919 % 100000);
        nodes[i].next = &nodes[(i + 1) % nodes.size()];
        nodes[i].prior = &nodes[(i + nodes.size() - 1) % nodes.size()];
    }
    Whole<DuLink> view(nodes.data());
    expectSamePicture(view, 3);
}

TEST_F(ExportBands, NetworkWithChords) {
    const int n = 100;
    std::vector<int> vexs(n), cells(n * n, 0);
    std::vector<int*> rowsOf(n);
    for (int i = 0; i < n; ++i) {
        vexs[i] = i;
        rowsOf[i] = &cells[static_cast<std::size_t>(i) * n];
    }
    int arcs = 0;
    for (int i = 0; i < n; ++i)
        for (int j : {(i + 1) % n, (i + 7) % n, (i + n / 2) % n}) {
            if (rowsOf[i][j] != 0) continue;
            rowsOf[i][j] = 100 + i;
            ++arcs;
        }
    MGraph g{vexs.data(), rowsOf.data(), n, arcs, DN};
    CGraphInfo_MGraph info(g);
    Whole<CGraph> view(&info);
    expectSamePicture(view, 10);
}

TEST_F(ExportBands, CompleteTree) {
    std::vector<BiTNode> nodes(255);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t l = 2 * i + 1, r = 2 * i + 2;
        nodes[i] = BiTNode{static_cast<char>('A' + i % 26), l < nodes.size() ? &nodes[l] : nullptr,
                           r < nodes.size() ? &nodes[r] : nullptr};
    }
    Whole<DsBiTree> view(nodes.data());
    expectSamePicture(view, 10);
}

}  // namespace
