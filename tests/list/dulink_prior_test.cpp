// A doubly linked list whose prior links are not all right: a back arrow
// only where a node's prior is the node before it, a wrong one in red to
// where it points (a red "?" off the list, the red null mark when null),
// and one line on standard error a display call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/listreader.h"
#include "list_probe.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;

namespace {

using DProbe = Probe<DuLink>;
constexpr int kBlue = 1;
constexpr int kRed = 4;
constexpr int kWhite = 15;

class DuLinkPriorTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    ListSettingsGuard guard;
};

// Default settings: box k spans x 35 + 71k to 93 + 71k (back field the
// first 14, data field the next 30), y 46 to 60; back arrows on y 57.
int backX(int k) { return 42 + 71 * k; }

struct Case {
    const char* name;
    int node;       // whose prior is made wrong
    int target;     // the node it points to; -1 off the list, -2 null
    std::vector<std::string> red;  // the red drawables, in order
    const char* says;
};

}  // namespace

TEST_F(DuLinkPriorTest, EachWrongPriorIsDrawnToWhereItPoints) {
    DuLNode stranger{99, nullptr, nullptr};
    const Case cases[] = {
        // The textbook's forgotten p->next->prior = s: node 3 still points
        // back to node 1. Down into the gap, across, up into node 1.
        {"skips a node", 2, 0,
         {"L(184,57,184,65)", "L(184,65,64,65)", "A(64,65,64,60)"},
         "node 3 (30) points back to node 1, not node 2"},
        {"points forward", 1, 3, {"L(113,57,113,65)", "L(113,65,277,65)", "A(277,65,277,60)"},
         "node 2 (20) points back to node 4, not node 1"},
        {"points to itself", 1, 1, {"L(113,57,113,65)", "L(113,65,135,65)", "A(135,65,135,60)"},
         "node 2 (20) points back to node 2, not node 1"},
        {"null", 3, -2, {"T(251,53,^,4)"}, "node 4 (40) has a null prior, not node 3"},
        {"off the list", 2, -1, {"A(184,57,184,66)", "T(180,67,?,4)"},
         "node 3 (30) points back to a node that is not on the list, not node 2"},
        {"the first node's, not null", 0, 2, {"L(42,57,42,65)", "L(42,65,206,65)", "A(206,65,206,60)"},
         "node 1 (10) points back to node 3, not null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain<DuLNode> list({10, 20, 30, 40});
        DuLNode* n = list.nodes.data();
        n[c.node].prior = c.target >= 0 ? &n[c.target] : c.target == -1 ? &stranger : nullptr;
        ListModel model;
        readList(list.head(), model);
        ASSERT_EQ(model.badBacks.size(), 1u);
        DProbe view(model);
        const auto d = describeAll(view);
        ASSERT_GE(d.size(), c.red.size());
        EXPECT_EQ(std::vector<std::string>(d.end() - static_cast<long>(c.red.size()), d.end()), c.red);
        // No back arrow into the node before (none for the first node: its
        // null mark is not drawn either).
        if (c.node > 0) {
            const std::string back = "A(" + std::to_string(backX(c.node)) + ",57," +
                                     std::to_string(backX(c.node) - 20) + ",57)";
            EXPECT_EQ(std::count(d.begin(), d.end(), back), 0);
        } else {
            EXPECT_EQ(std::count(d.begin(), d.end(), "T(38,53,^,4)"), 0);
        }
        ::testing::internal::CaptureStderr();
        model.reportBacks();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    }
}

TEST_F(DuLinkPriorTest, AWellFormedListReadsNoWrongPrior) {
    for (bool circular : {false, true}) {
        Chain<DuLNode> list({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        if (circular) list.loopTo(0);
        ListModel model;
        readList(list.head(), model);
        EXPECT_TRUE(model.badBacks.empty());
    }
    // Running into a loop elsewhere: the node met again was reached from
    // the node before it first, and its prior is that one.
    Chain<DuLNode> loop({1, 2, 3, 4});
    loop.loopTo(1);
    ListModel model;
    readList(loop.head(), model);
    EXPECT_TRUE(model.badBacks.empty());
}

TEST_F(DuLinkPriorTest, ACircularListWhoseFirstPriorIsNotTheLastLosesItsTMark) {
    Chain<DuLNode> list({1, 2, 3});
    list.loopTo(0);
    list.nodes[0].prior = nullptr;
    ListModel model;
    readList(list.head(), model);
    ASSERT_EQ(model.badBacks.size(), 1u);
    DProbe view(model);
    const auto d = describeAll(view);
    EXPECT_EQ(std::count(d.begin(), d.end(), "T(20,53,T,4)"), 0) << "the first node's T mark";
    EXPECT_EQ(d.back(), "T(38,53,^,4)") << "its null prior, red";
}

TEST_F(DuLinkPriorTest, AtARowBreakTheConnectorLosesTheBackArrowHead) {
    std::vector<int> values(9, 5);
    Chain<DuLNode> list(values);
    list.nodes[8].prior = &list.nodes[0];
    ListModel model;
    readList(list.head(), model);
    DProbe view(model);
    const auto d = describeAll(view);
    EXPECT_EQ(std::count(d.begin(), d.end(), "A(600,53,590,53)"), 0);
    EXPECT_EQ(std::count(d.begin(), d.end(), "L(600,53,590,53)"), 1);
    // Node 9 stands on the second row: a straight red arrow up to node 1.
    EXPECT_EQ(d.back(), "A(42,101,64,60)");
}

// The pixel test: one wrong prior, through the display call.
TEST_F(DuLinkPriorTest, ADoublyLinkedListWithOneWrongPrior) {
    Chain<DuLNode> list({10, 20, 30, 40});
    list.nodes[2].prior = &list.nodes[0];
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("o Esc Esc", dir);
    ::testing::internal::CaptureStderr();
    showList(list.head());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "dsview: the doubly linked list has 1 wrong prior link, drawn in red: node 3 (30) points back to "
              "node 1, not node 2\n")
        << "once a call, though the dialog rebuilt the view";
    const platform::RgbImage shot = testsupport::loadPng(dir + "/0001.png");
    auto at = [&](int x, int y) { return testsupport::paletteIndexOf(shot.at(x, y)); };
    EXPECT_EQ(at(170, 57), kWhite) << "no back arrow from node 3 to node 2";
    EXPECT_EQ(at(100, 57), kBlue) << "the back arrow from node 2 to node 1";
    EXPECT_EQ(at(120, 65), kRed) << "the red link under the row";
    EXPECT_EQ(at(184, 62), kRed) << "leaving node 3's prior field downward";
    EXPECT_EQ(at(64, 62), kRed) << "rising into node 1";
    // The caller's list is only read.
    EXPECT_EQ(list.nodes[2].prior, &list.nodes[0]);
}

// A learner's own doubly linked node with prev, and our DuLNode, read alike.
TEST_F(DuLinkPriorTest, AnyDoublyLinkedNodeIsCheckedTheSame) {
    struct Dll {
        int val;
        Dll* prev;
        Dll* next;
    };
    Dll n[3] = {{1, nullptr, &n[1]}, {2, nullptr, &n[2]}, {3, &n[1], nullptr}};
    ListModel model;
    readList(&n[0], model);
    ASSERT_EQ(model.badBacks.size(), 1u);
    EXPECT_EQ(model.badBacks[0].node, 1u);
    EXPECT_EQ(model.badBacks[0].target, ListModel::kNull);
    ::testing::internal::CaptureStderr();
    model.reportBacks();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("1 wrong prev link"), std::string::npos);
}
