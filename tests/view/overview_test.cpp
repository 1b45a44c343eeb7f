// The overview (key z) of a list and of a tree: each of its pixels is ink
// exactly where the full-size picture has ink in the square it stands for,
// the frame stands where the screen does and moves with the cursor keys,
// and Enter or z goes back to full size at the frame.
#include "dsview/view/overview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/slink.h"
#include "dsview/platform/canvas.h"
#include "dsview/platform/graphics.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/view/winview.h"
#include "support/test_support.h"
#include "tree/tree_probe.h"
#include "view/test_view.h"

using namespace dsview;
using dsview::platform::RgbImage;
using dsview::testview::SettingsGuard;

namespace {

// A view with its overview and its scroll state in reach.
template <typename View>
class Exposed : public View {
public:
    using View::View;
    const Overview& overview() { return this->GetOverview(); }
    Point disp() const { return this->m_Disp; }
    const Rect& picture() const { return this->m_SrcInfo; }
    // A cursor step of the frame: a screen's step or four overview pixels,
    // whichever is more.
    int frameStep() { return std::max(this->m_StepVal, 4 * overview().Scale()); }

    // Colour indices of the part area of the picture at full size, as the
    // screen would show it scrolled to area's corner.
    std::vector<std::uint8_t> fullSize(const Rect& area) {
        const int w = area.right - area.left + 1, h = area.bottom - area.top + 1;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h, 0);
        platform::CanvasTarget into(platform::Canvas{pixels.data(), w, h});
        Point disp{area.left, area.top};
        this->srcList.forEach(
            [](const PDsSrc& src, void* d) {
                const Point* p = static_cast<const Point*>(d);
                src->Draw(p->x, p->y);
            },
            &disp);
        return pixels;
    }
};

bool ink(int index) {
    return index != 0 && index != WHITE;
}

int shownAt(const RgbImage& image, int x, int y) {
    return testsupport::paletteIndexOf(image.at(x, y));
}

// The bounding box of the magenta pixels above the hint bar: the frame.
Rect redBox(const RgbImage& image) {
    Rect r{640, 480, -1, -1};
    for (int y = 0; y < 465; ++y)
        for (int x = 0; x < 640; ++x)
            if (shownAt(image, x, y) == MAGENTA)
                r = Rect{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x),
                         std::max(r.bottom, y)};
    return r;
}

std::string text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// The frame's two rings around the screen at disp, in overview pixels.
Rect expectedFrame(const Overview& ov, Point disp) {
    const Rect& e = ov.Extent();
    const int k = ov.Scale();
    const Point o = ov.Origin();
    return Rect{o.x + static_cast<int>(floorDiv(disp.x - e.left, k)) - 1,
                o.y + static_cast<int>(floorDiv(disp.y - e.top, k)) - 1,
                o.x + static_cast<int>(floorDiv(disp.x + 639 - e.left, k)) + 1,
                o.y + static_cast<int>(floorDiv(disp.y + 464 - e.top, k)) + 1};
}

// Runs keys: z, then moves, then Enter. Snapshot k is the screen when key k
// is read: 2 the overview with the frame at the first screen, 2 + n after
// the n moves, 3 + n the full size again at the frame. moved(opening) tells
// where the moves take the screen from where the view opens.
template <typename View>
void checkOverview(Exposed<View>& view, const std::string& moves, const std::function<Point(Point)>& moved) {
    testsupport::useHeadless("Esc");
    ASSERT_EQ(view.Show(), 0);
    const Point opening = view.disp();
    const Point to = moved(opening);
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("z " + moves + " Enter", dir);
    ASSERT_EQ(view.Show(), 0);
    const Overview& ov = view.overview();
    const Rect e = ov.Extent();
    const int k = ov.Scale();
    const Point o = ov.Origin();
    const int w = e.right - e.left + 1, h = e.bottom - e.top + 1;
    // The smallest whole scale that fits the screen above the hint bar.
    ASSERT_GT(k, 1);
    EXPECT_TRUE((w + k - 1) / k <= 640 && (h + k - 1) / k <= 465);
    EXPECT_TRUE((w + k - 2) / (k - 1) > 640 || (h + k - 2) / (k - 1) > 465);

    // The full-size picture pooled into squares of k x k, drawn a band of
    // rows at a time so that a large picture needs little memory.
    testsupport::enterGraphics();
    const int cw = (w + k - 1) / k, ch = (h + k - 1) / k;
    std::vector<char> pooled(static_cast<std::size_t>(cw) * ch, 0);
    const int band = 16 * k;
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(w), 0);
    for (int top = 0; top < h; top += band) {
        const int rows = std::min(band, h - top);
        const std::vector<std::uint8_t> part =
            view.fullSize(Rect{e.left, e.top + top, e.right, e.top + top + rows - 1});
        for (int y = 0; y < rows; ++y) {
            const std::uint8_t* row = part.data() + static_cast<std::size_t>(y) * w;
            if (std::memcmp(row, blank.data(), blank.size()) == 0) continue;
            for (int x = 0; x < w; ++x)
                if (ink(row[x])) pooled[((top + y) / k) * cw + x / k] = 1;
        }
    }
    // And the screen the view goes back to.
    const std::vector<std::uint8_t> screen = view.fullSize(Rect{to.x, to.y, to.x + 639, to.y + 464});
    closegraph();

    const int n = static_cast<int>(std::count(moves.begin(), moves.end(), ' ')) + 1;
    const auto snapshot = [&](int number) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", number);
        return testsupport::loadPng(dir + name);
    };
    const RgbImage first = snapshot(2);
    const RgbImage after = snapshot(2 + n);
    const RgbImage back = snapshot(3 + n);
    int framePixels = 0, inked = 0;
    for (int y = 0; y < 465; ++y)
        for (int x = 0; x < 640; ++x) {
            const int c = shownAt(first, x, y);
            if (c == MAGENTA) {
                ++framePixels;
                continue;
            }
            const int cx = x - o.x, cy = y - o.y;
            const bool inside = cx >= 0 && cy >= 0 && cx < cw && cy < ch;
            const bool want = inside && pooled[cy * cw + cx];
            inked += want;
            ASSERT_EQ(ink(c), want) << "overview pixel " << x << "," << y;
        }
    EXPECT_GT(inked, 100);
    EXPECT_LT(framePixels, 4 * (640 / k + 465 / k + 8));

    EXPECT_EQ(text(redBox(first)), text(expectedFrame(ov, opening)));
    EXPECT_EQ(text(redBox(after)), text(expectedFrame(ov, to)));

    // Back at full size, the screen shows the picture from the frame's place.
    EXPECT_EQ(view.disp().x, to.x);
    EXPECT_EQ(view.disp().y, to.y);
    for (int y = 0; y < 465; ++y)
        for (int x = 0; x < 640; ++x) {
            const int want = screen[static_cast<std::size_t>(y) * 640 + x];
            ASSERT_EQ(shownAt(back, x, y), want == 0 ? WHITE : want) << x << "," << y;
        }
}

class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    SettingsGuard guard;
};

TEST_F(OverviewTest, AListOfThreeHundredNodes) {
    std::vector<LNode> nodes(301);
    nodes[0].data = 300;
    for (int i = 1; i <= 300; ++i) {
        nodes[i].data = i * 7;
        nodes[i - 1].next = &nodes[i];
    }
    nodes[300].next = nullptr;
    Exposed<SLink> view(&nodes[0]);
    // Right cannot move the frame: the list is no wider than the screen.
    checkOverview(view, "Down Down Right", [&](Point from) {
        return Point{from.x, from.y + 2 * view.frameStep()};
    });
}

// Shrunk fifty times, most boxes and all texts fall within one pixel of the
// overview, where the index passes over them once the pixel is ink.
TEST_F(OverviewTest, AListOfFiveThousandNodes) {
    std::vector<LNode> nodes(5001);
    nodes[0].data = 5000;
    for (int i = 1; i <= 5000; ++i) {
        nodes[i].data = i;
        nodes[i - 1].next = &nodes[i];
    }
    nodes[5000].next = nullptr;
    Exposed<SLink> view(&nodes[0]);
    ASSERT_GT(view.overview().Scale(), 20);
    checkOverview(view, "End", [&](Point) { return Point{0, view.picture().bottom - 464}; });
}

// Texts strewn far apart, each within one overview pixel, some sharing one:
// none may be passed over before its pixel is ink.
TEST_F(OverviewTest, StrewnTexts) {
    Exposed<testview::TestView> view([](SrcList& list) {
        for (int i = 0; i < 1500; ++i)
            list.add(new DsText((i * 7919) % 12000, (i * 104729) % 9000, i % 3 ? "x" : "--", GREEN));
        list.add(new DsLine(0, 8990, 11990, 0, BLUE));
    });
    checkOverview(view, "Right Down", [&](Point from) {
        return Point{from.x + view.frameStep(), from.y + view.frameStep()};
    });
}

TEST_F(OverviewTest, AWideTree) {
    treetest::TreeStore tree = treetest::TreeStore::complete(7);
    Exposed<DsBiTree> view(tree.root());
    // Down as far as the bottom shows at most.
    checkOverview(view, "Right Right Down", [&](Point from) {
        const int lowest = std::max(0, view.picture().bottom - 464);
        return Point{from.x + 2 * view.frameStep(), std::min(from.y + view.frameStep(), lowest)};
    });
}

}  // namespace
