// What a display call says about its view, kept for the live page: the kind,
// caption and legend of the view shown, and the messages said, under the
// film's rule (said before the first view of a call: that call's; said
// after the outermost call returned: the next call's).
#include "platform/callnotes.h"

#include <gtest/gtest.h>

#include <string>

#include "dsview/dsview.h"
#include "platform/message.h"
#include "support/test_support.h"

using dsview::platform::CallNotes;

namespace {

class CallNotesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dsview::testsupport::useHeadless();
        CallNotes::reset();
        head.next = &node;
        node.data = 7;
        node.next = nullptr;
    }
    void TearDown() override { CallNotes::reset(); }

    LNode head{};
    LNode node{};
};

TEST_F(CallNotesTest, AViewsKindCaptionLegendAndMessagesAreKeptPastItsCall) {
    dsview::platform::messageText("before the call\n");
    dsview::caption("step 1");
    dsview::point("gone", nullptr);
    dsview::highlightVertex(3);  // no graph here: said on standard error
    showList(&head);
    const auto& notes = CallNotes::current();
    EXPECT_EQ(notes.kind, "singly linked list");
    EXPECT_EQ(notes.caption, "step 1");
    ASSERT_EQ(notes.legend.size(), 1u);
    EXPECT_EQ(notes.legend[0], "gone = NULL");
    EXPECT_EQ(notes.messages.rfind("before the call\n", 0), 0u) << notes.messages;
    EXPECT_NE(notes.messages.find("highlightVertex(3)"), std::string::npos) << notes.messages;
}

TEST_F(CallNotesTest, WhatIsSaidBetweenCallsBelongsToTheNext) {
    dsview::caption("first");
    dsview::highlightVertex(3);
    showList(&head);
    dsview::platform::messageText("between\n");
    // Until the next view comes, the last call's notes stand.
    EXPECT_EQ(CallNotes::current().caption, "first");
    EXPECT_EQ(CallNotes::current().messages.find("between"), std::string::npos);
    showList(&head);
    EXPECT_EQ(CallNotes::current().caption, "");
    EXPECT_EQ(CallNotes::current().messages, "between\n");
}

TEST_F(CallNotesTest, MessagesPastTheLimitAreCutWithALineSayingSo) {
    const std::string line(1000, 'x');
    for (int i = 0; i < 100; ++i) CallNotes::message(line + "\n");
    showList(&head);
    const std::string& messages = CallNotes::current().messages;
    EXPECT_LE(messages.size(), CallNotes::kMaxMessages + 64);
    EXPECT_GE(messages.size(), CallNotes::kMaxMessages);
    EXPECT_NE(messages.find("more messages not shown"), std::string::npos);
    EXPECT_EQ(messages.back(), '\n');
}

}  // namespace
