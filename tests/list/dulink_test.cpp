/*
 * Builds small chains of DuLNode, lays them out headless with DuLink and compares the resulting
 * drawables with literal strings, so both coordinates and drawing order are pinned. In those
 * strings T is a text, L a line, A an arrow and R a box; the first numbers are pixel positions and
 * a text ends with its colour. The expected numbers rest on the default margins, field widths and
 * row interval, so changing a default shifts them throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/draw/dsdlrect.h"
#include "dsview/list/dulink.h"
#include "list_probe.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;

namespace {

using DProbe = Probe<DuLink>;

class DuLinkTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    ListSettingsGuard guard;
};

std::vector<const DsDLRect*> boxes(DProbe& view) { return boxesOf<DsDLRect>(view); }

TEST_F(DuLinkTest, HeadLabelPointerAndFirstBoxWithItsArrows) {
    Chain<DuLNode> list({7, 8});
    DProbe view(list.head());
    auto d = describeAll(view);
    // Nine drawables: label, line, entry arrow, two boxes, two arrows between them and two null
    // marks; index 6 is the second box.
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[0], "T(20,30,H,1)");
    EXPECT_EQ(d[1], "L(24,38,24,48)");
    EXPECT_EQ(d[2], "A(24,48,35,48)");
    EXPECT_EQ(d[3], "R(35,46,49,60) R(49,46,79,60) T(60,49,7,2) R(79,46,93,60)");
    // Back field 14 wide, data field 30, forward field 14, hence the length of 58 checked below.
    // Arrows start at a link field's centre: 79 + 7 = 86 forward, 106 + 7 = 113 back.
    EXPECT_EQ(d[4], "A(86,48,106,48)");   // forward, upper level
    EXPECT_EQ(d[5], "A(113,57,93,57)");   // back, lower level
    EXPECT_EQ(d[7], "T(153,53,^,4)");     // null mark of the last forward field
    EXPECT_EQ(d[8], "T(38,53,^,4)");      // null mark of the first back field
    auto b = boxes(view);
    EXPECT_EQ(b[0]->GetLen(), 58);
}

TEST_F(DuLinkTest, FirstRowHoldsEightBoxesAndTheNinthStartsTheSecond) {
    Chain<DuLNode> list(std::vector<int>(9, 5));
    DProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 9u);
    for (int k = 0; k < 8; ++k) {
        // GetStartX is the data field's left edge, so 14 is taken off to reach the box's own; 71
        // is the length 58 plus a gap of 13.
        EXPECT_EQ(b[k]->GetStartX() - 14, 35 + 71 * k) << k;
        EXPECT_EQ(b[k]->GetMaxX(), 93 + 71 * k) << k;
    }
    EXPECT_EQ(b[8]->GetStartX() - 14, 35);
    EXPECT_EQ(b[8]->GetMaxY(), 90 + 14);

    auto d = describeAll(view);
    // label, line, arrow, box 0, then (forward, back, box) for boxes 1..7.
    ASSERT_GE(d.size(), 31u);
    // Four drawables up to box 0 plus 7 * 3 for boxes 1 to 7 put the connector at index 25.
    std::vector<std::string> connector(d.begin() + 25, d.begin() + 30);
    // It turns at y 75, halfway between the first row's bottom at 60 and the second row's top at
    // 90.
    EXPECT_EQ(connector, (std::vector<std::string>{"A(600,53,590,53)", "L(600,53,600,75)", "L(600,75,20,75)",
                                                   "L(20,75,20,97)", "A(20,97,35,97)"}));
}

TEST_F(DuLinkTest, OneNodeWithANullNextHasTwoNullMarks) {
    Chain<DuLNode> list({3});
    DProbe view(list.head());
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 6u);
    // The mark starts 4 left of the field's centre: 86 - 4 = 82, and 42 - 4 = 38 for the back
    // field.
    EXPECT_EQ(d[4], "T(82,53,^,4)");
    EXPECT_EQ(d[5], "T(38,53,^,4)");
}

TEST_F(DuLinkTest, OneNodePointingToItselfGetsTheCircleMarks) {
    Chain<DuLNode> list({3});
    list.loopTo(0);
    DProbe view(list.head());
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(d.begin() + 4, d.end()),
              (std::vector<std::string>{"A(86,48,106,48)", "T(107,40,H,4)", "A(86,57,106,57)", "T(107,57,T,4)",
                                        "A(42,57,29,57)", "T(20,53,T,4)"}));
}

TEST_F(DuLinkTest, CircleMarksTurnDownwardNearTheRightEdge) {
    WinView::rightMargin = 0;
    // Seven boxes of 58 and one whose forward field's centre lands beyond 612.
    std::vector<int> values(7, 1);
    values.push_back(1234567);
    Chain<DuLNode> list(values);
    list.loopTo(0);
    DProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 8u);
    const int x = b[7]->GetLBackX();
    // Guards the premise: the forward field is too near the right edge for the sideways marks.
    ASSERT_GE(x + 26, 639);
    EXPECT_EQ(b[7]->GetMaxY(), 60);  // still the first row
    auto d = describeAll(view);
    ASSERT_GE(d.size(), 6u);
    // The last two drawables are the first node's own arrow and T, so the four turned marks start
    // six from the end.
    EXPECT_EQ(d[d.size() - 6], "A(" + std::to_string(x - 1) + ",48," + std::to_string(x - 1) + ",68)");
    EXPECT_EQ(d[d.size() - 5], "T(" + std::to_string(x - 9) + ",69,H,4)");
    EXPECT_EQ(d[d.size() - 4], "A(" + std::to_string(x + 1) + ",57," + std::to_string(x + 1) + ",77)");
    EXPECT_EQ(d[d.size() - 3], "T(" + std::to_string(x + 1) + ",78,T,4)");
}

TEST_F(DuLinkTest, ViewOnANullListShowsOnlyTheMessage) {
    DProbe view(nullptr);
    auto d = describeAll(view);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0], "T(20,20,the dulinklist is empty,2)");
}

TEST_F(DuLinkTest, PriorLinksAreNeverFollowed) {
    Chain<DuLNode> list({1, 2, 3});
    // Garbage in every prior link: the view reads only data and next.
    for (auto& n : list.nodes) n.prior = reinterpret_cast<DuLNode*>(0x1);
    DProbe view(list.head());
    // Address 0x1 cannot be dereferenced, so a prior may be compared but not followed.
    EXPECT_EQ(boxes(view).size(), 3u);
}

TEST_F(DuLinkTest, ChainRunningIntoALoopElsewhereStopsAndMarksIt) {
    Chain<DuLNode> list({1, 2, 3});
    list.loopTo(1);
    DProbe view(list.head());
    auto b = boxes(view);
    ASSERT_EQ(b.size(), 3u);
    auto d = describeAll(view);
    // The last node's next leads to index 1, which the marks count from one as #2.
    EXPECT_NE(d[d.size() - 2].find(",#2,4)"), std::string::npos) << d[d.size() - 2];
    EXPECT_NE(d.back().find(",#2,4)"), std::string::npos) << d.back();
}

}  // namespace
