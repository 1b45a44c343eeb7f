// Generalised lists in both forms: the nodes read once from the root, the
// list written as text, the diagram's heads below and tails to the right,
// a shared or recursive sublist drawn once and referred to as #k, a tail
// back into its chain and a tag that is neither ATOM nor LIST red and named.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "dsview/draw/dsfieldbox.h"
#include "dsview/draw/dstext.h"
#include "dsview/glist/glistreader.h"
#include "dsview/glist/glistview.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "support/test_support.h"
#include "support/view_probe.h"

using namespace dsview;
using testsupport::colourIn;
using testsupport::inner;

namespace {

enum ElemTag { ATOM, LIST };
// The head-tail form.
struct GLNode {
    ElemTag tag;
    union {
        char atom;
        struct {
            GLNode *hp, *tp;
        } ptr;
    };
};
// The extended form.
struct ENode {
    int tag;
    union {
        char atom;
        ENode* hp;
    };
    ENode* tp;
};

// "(a,(b,c))" as head-tail nodes.
struct HeadTail {
    std::deque<GLNode> nodes;
    GLNode* parse(const char*& s) {
        if (*s != '(') {
            nodes.emplace_back();
            nodes.back().tag = ATOM;
            nodes.back().atom = *s++;
            return &nodes.back();
        }
        ++s;
        GLNode* head = nullptr;
        GLNode** at = &head;
        while (*s != ')') {
            GLNode* e = parse(s);
            nodes.emplace_back();
            GLNode* q = &nodes.back();
            q->tag = LIST;
            q->ptr.hp = e;
            q->ptr.tp = nullptr;
            *at = q;
            at = &q->ptr.tp;
            if (*s == ',') ++s;
        }
        ++s;
        return head;
    }
};

template <typename View>
using Probe = testsupport::ViewProbe<View>;

// A tag that is no ElemTag, as memory a program never set may hold: its
// bytes, which no value of the enum may be cast to.
void setTag(GLNode& node, int value) {
    static_assert(sizeof node.tag == sizeof value, "an enum of int's size");
    std::memcpy(&node.tag, &value, sizeof value);
}

class GListTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    void TearDown() override { closegraph(); }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(GListReader, BothFormsWrittenAsTheTextbookWritesThem) {
    EXPECT_TRUE(kIsGListNode<GLNode>);
    EXPECT_TRUE(kIsGListNode<ENode>);
    HeadTail h;
    const char* s = "(a,(b,c),(),d)";
    const GLNode* L = h.parse(s);
    const GListModel m = readGList(L);
    EXPECT_FALSE(m.extended);
    EXPECT_EQ(m.text, "(a, (b, c), (), d)");
    EXPECT_EQ(m.nodes.size(), h.nodes.size());
    EXPECT_TRUE(m.problems.empty());

    // The extended form of (x, (y)): the root's hp leads to x, x's tp to the
    // list node whose hp leads to y.
    ENode y{0, {}, nullptr};
    y.atom = 'y';
    ENode sub{1, {}, nullptr};
    sub.hp = &y;
    ENode x{0, {}, &sub};
    x.atom = 'x';
    ENode root{1, {}, nullptr};
    root.hp = &x;
    const GListModel e = readGList(&root);
    EXPECT_TRUE(e.extended);
    EXPECT_EQ(e.text, "(x, (y))");
    EXPECT_EQ(readGList<GLNode>(nullptr).text, "()");
}

TEST(GListReader, SlipsAndSharingNamed) {
    HeadTail h;
    const char* s = "(a,b)";
    GLNode* L = h.parse(s);
    // A recursive list E = (a, E): its second element is itself, no slip.
    L->ptr.tp->ptr.hp = L;
    const GListModel rec = readGList(L);
    EXPECT_EQ(rec.text, "(a, #1)");
    EXPECT_TRUE(rec.problems.empty());
    // A tail back into its own chain: a list that never ends.
    L->ptr.tp->ptr.hp = &h.nodes[0];
    L->ptr.tp->ptr.tp = L;
    const GListModel loop = readGList(L);
    ASSERT_EQ(loop.problems.size(), 1u);
    EXPECT_EQ(loop.problems[0], "dsview: the tail of node #3 leads back to node #1 of its own chain: the list never ends");
    // A tag that is neither: red, its fields not followed.
    L->ptr.tp->ptr.tp = nullptr;
    setTag(*L->ptr.tp, 9);
    const GListModel bad = readGList(L);
    EXPECT_EQ(bad.problems, (Strings{"dsview: node #3 has tag 9, neither ATOM (0) nor LIST (1): its fields are not read"}));
    EXPECT_EQ(bad.nodes.size(), 3u);  // b, behind the bad node, is not reached
}

TEST_F(GListTest, HeadsBelowTailsRightAndReferencesMarked) {
    HeadTail h;
    const char* s = "(a,(b,c))";
    GLNode* L = h.parse(s);
    const GListModel m = readGList(L);
    Probe<GListView> view(m);
    const Rect root = view.NodeBox(0)->GetRect();
    const Rect head = view.NodeBox(1)->GetRect();  // a, below the root
    const Rect tail = view.NodeBox(2)->GetRect();  // the second list node, right of the root
    EXPECT_EQ(head.left, root.left);
    EXPECT_GT(head.top, root.bottom);
    EXPECT_EQ(tail.top, root.top);
    EXPECT_GT(tail.left, root.right);
    EXPECT_EQ(view.texts()[0], "(a, (b, c))");

    // A shared sublist: both lists' heads lead to one node, drawn once.
    L->ptr.tp->ptr.hp = L->ptr.hp;
    const GListModel shared = readGList(L);
    Probe<GListView> sv(shared);
    int marks = 0;
    for (const std::string& t : sv.texts()) marks += t == "#2";
    EXPECT_EQ(marks, 2);  // by the second link, and above node 2

    // A bad tag: red in its box.
    setTag(*L->ptr.tp, 5);
    const GListModel bad = readGList(L);
    Probe<GListView> bv(bad);
    EXPECT_EQ(bv.NodeBox(2)->TextColourOf(0), colour::kFault);
    EXPECT_EQ(bv.NodeBox(0)->TextColourOf(0), DsConfig::textClr);
}
