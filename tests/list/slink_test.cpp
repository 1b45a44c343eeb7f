/*
 * Checks where a singly linked list view puts its boxes, arrows and marks, down to the pixel.
 * Apart from the null case, a test builds a Chain that owns the nodes, constructs a Probe on its
 * head, and reads the finished layout either as text through describeAll or as typed boxes through
 * boxesOf. The layout is fixed when the view is constructed, so a setting has to be assigned
 * before that. Tests that change no setting rely on the defaults for their expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/draw/dsslrect.h"
#include "dsview/list/slink.h"
#include "list_probe.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;

namespace {

using SProbe = Probe<SLink>;

// The guard is constructed before SetUp and destroyed after the test body, so a test may assign
// the static settings directly and the next one still starts from the old values.
class SLinkTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    ListSettingsGuard guard;
};

// The pointers come from the view's own list, so the view must outlive their use.
std::vector<const DsSLRect*> boxes(SProbe& view) { return boxesOf<DsSLRect>(view); }

TEST_F(SLinkTest, HeadLabelPointerAndFirstBox) {
    Chain<LNode> list({7});
    SProbe view(list.head());
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0], "T(20,30,H,1)");
    EXPECT_EQ(d[1], "L(24,38,24,50)");
    EXPECT_EQ(d[2], "A(24,50,35,50)");
    EXPECT_EQ(d[3], "R(35,43,65,57) T(46,46,7,2) R(65,43,79,57)");
    EXPECT_EQ(d[4], "T(68,50,^,4)");  // null mark in the pointer field
    EXPECT_EQ(view.rectHei(), 14);
    EXPECT_EQ(view.firstNodeX(), 35);
}

// The data field takes 8 pixels a character plus 6, and the pointer field adds 14. A minus sign
// counts as a character: -999 gives 32 + 6 + 14 = 52. Shorter values keep the three-character
// width, so 0 gets 44 like 999.
TEST_F(SLinkTest, BoxWidthFollowsTheValue) {
    struct Case {
        int value;
        int boxLen;
    } cases[] = {{999, 44}, {-12, 44}, {0, 44}, {1000, 52}, {-999, 52}, {-2147483647 - 1, 14 + 11 * 8 + 6}};
    for (const Case& c : cases) {
        Chain<LNode> list({c.value});
        SProbe view(list.head());
        auto b = boxes(view);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0]->GetLen(), c.boxLen) << c.value;
    }
}

TEST_F(SLinkTest, FirstRowHoldsTenBoxesAndTheEleventhStartsTheSecond) {
    Chain<LNode> list(std::vector<int>(11, 5));
    SProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 11u);
    for (int k = 0; k < 10; ++k) {
        // The step of 57 is 44 for the box, less 7 back to the pointer field's centre, plus an
        // arrow of 20. The tenth box ends at 592; an eleventh would end at 649, past the last
        // column, 639.
        EXPECT_EQ(b[k]->GetStartX(), 35 + 57 * k) << k;
        EXPECT_EQ(b[k]->GetMaxX(), 79 + 57 * k) << k;
        EXPECT_EQ(b[k]->GetMaxY(), 57) << k;
    }
    EXPECT_EQ(b[10]->GetStartX(), 35);
    EXPECT_EQ(b[10]->GetMaxY(), 87 + 14);
    EXPECT_EQ(b[10]->GetLCenterY(), 94);

    // The connector replaces the arrow before the eleventh box.
    auto d = describeAll(view);
    // From the tenth box's pointer centre the connector drops to the middle of the 30-pixel gap
    // (57 + 15 = 72), runs back to the left margin and goes down to the second row's centre line.
    std::vector<std::string> expected = {"L(585,50,585,72)", "L(585,72,20,72)", "L(20,72,20,94)",
                                         "A(20,94,35,94)"};
    // label, line, arrow, box 0, then (arrow, box) for boxes 1..9: index 22 starts the connector.
    ASSERT_GE(d.size(), 27u);
    EXPECT_EQ(std::vector<std::string>(d.begin() + 22, d.begin() + 26), expected);
    EXPECT_EQ(d.back(), "T(68,94,^,4)");
}

TEST_F(SLinkTest, ArrowsBetweenBoxesOfARow) {
    Chain<LNode> list({1, 2, 3});
    SProbe view(list.head());
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[4], "A(72,50,92,50)");
    EXPECT_EQ(d[6], "A(129,50,149,50)");
}

TEST_F(SLinkTest, OneNodePointingToItselfGetsTheCircleMark) {
    Chain<LNode> list({4});
    list.loopTo(0);
    SProbe view(list.head());
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[4], "A(72,50,92,50)");
    EXPECT_EQ(d[5], "T(93,46,H,4)");
}

TEST_F(SLinkTest, CircleMarkTurnsDownwardNearTheRightEdge) {
    // The last box spans 548 to 624. A sideways arrow from 617 would end at 637, leaving no room
    // for an 8-pixel letter on a 640-pixel screen.
    WinView::rightMargin = 10;
    // Nine narrow boxes and one of a seven-character value: its pointer
    // field's centre lands at x 617.
    std::vector<int> values(9, 1);
    values.push_back(1234567);
    Chain<LNode> list(values);
    list.loopTo(0);
    SProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[9]->GetLCenterX(), 617);
    EXPECT_EQ(b[9]->GetMaxY(), 57);  // still in the first row
    auto d = describeAll(view);
    EXPECT_EQ(d[d.size() - 2], "A(617,50,617,70)");
    EXPECT_EQ(d.back(), "T(613,71,H,4)");
}

// A new row starts at the same x as the first box, so wrapping that box would gain nothing, even
// though it ends at 659.
TEST_F(SLinkTest, FirstBoxIsNeverTestedAgainstTheEdge) {
    WinView::leftMargin = 600;
    Chain<LNode> list({1, 2, 3});
    SProbe view(list.head());
    EXPECT_EQ(view.firstNodeX(), 615);
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0]->GetStartX(), 615);
    EXPECT_EQ(b[0]->GetMaxX(), 659);
    EXPECT_EQ(b[0]->GetMaxY(), 57);
    for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(b[k]->GetStartX(), 615) << k;
        EXPECT_EQ(b[k]->GetMaxY(), 57 + 44 * k) << k;  // one box per row
    }
}

TEST_F(SLinkTest, SettingsAreReadWhenTheViewIsBuilt) {
    Chain<LNode> list({1, 2, 3});
    SProbe before(list.head());
    ListBase::rowInterval = 50;
    ListBase::arrowLen = 40;
    WinView::leftMargin = 40;
    // The view already built keeps its picture.
    EXPECT_EQ(boxes(before)[1]->GetStartX(), 35 + 44 + 20 - 7);
    SProbe after(list.head());
    EXPECT_EQ(after.firstNodeX(), 55);
    auto b = boxes(after);
    EXPECT_EQ(b[0]->GetStartX(), 55);
    // The arrow length counts from the pointer field's centre, not from the box's right edge.
    EXPECT_EQ(b[1]->GetStartX(), b[0]->GetLCenterX() + 40);
}

TEST_F(SLinkTest, RowIntervalSetsTheGapBetweenRows) {
    ListBase::rowInterval = 50;
    Chain<LNode> list(std::vector<int>(11, 5));
    SProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 11u);
    const int firstBottom = b[0]->GetMaxY();
    const int secondTop = b[10]->GetMaxY() - 14;
    EXPECT_EQ(secondTop - firstBottom, 50);
}

TEST_F(SLinkTest, ViewOnANullListShowsOnlyTheMessage) {
    SProbe view(nullptr);
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0], "T(20,20,the linklist isempty,2)");
}

TEST_F(SLinkTest, ChainRunningIntoALoopElsewhereStopsAndMarksIt) {
    // 1 -> 2 -> 3 -> 4 -> back to 2: drawn once each, then "#2" marks.
    Chain<LNode> list({1, 2, 3, 4});
    list.loopTo(1);
    SProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 4u);
    auto d = describeAll(view);
    const int lastX = b[3]->GetLCenterX();
    EXPECT_EQ(d[d.size() - 3], "A(" + std::to_string(lastX) + ",50," + std::to_string(lastX + 20) + ",50)");
    EXPECT_EQ(d[d.size() - 2], "T(" + std::to_string(lastX + 21) + ",46,#2,4)");
    // The second mark sits 10 pixels above the top of the box the loop returns to, pairing it with
    // the mark at the chain's end.
    EXPECT_EQ(d.back(), "T(" + std::to_string(b[1]->GetStartX()) + ",33,#2,4)");
}

TEST_F(SLinkTest, LoopMarkNamesTheBoxByItsPlace) {
    // Equal values leave only the position to tell the boxes apart; index 5 is shown as #6 because
    // marks count from one.
    Chain<LNode> list({9, 9, 9, 9, 9, 9});
    list.loopTo(5);  // the last node points to itself
    SProbe view(list.head());
    EXPECT_EQ(boxes(view).size(), 6u);
    auto d = describeAll(view);
    EXPECT_NE(d.back().find(",#6,4)"), std::string::npos) << d.back();
}

}  // namespace
