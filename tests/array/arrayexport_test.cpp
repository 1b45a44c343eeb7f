// A long array with exported pictures: the whole row comes out as one
// picture that every scrolled screen is a window onto, the cells drawn a
// band at a time as they are a screen at a time; and the overview (z)
// shows the cells shrunk.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "array_support.h"
#include "dsview/array/rowview.h"
#include "dsview/array/seqreader.h"
#include "dsview/show.h"

using namespace dsview;
using namespace dsview::arraytest;

namespace {

std::string file(const std::string& dir, const char* format, int k) {
    char name[32];
    std::snprintf(name, sizeof name, format, k);
    return dir + name;
}

bool samePixel(const platform::Rgb& a, const platform::Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

using ArrayExportTest = ArrayTest;

}  // namespace

TEST_F(ArrayExportTest, EveryScreenIsAWindowOntoTheWholePicture) {
    std::vector<int> values(900);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i * 37 % 1000);
    const std::string shots = testsupport::makeTempDir();
    const std::string out = testsupport::makeTempDir();
    const int downs = 6;
    testsupport::useHeadless("Down*6 z Esc", shots, out);
    dsview::showArray(values.data(), static_cast<long long>(values.size()));
    ASSERT_EQ(platform::exportCount(), 1);
    ASSERT_EQ(platform::snapshotCount(), downs + 2);

    const ArrayModel m = readPlainArray(values.data(), static_cast<long long>(values.size()));
    // The picture holds what is drawn and a margin round it.
    Probe<RowView> view(m);
    const Rect r = view.ExportRect();
    const platform::RgbImage picture = testsupport::loadPng(file(out, "/view-%04d.png", 1));
    EXPECT_EQ(picture.width, r.right - r.left + 1);
    EXPECT_EQ(picture.height, r.bottom - r.top + 1);
    EXPECT_GT(picture.height, 3 * 480) << "taller than three screens";
    const int step = 639 / 8;
    const int hintTop = 479 - g_nTextHei - 6;
    for (int k = 0; k <= downs; ++k) {
        const platform::RgbImage screen = testsupport::loadPng(file(shots, "/%04d.png", k + 1));
        int differ = 0;
        for (int y = 0; y < hintTop; ++y)
            for (int x = 0; x < 640; ++x) {
                const int px = x - r.left, py = y - r.top + k * step;
                if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
                differ += !samePixel(screen.at(x, y), picture.at(px, py));
            }
        EXPECT_EQ(differ, 0) << "screen " << k + 1;
    }
    // The last cell, 899, at the foot of the picture: ink in its last rows.
    int lastRowsInk = 0;
    for (int y = picture.height - 20 - WinView::kExportMargin; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            lastRowsInk += samePixel(picture.at(x, y), platform::kPalette[DsConfig::lineClr & 15]);
    EXPECT_GT(lastRowsInk, 0);

    // The overview: the cells' outlines shrunk, all the way down.
    const platform::RgbImage overview = testsupport::loadPng(file(shots, "/%04d.png", downs + 2));
    int ink = 0;
    for (int y = 0; y < hintTop; ++y)
        for (int x = 0; x < 640; ++x)
            ink += samePixel(overview.at(x, y), platform::kPalette[DsConfig::lineClr & 15]);
    EXPECT_GT(ink, 1000);
}
