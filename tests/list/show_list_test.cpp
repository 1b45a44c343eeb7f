#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/draw/dsslrect.h"
#include "dsview/dsview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/platform/graphics.h"
#include "list_probe.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;

namespace {

class ShowListTest : public ::testing::Test {
protected:
    ListSettingsGuard guard;

    std::string snap(int k) const {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", k);
        return dir + name;
    }
    std::string dir = testsupport::makeTempDir();
};

TEST_F(ShowListTest, NullListsAreRefusedWithoutGraphicsOrLineEnd) {
    testsupport::useHeadless();
    platform::startRecording();
    ::testing::internal::CaptureStdout();
    showList(static_cast<const LNode*>(nullptr));
    showList(static_cast<const DuLNode*>(nullptr));
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    auto ops = platform::stopRecording();
    EXPECT_EQ(out, "The single link list is NULL!!The double link list is NULL!!");
    EXPECT_TRUE(testsupport::opsNamed(ops, "initgraph").empty());
    EXPECT_EQ(platform::snapshotCount(), 0);
}

TEST_F(ShowListTest, DialogLeftWithEscStillRebuildsTheViewOnce) {
    Chain<LNode> list({1, 2, 3});
    testsupport::useHeadless("o Esc Esc", dir);
    showList(list.head());
    // o in the view, Esc in the dialog, Esc in the rebuilt view; then the
    // call has returned and reads no further key.
    EXPECT_EQ(platform::snapshotCount(), 3);
    platform::RgbImage first = testsupport::loadPng(snap(1));
    platform::RgbImage rebuilt = testsupport::loadPng(snap(3));
    EXPECT_EQ(first.pixels.size(), rebuilt.pixels.size());
    bool same = true;
    for (std::size_t i = 0; i < first.pixels.size() && same; ++i)
        same = first.pixels[i].r == rebuilt.pixels[i].r && first.pixels[i].g == rebuilt.pixels[i].g &&
               first.pixels[i].b == rebuilt.pixels[i].b;
    EXPECT_TRUE(same) << "the rebuilt view with unchanged settings looks the same";
}

TEST_F(ShowListTest, DialogSettingsShowInTheRebuiltViewOnly) {
    Chain<DuLNode> list({1, 2, 3});
    // Field 4 is the left margin: 40 moves the first box from 35 to 55.
    testsupport::useHeadless("o Tab Tab Tab Tab 4 0 Enter Esc", dir);
    showList(list.head());
    const int count = platform::snapshotCount();
    ASSERT_EQ(count, 9);
    platform::RgbImage before = testsupport::loadPng(snap(1));
    platform::RgbImage after = testsupport::loadPng(snap(count));
    const int blue = 1;
    const int white = 15;
    // The left edge of the first box, half-way down it.
    EXPECT_EQ(testsupport::paletteIndexOf(before.at(35, 53)), blue);
    EXPECT_EQ(testsupport::paletteIndexOf(before.at(55, 53)), white);
    EXPECT_EQ(testsupport::paletteIndexOf(after.at(35, 53)), white);
    EXPECT_EQ(testsupport::paletteIndexOf(after.at(55, 53)), blue);
    EXPECT_EQ(WinView::leftMargin, 40);
}

TEST_F(ShowListTest, SecondCallStartsUnscrolledWithTheSettingsOfTheFirst) {
    // Twenty rows: taller than the screen.
    Chain<LNode> list(std::vector<int>(200, 1));
    testsupport::useHeadless("Down Down o Tab Tab Tab Tab 4 0 Enter Esc Esc", dir);
    showList(list.head());
    const int firstCall = platform::snapshotCount();
    showList(list.head());
    ASSERT_EQ(platform::snapshotCount(), firstCall + 1);
    platform::RgbImage second = testsupport::loadPng(snap(firstCall + 1));
    // Unscrolled: the head label "H" at (40, 30) is on the screen, in blue.
    int blueInLabel = 0;
    for (int y = 30; y < 38; ++y)
        for (int x = 40; x < 48; ++x) blueInLabel += testsupport::paletteIndexOf(second.at(x, y)) == 1;
    EXPECT_GT(blueInLabel, 0);
}

TEST_F(ShowListTest, LongListIsLaidOutBeyondSixteenBitCoordinatesAndScrolls) {
    const int n = 100000;
    Chain<LNode> list(std::vector<int>(n, 42));
    testsupport::useHeadless();
    Probe<SLink> view(list.head());
    const DsSrc* last = nullptr;
    for (const DsSrc* d : view.items())
        if (dynamic_cast<const DsSLRect*>(d)) last = d;
    ASSERT_NE(last, nullptr);
    // Ten boxes a row, 44 pixels a row: the last row lies some 440 000 pixels down.
    EXPECT_GT(last->GetMaxY(), 400000);

    // Drawn with the displacement that brings it onto the screen, the last
    // box's outline appears there.
    testsupport::enterGraphics();
    clearviewport();
    last->Draw(last->GetStartX() - 100, last->GetMaxY() - 14 - 100);
    EXPECT_EQ(testsupport::shownAt(100, 100), 1);
    closegraph();

    testsupport::useHeadless("Down*20 Right Up Esc", dir);
    showList(list.head());
    EXPECT_EQ(platform::snapshotCount(), 23);
}

}  // namespace
