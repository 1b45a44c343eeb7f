// showList with exported pictures: a list much taller than the screen comes
// out as one picture that every scrolled screen is a window onto, and the
// screen itself is the same as without the export.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/list/slink.h"
#include "list_probe.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;

namespace {

std::string file(const std::string& dir, const char* format, int k) {
    char name[32];
    std::snprintf(name, sizeof name, format, k);
    return dir + name;
}

bool samePixel(const platform::Rgb& a, const platform::Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::vector<int> upTo(int n) {
    std::vector<int> values;
    for (int i = 1; i <= n; ++i) values.push_back(i * 7);
    return values;
}

TEST(ShowListExport, FiveHundredNodesInOnePicture) {
    ListSettingsGuard guard;
    Chain<LNode> list(upTo(500));
    const std::string shots = testsupport::makeTempDir();
    const std::string out = testsupport::makeTempDir();
    const int downs = 6;
    testsupport::useHeadless("Down*6 Esc", shots, out);
    showList(list.head());
    ASSERT_EQ(platform::exportCount(), 1);
    ASSERT_EQ(platform::snapshotCount(), downs + 1);

    // The picture's rectangle as the view works it out.
    // The picture's rectangle as the view works it out: what is drawn and a margin.
    Probe<SLink> view(list.head());
    const Rect r = view.ExportRect();
    const platform::RgbImage picture = testsupport::loadPng(file(out, "/view-%04d.png", 1));
    EXPECT_EQ(picture.width, r.right - r.left + 1);
    EXPECT_EQ(picture.height, r.bottom - r.top + 1);
    EXPECT_GT(picture.height, 2000) << "fifty rows of boxes";

    // Each screen above the hint bar is the picture seen from the screen's
    // displacement: one scroll step (getmaxx() / 8) further down each time.
    const int step = 639 / 8;
    const int hintTop = 479 - g_nTextHei - 6;
    for (int k = 0; k <= downs; ++k) {
        const platform::RgbImage screen = testsupport::loadPng(file(shots, "/%04d.png", k + 1));
        int differ = 0;
        for (int y = 0; y < hintTop; ++y)
            for (int x = 0; x < 640; ++x) {
                const int px = x - r.left, py = y + k * step - r.top;
                if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
                differ += !samePixel(screen.at(x, y), picture.at(px, py));
            }
        EXPECT_EQ(differ, 0) << "screen " << k + 1;
    }
    // Below the last screen the picture goes on to the last row, which
    // holds ink (the boxes' outline colour).
    int lastRowsInk = 0;
    for (int y = picture.height - 30 - WinView::kExportMargin; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            lastRowsInk += samePixel(picture.at(x, y), platform::kPalette[DsConfig::lineClr & 15]);
    EXPECT_GT(lastRowsInk, 0);

    // The screen is what it is without the export.
    const std::string plain = testsupport::makeTempDir();
    testsupport::useHeadless("", plain);
    showList(list.head());
    const platform::RgbImage without = testsupport::loadPng(file(plain, "/%04d.png", 1));
    const platform::RgbImage with = testsupport::loadPng(file(shots, "/%04d.png", 1));
    int differ = 0;
    for (std::size_t i = 0; i < with.pixels.size(); ++i)
        differ += !samePixel(with.pixels[i], without.pixels[i]);
    EXPECT_EQ(differ, 0);
}

}  // namespace
