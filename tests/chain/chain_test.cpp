// The linked structures a record holds: the chain read once along next,
// the record's pointers on their nodes, every slip (a rear that is not the
// last node, a count or curlen that does not fit, a chain that loops)
// named in one line and red where it points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/chain/chainreader.h"
#include "dsview/chain/chainview.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "support/test_support.h"
#include "support/view_probe.h"

using namespace dsview;
using testsupport::colourIn;
using testsupport::inner;

namespace {

// A small linked node as a learner writes it; chain() numbers the data 0, 10, 20, so a label shows
// which node it came from.
struct Node {
    int data;
    Node* next;
};
// front stands on a head node that holds no element, so front == rear is an empty queue with one
// node left, and a NULL front is a slip, not an empty queue.
struct Queue {
    Node* front;
    Node* rear;
};
// There is no head node here: top is the first element, and a NULL top with count 0 is simply an
// empty stack.
struct Stack {
    Node* top;
    int count;
};
struct Chunk {
    char ch[3];
    Chunk* next;
};
// curlen counts characters, not chunks; the places of the last chunk beyond it hold a fill
// character, '#' in these tests.
struct BlockString {
    Chunk* head;
    Chunk* tail;
    int curlen;
};

// n nodes 0, 10, 20, ... in a row.
std::vector<Node> chain(int n) {
    // The vector gets its full size before any address is taken, since growing it later would move
    // the nodes and leave the next pointers dangling.
    std::vector<Node> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = Node{i * 10, i + 1 < n ? &v[static_cast<std::size_t>(i) + 1] : nullptr};
    // The caller receives the same heap buffer by elision or move, so the links stay valid; a copy
    // of the vector would still link into the original's nodes.
    return v;
}

// Column c is not range-checked: a queue or stack is read from column 0, a block string from one
// column for each place in a chunk.
std::vector<std::string> labels(const ChainModel& m, std::size_t c = 0) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < m.columns[c].labels.size(); ++i)
        out.push_back(m.columns[c].labels[i]);
    return out;
}

template <typename View>
using Probe = testsupport::ViewProbe<View>;


class ChainTest : public ::testing::Test {
protected:
    // Puts the headless screen in place before a view is built, because the layout depends on
    // getmaxx(); the ChainReaders tests draw nothing and do without the fixture.
    void SetUp() override { testsupport::useHeadless(); }
    void TearDown() override { closegraph(); }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(ChainReaders, RecordsAndTheirChains) {
    EXPECT_TRUE(kIsLinkQueue<Queue>);
    EXPECT_TRUE(kIsLinkStack<Stack>);
    EXPECT_TRUE(kIsBlockString<BlockString>);
    EXPECT_FALSE(kIsLinkStack<Queue>);

    std::vector<Node> v = chain(4);
    const ChainModel q = readLinkQueue(Queue{&v[0], &v[3]});
    EXPECT_EQ(labels(q), (Strings{"0", "10", "20", "30"}));
    // Node indices in the model start at 0, so rear on v[3] is 3, while the problem texts below
    // count from 1 and would call it node 4.
    EXPECT_EQ(q.pointers[1].node, 3);
    EXPECT_TRUE(q.problems.empty());
    // v[3] has no next, so the chain is the head node alone and rear is on its last node.
    const ChainModel empty = readLinkQueue(Queue{&v[3], &v[3]});
    EXPECT_EQ(empty.notes, (Strings{"empty: front == rear"}));

    // Starting at v[1] leaves three nodes, which is what count says.
    const ChainModel s = readLinkStack(Stack{&v[1], 3});
    EXPECT_EQ(s.flow, ChainModel::Flow::Down);
    EXPECT_EQ(labels(s), (Strings{"10", "20", "30"}));
    EXPECT_TRUE(s.problems.empty());
    EXPECT_EQ(readLinkStack(Stack{nullptr, 0}).notes, (Strings{"empty: top == NULL"}));

    // Four characters in chunks of three: "abc" fills the first, 'd' starts the second, and the
    // two '#' lie past curlen.
    Chunk c[2] = {{{'a', 'b', 'c'}, &c[1]}, {{'d', '#', '#'}, nullptr}};
    const ChainModel b = readBlockString(BlockString{&c[0], &c[1], 4});
    // An assert, because labels() below would index a missing column.
    ASSERT_EQ(b.columns.size(), 3u);
    EXPECT_EQ(labels(b, 0), (Strings{"a", "d"}));
    EXPECT_EQ(labels(b, 1), (Strings{"b", "#"}));
    EXPECT_EQ(b.notes, (Strings{"fill character: #"}));
    EXPECT_TRUE(b.problems.empty());
}

TEST(ChainReaders, EverySlipNamedInOneLine) {
    std::vector<Node> v = chain(4);
    std::vector<Node> loop = chain(4);
    // The two cycles differ in where they return: loop goes back to node 2, ring to its first
    // node, and the reader words them differently.
    loop[3].next = &loop[1];
    std::vector<Node> ring = chain(3);
    ring[2].next = &ring[0];
    Node stray{5, nullptr};
    Chunk c[2] = {{{'a', 'b', 'c'}, &c[1]}, {{'d', '#', '#'}, nullptr}};
    struct Case {
        const char* name;
        ChainModel model;
        Strings problems;
        std::vector<std::string> wrong;  // pointers and fields in red
    };
    // Gathers the names marked wrong, pointers before fields; the list stays empty when the slip
    // belongs to no field of the record, as with a ring whose count fits.
    const auto wrongOf = [](const ChainModel& m) {
        std::vector<std::string> out;
        for (const auto& p : m.pointers)
            if (p.wrong) out.push_back(p.name);
        for (const auto& f : m.fields)
            if (f.wrong) out.push_back(f.name);
        return out;
    };
    // Two chunks of 3 hold at least 3 + 1 = 4 and at most 6 characters, so curlen 7 is a slip. In
    // the looping queue rear is on the last node walked but still wrong, since that node links on;
    // hence two problems from one loop.
    const std::vector<Case> cases = {
        {"rear not the last node", readLinkQueue(Queue{&v[0], &v[1]}),
         {"dsview: rear is node 2 of 4 but not the last: the chain from front goes on after it"},
         {"rear"}},
        {"rear off the chain", readLinkQueue(Queue{&v[0], &stray}),
         {"dsview: rear points to no node of the chain from front"},
         {"rear"}},
        {"rear NULL", readLinkQueue(Queue{&v[0], nullptr}), {"dsview: rear is NULL but the chain from front has 4 nodes"}, {"rear"}},
        {"front NULL", readLinkQueue(Queue{nullptr, nullptr}),
         {"dsview: front is NULL: the queue has no head node (InitQueue not called?)"},
         {}},
        {"a looping queue", readLinkQueue(Queue{&loop[0], &loop[3]}),
         {"dsview: the chain from front loops: node 4 links back to node 2; its walk stops after node 4",
          "dsview: rear is node 4 of 4 but not the last: the chain from front goes on after it"},
         {"rear"}},
        {"a stack whose count is off", readLinkStack(Stack{&v[0], 6}),
         {"dsview: count is 6 but the chain from top has 4 nodes"},
         {"count"}},
        {"a stack that runs back to its top", readLinkStack(Stack{&ring[0], 3}),
         {"dsview: the chain from top runs back to its first node: node 3 links to node 1; its walk stops after node 3"},
         {}},
        {"curlen beyond the chunks", readBlockString(BlockString{&c[0], &c[1], 7}),
         {"dsview: curlen is 7 but 2 chunks of 3 hold 4 to 6 characters"},
         {"curlen"}},
        {"tail not the last chunk", readBlockString(BlockString{&c[0], &c[0], 4}),
         {"dsview: tail is node 1 of 2 but not the last: the chain from head goes on after it"},
         {"tail"}},
    };
    for (const Case& c2 : cases) {
        SCOPED_TRACE(c2.name);
        EXPECT_EQ(c2.model.problems, c2.problems);
        EXPECT_EQ(wrongOf(c2.model), c2.wrong);
    }
}

TEST_F(ChainTest, ARowOfNodesWithTheRecordsPointersOnThem) {
    // Twelve nodes are too many for one row, which forces the wrap, and rear on v[11] keeps the
    // model free of slips.
    std::vector<Node> v = chain(12);
    const ChainModel m = readLinkQueue(Queue{&v[0], &v[11]});
    Probe<ChainView> view(m);
    // Wrapped at the right edge: a later box starts a row below the first.
    const Rect first = view.Box(0)->GetRect();
    const Rect last = view.Box(11)->GetRect();
    EXPECT_GT(last.top, first.bottom);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_LE(view.Box(i)->GetRect().right, getmaxx() - WinView::rightMargin);
    // front onto node 0, rear onto node 11, from above, in the line colour.
    std::vector<std::string> names;
    // A name other than front is checked against box 11; the comparison of names after the loop
    // then makes sure the marks were exactly front and rear. An arrow must end on the top edge,
    // between the box's sides.
    for (const DsPointerMark* p : view.all<DsPointerMark>()) {
        const Rect r = view.Box(p->GetNames()[0] == "front" ? 0 : 11)->GetRect();
        EXPECT_EQ(p->GetArrow().GetEndY(), r.top);
        EXPECT_GE(p->GetArrow().GetEndX(), r.left);
        EXPECT_LE(p->GetArrow().GetEndX(), r.right);
        names.push_back(p->GetNames()[0]);
    }
    EXPECT_EQ(names, (Strings{"front", "rear"}));
    // colourIn counts pixels, so the view has to be drawn first.
    view.drawAt(0, 0);
    // The chain's end: the red ^ in the last next field, and no other red.
    const DsFieldBox& end = *view.Box(11);
    // The rectangle is one pixel smaller on each side to keep the field's border out of the count.
    EXPECT_GT(colourIn(Rect{end.FieldLeft(1) + 1, last.top + 1, end.FieldRight(1) - 1, last.bottom - 1}, colour::kFault), 0);
    EXPECT_EQ(colourIn(Rect{0, 0, getmaxx(), last.top - 1}, colour::kFault), 0);
}

TEST_F(ChainTest, AWrongPointerIsRedOnTheNodeItPointsTo) {
    std::vector<Node> v = chain(5);
    // rear is on node 3 of 5, a slip that leaves the chain itself intact.
    const ChainModel m = readLinkQueue(Queue{&v[0], &v[2]});
    Probe<ChainView> view(m);
    view.drawAt(0, 0);
    const Rect r = view.Box(2)->GetRect();
    // The mark stands in the 40 pixels above its box; the same band over box 0 holds the correct
    // front and must have no red.
    EXPECT_GT(colourIn(Rect{r.left, r.top - 40, r.right, r.top - 1}, colour::kFault), 10);
    const Rect ok = view.Box(0)->GetRect();
    EXPECT_EQ(colourIn(Rect{ok.left, ok.top - 40, ok.right, ok.top - 1}, colour::kFault), 0);
}

TEST_F(ChainTest, AStackGoesDownFromTopWithTheLoopMark) {
    std::vector<Node> v = chain(4);
    // Node 4 links back to node 2, while count 4 still agrees with the nodes walked.
    v[3].next = &v[1];
    const ChainModel m = readLinkStack(Stack{&v[0], 4});
    Probe<ChainView> view(m);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(view.Box(i)->GetRect().left, view.Box(0)->GetRect().left);
        EXPECT_GT(view.Box(i)->GetRect().top, view.Box(i - 1)->GetRect().bottom);
    }
    int marks = 0;
    for (const DsText* t : view.all<DsText>())
        marks += std::string(t->GetText()) == "#2";
    // The mark carries the number of the node the loop returns to, counted from 1, and has to
    // appear twice; where the two texts stand is not checked.
    EXPECT_EQ(marks, 2);
}
