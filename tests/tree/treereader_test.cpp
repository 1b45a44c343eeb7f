#include "dsview/tree/bitreereader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "dsview/dsview.h"
#include "dsview/platform/recorder.h"
#include "support/test_support.h"

using namespace dsview;

namespace {

// Nodes A, B, C, D with no links; each case links them.
struct Nodes {
    BiTNode n[4] = {{'A', nullptr, nullptr}, {'B', nullptr, nullptr}, {'C', nullptr, nullptr},
                    {'D', nullptr, nullptr}};
};

// Preorder of the model's tree with '#' for an empty child.
std::string preorder(const TreeModel& m, int i = 0, int depth = 0) {
    if (i < 0) return "#";
    if (depth > 10) return "!";  // a cycle would go on for ever
    const std::size_t k = static_cast<std::size_t>(i);
    return m.labels[k] + preorder(m, m.first[k], depth + 1) + preorder(m, m.second[k], depth + 1);
}

struct Case {
    const char* name;
    void (*link)(Nodes&);
    const char* shape;  // preorder of the tree laid out
    int leftOut;
    const char* message;  // part of what standard error says, or "" for nothing
};

const Case kCases[] = {
    {"proper tree", [](Nodes& t) { t.n[0].lchild = &t.n[1]; t.n[0].rchild = &t.n[2]; t.n[1].lchild = &t.n[3]; },
     "ABD###C##", 0, ""},
    {"child links back to the root", [](Nodes& t) { t.n[0].lchild = &t.n[1]; t.n[1].rchild = &t.n[0]; },
     "AB###", 1, "the right child of node 'B' is node 'A' again"},
    {"node is its own child", [](Nodes& t) { t.n[0].lchild = &t.n[0]; }, "A##", 1,
     "the left child of node 'A' is node 'A' again"},
    {"shared subtree", [](Nodes& t) { t.n[0].lchild = &t.n[2]; t.n[0].rchild = &t.n[2]; t.n[2].lchild = &t.n[3]; },
     "ACD####", 1, "the right child of node 'A' is node 'C' again"},
    {"cycle deeper down", [](Nodes& t) {
         t.n[0].lchild = &t.n[1]; t.n[1].lchild = &t.n[2]; t.n[2].lchild = &t.n[3]; t.n[3].rchild = &t.n[1]; },
     "ABCD#####", 1, "the right child of node 'D' is node 'B' again"},
    // Labels are the learner's bytes: one that is not printable is named
    // as an escape in the message, not written raw.
    {"labels that are not printable", [](Nodes& t) {
         t.n[0].data = '\x01'; t.n[1].data = static_cast<char>(0x80);
         t.n[0].lchild = &t.n[1]; t.n[1].rchild = &t.n[0]; },
     "\x01\x80###", 1, "the right child of node '\\x80' is node '\\x01' again"},
    {"a NUL label", [](Nodes& t) {
         t.n[0].data = '\0'; t.n[0].lchild = &t.n[1]; t.n[1].rchild = &t.n[0]; },
     "B###", 1, "the right child of node 'B' is node '\\x00' again"},
};

class TreeReaderTest : public ::testing::TestWithParam<Case> {};

TEST_P(TreeReaderTest, EachNodeOnceAtItsFirstLink) {
    const Case& c = GetParam();
    Nodes t;
    c.link(t);
    ::testing::internal::CaptureStderr();
    TreeModel model;
    readBiTree(&t.n[0], model);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(preorder(model), c.shape);
    EXPECT_EQ(model.leftOut, c.leftOut);
    if (*c.message) {
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    } else {
        EXPECT_EQ(err, "");
    }
    // The model keeps each node's address; the caller's nodes are never changed.
    ASSERT_GE(model.size(), 1u);
    EXPECT_EQ(model.nodes[0], &t.n[0]);
    Nodes fresh;
    c.link(fresh);
    for (int i = 0; i < 4; ++i) {
        const std::ptrdiff_t l = t.n[i].lchild ? t.n[i].lchild - t.n : -1;
        const std::ptrdiff_t r = t.n[i].rchild ? t.n[i].rchild - t.n : -1;
        EXPECT_EQ(l, fresh.n[i].lchild ? fresh.n[i].lchild - fresh.n : -1);
        EXPECT_EQ(r, fresh.n[i].rchild ? fresh.n[i].rchild - fresh.n : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TreeReaderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (const char* p = param.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(ShowBiTreeShape, ACyclicTreeIsShownOnceAndSaidOncePerCall) {
    Nodes t;
    t.n[0].lchild = &t.n[1];
    t.n[1].rchild = &t.n[0];
    // The dialog rebuilds the view; the cycle is reported once all the same.
    testsupport::useHeadless("o Esc Esc");
    platform::startRecording();
    ::testing::internal::CaptureStderr();
    showBiTree(&t.n[0]);
    const std::string err = ::testing::internal::GetCapturedStderr();
    auto ops = platform::stopRecording();
    std::size_t first = err.find("again");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("again", first + 1), std::string::npos) << err;
    EXPECT_EQ(platform::snapshotCount(), 0);
    // Two boxes a view: the root's character and B's, in each of the two views.
    int labels = 0;
    for (const auto& op : testsupport::opsNamed(ops, "outtextxy"))
        if (op.text == "A" || op.text == "B") ++labels;
    EXPECT_GE(labels, 4);
}

}  // namespace
