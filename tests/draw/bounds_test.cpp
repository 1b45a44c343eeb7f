// Every pixel a drawable draws lies within the bounds it tells, wherever the
// screen cuts it; and the bounds are not much larger than what is drawn, or
// a view could skip nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dslrect.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/draw/dstline.h"

using namespace dsview;
using dsview::drawtest::DrawTest;

namespace {

using Maker = std::function<DsSrc*()>;

const std::vector<std::pair<const char*, Maker>>& makers() {
    static const std::vector<std::pair<const char*, Maker>> all = {
        {"DsLine", [] { return new DsLine(300, 200, 250, 260, 1); }},
        {"DsLine level", [] { return new DsLine(100, 200, 400, 200, 1); }},
        {"DsText", [] { return new DsText(200, 100, "12", 2); }},
        {"DsText long", [] { return new DsText(100, 100, "a label longer than fifteen", 2); }},
        {"DsArrow right", [] { return new DsArrow(100, 100, 160, 100, 1); }},
        {"DsArrow up", [] { return new DsArrow(100, 300, 100, 240, 1); }},
        {"DsArrow short", [] { return new DsArrow(100, 100, 108, 100, 1); }},
        {"DsArrow steep", [] { return new DsArrow(300, 300, 290, 200, 1); }},
        {"DsArrow down left", [] { return new DsArrow(300, 100, 220, 160, 1); }},
        {"DsTextArrow", [] { return new DsTextArrow("12345", 100, 100, 120, 110, 1, 2); }},
        {"DsTextLine", [] { return new DsTextLine("weight", 100, 100, 110, 180, 1, 2); }},
        {"DsRectangle", [] { return new DsRectangle(100, 100, 150, 140, 1); }},
        {"DsRectangle turned", [] { return new DsRectangle(150, 140, 100, 100, 1); }},
        {"DsLinkRect", [] { return new DsLinkRect(100, 100, 14, 1); }},
        {"DsNodeRect", [] { return new DsNodeRect(100, 100, 14, "-2147483648", 30, 1, 2); }},
        {"DsNodeRect narrow",
         [] { return new DsNodeRect("a text wider than its box", 200, 100, 14, 30, 1, 2); }},
        {"DsSLRect", [] { return new DsSLRect(100, 100, 14, "123", 30, 1, 2); }},
        {"DsDLRect", [] { return new DsDLRect(100, 100, 14, "123", 30, 1, 2); }},
        {"DsGraphNode",
         [] {
             return new DsGraphNode(Point{300, 250}, Point{300, 100}, 12, "A", 30, 1, 2);
         }},
    };
    return all;
}

// Ink outside rect r on the current screen: the first such pixel, as text.
std::string inkOutside(const Rect& r) {
    const auto& fb = platform::framebuffer();
    for (int y = 0; y < platform::Framebuffer::kHeight; ++y)
        for (int x = 0; x < platform::Framebuffer::kWidth; ++x)
            if (fb.index(x, y) != 0 && (x < r.left || x > r.right || y < r.top || y > r.bottom))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}

// Offsets that cut the bounds by each edge of the screen, by a pixel, and
// (along x) by every pixel of the first two characters.
std::vector<int> cuts(int low, int high, int screenMax, int everyPixel) {
    std::vector<int> out = {
        low - screenMax, low - screenMax + 1, low - screenMax / 2, low - 1, (low + high) / 2, high - 1, high};
    for (int i = 0; i <= everyPixel; ++i)
        out.push_back(low + i);
    return out;
}

using Bounds = DrawTest;

TEST_F(Bounds, EveryPixelDrawnLiesWithinTheBounds) {
    for (const auto& [name, make] : makers()) {
        SCOPED_TRACE(name);
        std::unique_ptr<DsSrc> src(make());
        const Rect b = src->GetBounds();
        for (int dy : cuts(b.top, b.bottom, 479, 2)) {
            for (int dx : cuts(b.left, b.right, 639, 17)) {
                clearviewport();
                src->Draw(dx, dy);
                ASSERT_EQ(inkOutside(Rect{b.left - dx, b.top - dy, b.right - dx, b.bottom - dy}), "")
                    << "drawn at offset " << dx << ", " << dy;
            }
        }
    }
}

TEST_F(Bounds, HugTheDrawingOnTheScreen) {
    // A text's bounds keep a character cell spare, and glyphs leave their
    // last columns blank.
    const int slack = 12;
    for (const auto& [name, make] : makers()) {
        SCOPED_TRACE(name);
        std::unique_ptr<DsSrc> src(make());
        clearviewport();
        src->Draw(0, 0);
        const auto& fb = platform::framebuffer();
        Rect ink{640, 480, -1, -1};
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (fb.index(x, y) != 0) ink = boundsUnion(ink, Rect{x, y, x, y});
        const Rect b = src->GetBounds();
        ASSERT_LE(ink.left, ink.right);
        EXPECT_LE(ink.left - b.left, slack);
        EXPECT_LE(ink.top - b.top, slack);
        EXPECT_LE(b.right - ink.right, slack);
        EXPECT_LE(b.bottom - ink.bottom, slack);
    }
}

// A drawable that does not say where it lies claims the whole plane.
TEST_F(Bounds, UnsaidBoundsCoverThePlane) {
    struct Unsaid : DsSrc {
        Unsaid() : DsSrc(5, 5) {}
        void Draw(int, int) const override {}
        int GetMaxX() const override { return 5; }
        int GetMaxY() const override { return 5; }
    } unsaid;
    const Rect b = unsaid.GetBounds();
    EXPECT_EQ(b.left, INT_MIN);
    EXPECT_EQ(b.top, INT_MIN);
    EXPECT_EQ(b.right, INT_MAX);
    EXPECT_EQ(b.bottom, INT_MAX);
}

}  // namespace
