// showBiTree with exported pictures: a five-level complete tree, wider than
// the screen, comes out as one picture that every scrolled screen is a
// window onto.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "support/test_support.h"
#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

std::string file(const std::string& dir, const char* format, int k) {
    char name[32];
    std::snprintf(name, sizeof name, format, k);
    return dir + name;
}

bool samePixel(const platform::Rgb& a, const platform::Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Where a frame drew a text's tail at the screen's left edge (outtextxy at
// x 0): the picture has that text whole, a few pixels off from its tail.
struct CutTexts {
    std::vector<platform::DrawOp> ops;
    bool covers(int x, int y) const {
        for (const platform::DrawOp& op : ops)
            if (x < 8 * static_cast<int>(op.text.size()) + 8 && y >= op.args[1] && y < op.args[1] + 8)
                return true;
        return false;
    }
};

// The recorded operations split into frames at each scroll step's clear.
std::vector<CutTexts> cutTextsByFrame(const std::vector<platform::DrawOp>& ops) {
    std::vector<CutTexts> frames(1);
    for (const platform::DrawOp& op : ops) {
        if (op.name == "clearviewport") frames.emplace_back();
        if (op.name == "outtextxy" && op.args[0] == 0) frames.back().ops.push_back(op);
    }
    return frames;
}

TEST(ShowBiTreeExport, FiveLevelCompleteTreeInOnePicture) {
    TreeSettingsGuard guard;
    TreeStore tree = TreeStore::complete(5);
    Rect r, e;
    {
        Probe view(tree.root());
        r = view.pictureRect();
        e = view.ExportRect();
    }
    // Sixteen leaves: wider than the screen on both sides.
    ASSERT_LT(r.left, 0);
    ASSERT_GT(r.right, 639);

    const std::string shots = testsupport::makeTempDir();
    const std::string out = testsupport::makeTempDir();
    // Displacements in scroll steps after each key: right, then left past
    // the picture's left edge.
    const char* keys[] = {"Right", "Right", "Left", "Left", "Left", "Left"};
    const int dx[] = {1, 2, 1, 0, -1, -2};
    std::string script;
    for (const char* k : keys) script += std::string(k) + " ";
    testsupport::useHeadless(script + "Esc", shots, out);
    platform::startRecording();
    showBiTree(tree.root());
    const std::vector<CutTexts> frames = cutTextsByFrame(platform::stopRecording());
    ASSERT_EQ(platform::exportCount(), 1);
    ASSERT_EQ(frames.size(), std::size(keys) + 1) << "every key scrolled";

    const platform::RgbImage picture = testsupport::loadPng(file(out, "/view-%04d.png", 1));
    // What is drawn and a margin round it.
    ASSERT_EQ(picture.width, e.right - e.left + 1);
    ASSERT_EQ(picture.height, e.bottom - e.top + 1);

    const int step = 639 / 8;
    const int hintTop = 479 - g_nTextHei - 6;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const int disp = k == 0 ? 0 : dx[k - 1] * step;
        const int shot = static_cast<int>(k) + 1;
        const platform::RgbImage screen = testsupport::loadPng(file(shots, "/%04d.png", shot));
        int differ = 0, compared = 0;
        for (int y = 0; y < hintTop; ++y)
            for (int x = 0; x < 640; ++x) {
                const int px = x + disp - e.left, py = y - e.top;
                if (px < 0 || px >= picture.width || py < 0 || py >= picture.height || frames[k].covers(x, y))
                    continue;
                ++compared;
                differ += !samePixel(screen.at(x, y), picture.at(px, py));
            }
        EXPECT_EQ(differ, 0) << "screen " << k + 1 << " at displacement " << disp;
        EXPECT_GT(compared, 200000) << "screen " << k + 1;
    }
    // The leftmost leaf, cut at the first screen's edge, is whole in the
    // picture: its box's left edge is the first column after the margin,
    // which is blank.
    int boxEdge = 0, inMargin = 0;
    for (int y = 0; y < picture.height; ++y) {
        boxEdge += samePixel(picture.at(WinView::kExportMargin, y), platform::kPalette[DsConfig::lineClr & 15]);
        for (int x = 0; x < WinView::kExportMargin; ++x)
            inMargin += !samePixel(picture.at(x, y), platform::kPalette[WinView::m_BkClr & 15]);
    }
    EXPECT_GT(boxEdge, 0);
    EXPECT_EQ(inMargin, 0);
}

}  // namespace
