/*
 * Runs showBiTree from a scripted key sequence on a headless screen and judges it by the pictures
 * it leaves behind. Each test gets its own temporary directory, which useHeadless must be given
 * before showBiTree runs; the numbered snapshots are then read back and single pixels compared as
 * palette indices. The expected coordinates are those of the drawn layout, so a change to box
 * size, line angle or margins shifts them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/view/winview.h"
#include "support/test_support.h"
#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

// Palette indices the tests expect: boxes and lines blue, labels green, background white.
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kWhite = 15;

class ShowBiTreeTest : public ::testing::Test {
protected:
    TreeSettingsGuard guard;
    std::string dir = testsupport::makeTempDir();

    // Snapshots count from 1 and their names are zero-padded to four digits, so k = 11 reads
    // /0011.png.
    platform::RgbImage snap(int k) const {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", k);
        return testsupport::loadPng(dir + name);
    }
    static int at(const platform::RgbImage& image, int x, int y) {
        return testsupport::paletteIndexOf(image.at(x, y));
    }
    // Pixels of colour c inside the rectangle, both corners included.
    static int countIn(const platform::RgbImage& image, int l, int t, int r, int b, int c) {
        int n = 0;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x)
                if (at(image, x, y) == c) ++n;
        return n;
    }
};

TEST_F(ShowBiTreeTest, ANullTreeIsRefusedWithALineEndAndNoGraphics) {
    testsupport::useHeadless("", dir);
    platform::startRecording();
    ::testing::internal::CaptureStdout();
    showBiTree(nullptr);
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    auto ops = platform::stopRecording();
    EXPECT_EQ(out, "The binray tree is NULL!!\n");
    EXPECT_TRUE(testsupport::opsNamed(ops, "initgraph").empty());
    EXPECT_EQ(platform::snapshotCount(), 0);
}

TEST_F(ShowBiTreeTest, TheTreeIsShownAndEscReturns) {
    TreeStore tree = TreeStore::preorder("AB##C##");
    testsupport::useHeadless("Esc", dir);
    showBiTree(tree.root());
    ASSERT_EQ(platform::snapshotCount(), 1);
    const platform::RgbImage shot = snap(1);
    EXPECT_EQ(at(shot, 312, 36), kBlue) << "left edge of the root's box";
    EXPECT_EQ(at(shot, 326, 36), kBlue) << "right edge of the root's box";
    EXPECT_GT(countIn(shot, 313, 31, 325, 41, kGreen), 0) << "the root's label";
    // The line runs from (312,42) to (287,72), so at row 57 it is near x 299.5; four columns leave
    // room for rounding.
    EXPECT_GT(countIn(shot, 298, 57, 301, 57, kBlue), 0) << "half-way down the line to B";
    EXPECT_GT(countIn(shot, 337, 57, 340, 57, kBlue), 0) << "half-way down the line to C";
    EXPECT_EQ(at(shot, 344, 78), kBlue) << "C's box";
    EXPECT_EQ(at(shot, 319, 60), kWhite) << "between the two lines";
    // The caller's tree is only read.
    EXPECT_EQ(tree.root()->lchild->data, 'B');
    EXPECT_EQ(tree.root()->rchild->lchild, nullptr);
}

// o, Tab to the seventh field (top margin), 90, Enter: the rebuilt view
// hangs the root 60 pixels lower.
TEST_F(ShowBiTreeTest, ANewTopMarginFromTheDialogMovesTheRebuiltTreeDown) {
    TreeStore tree = TreeStore::preorder("AB##C##");
    testsupport::useHeadless("o Tab*6 9 0 Enter Esc", dir);
    showBiTree(tree.root());
    // The first screen plus one for each of the ten keys up to Enter; the closing Esc adds none,
    // so snapshot 11 is the rebuilt view.
    ASSERT_EQ(platform::snapshotCount(), 11);
    EXPECT_EQ(WinView::topMargin, 90);
    const platform::RgbImage before = snap(1);
    const platform::RgbImage after = snap(11);
    EXPECT_EQ(at(before, 319, 30), kBlue);
    EXPECT_EQ(at(after, 319, 30), kWhite);
    EXPECT_EQ(at(after, 319, 90), kBlue) << "top edge of the root's box";
    EXPECT_EQ(at(after, 312, 96), kBlue);
    EXPECT_EQ(at(after, 344, 138), kBlue) << "C's box, 60 lower too";
    EXPECT_EQ(countIn(after, 0, 0, 639, 89, kBlue), 0) << "nothing above the new margin";
}

// Five levels span x -81 to 719: the real key loop scrolls both ways, and
// a step left is refused once the offset has passed the picture's left.
TEST_F(ShowBiTreeTest, AWideTreeScrollsBothWays) {
    TreeStore tree = TreeStore::complete(5);
    testsupport::useHeadless("Left*3 Right*3 Esc", dir);
    showBiTree(tree.root());
    // A refused step still leaves a snapshot: the first screen and six arrow keys make seven.
    ASSERT_EQ(platform::snapshotCount(), 7);
    // Where the root's left edge shows after each key: offset 0, -79,
    // -158, refused, -79, 0, 79.
    const int rootLeft[] = {312, 391, 470, 470, 391, 312, 233};
    for (int k = 1; k <= 7; ++k) {
        const platform::RgbImage shot = snap(k);
        const int x = rootLeft[k - 1];
        EXPECT_EQ(at(shot, x, 36), kBlue) << "snapshot " << k;
        EXPECT_EQ(at(shot, x + 14, 36), kBlue) << "snapshot " << k;
        // Row 36 crosses the box above its lines, which start at row 42, so just outside the edge
        // must be background.
        EXPECT_EQ(at(shot, x - 3, 36), kWhite) << "snapshot " << k;
    }
}

}  // namespace
