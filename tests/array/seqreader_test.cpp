// The readers of the sequential structures: which record is which, the
// cells in use and their labels, and every slip named in one line with the
// field or index it concerns marked wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <queue>
#include <stack>
#include <string>
#include <vector>

#include "dsview/show.h"

using namespace dsview;
using show_detail::Kind;

namespace {

// The capacity is a member of its own here, because a pointer carries no bound.
struct PtrList {
    int* elem;
    int length;
    int listsize;
};
// With no listsize, the capacity is the bound of data, 8, which the reader takes from the array's
// type.
struct FixedList {
    double data[8];
    int length;
};
// top points one past the last element: with three chars on the stack it is base + 3.
struct PtrStack {
    char* base;
    char* top;
    int stacksize;
};
// Here top is the index of the top element itself, so an empty stack has -1 and a full one 4.
struct IndexStack {
    int data[5];
    int top;
};
// Neither a bound nor a maxsize tells how many cells base has, hence a kind of its own,
// QueueWithoutCapacity.
struct PtrQueue {
    int* base;
    int front;
    int rear;
};
struct SizedQueue {
    long* base;
    int front, rear;
    int maxsize;
};
// The bound of data serves as capacity; the messages call it MAXQSIZE.
struct FixedQueue {
    int data[4];
    int front, rear;
};
struct HStr {
    char* ch;
    int length;
};
struct Node {
    int data;
    Node* next;
};
// Not any structure: a length alone.
struct Lengthy {
    int length;
};

// The labels of column c, "" for cells not read.
std::vector<std::string> labelsOf(const ArrayModel& m, std::size_t c = 0) {
    // Unread cells keep their place as "", so the lists compared below fix the number of cells as
    // well as their text.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < m.columns[c].labels.size(); ++i)
        out.push_back(m.columns[c].labels[i]);
    return out;
}
std::vector<std::string> wrongFields(const ArrayModel& m) {
    std::vector<std::string> out;
    for (const ArrayModel::Field& f : m.fields)
        if (f.wrong) out.push_back(f.name);
    return out;
}
// The pointers as "name@index", "!" after a wrong one.
std::vector<std::string> pointersOf(const ArrayModel& m) {
    // The index is written even when it lies outside the cells: a length of -2 gives "length@-2!".
    std::vector<std::string> out;
    for (const ArrayModel::Pointer& p : m.pointers)
        out.push_back(p.name + "@" + std::to_string(p.index) + (p.wrong ? "!" : ""));
    return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(SeqReaders, EachRecordIsRecognisedByItsMembers) {
    EXPECT_EQ(show_detail::kindOf<PtrList>(), Kind::SeqList);
    // A pointer to a record is classed like the record itself.
    EXPECT_EQ(show_detail::kindOf<FixedList*>(), Kind::SeqList);
    EXPECT_EQ(show_detail::kindOf<PtrStack>(), Kind::SeqStack);
    EXPECT_EQ(show_detail::kindOf<IndexStack>(), Kind::SeqStack);
    EXPECT_EQ(show_detail::kindOf<PtrQueue>(), Kind::QueueWithoutCapacity);
    EXPECT_EQ(show_detail::kindOf<SizedQueue>(), Kind::SeqQueue);
    EXPECT_EQ(show_detail::kindOf<FixedQueue>(), Kind::SeqQueue);
    EXPECT_EQ(show_detail::kindOf<HStr>(), Kind::HString);
    // The element type decides: unsigned char means a string with its length in cell 0, plain char
    // a text ended by NUL.
    EXPECT_EQ(show_detail::kindOf<unsigned char[10]>(), Kind::SString);
    EXPECT_EQ(show_detail::kindOf<char[10]>(), Kind::CharArray);
    EXPECT_EQ(show_detail::kindOf<const char*>(), Kind::CharArray);
    EXPECT_EQ(show_detail::kindOf<int[3]>(), Kind::PlainArray);
    EXPECT_EQ(show_detail::kindOf<Node*>(), Kind::List);
    EXPECT_EQ(show_detail::kindOf<std::vector<int>>(), Kind::Container);
    EXPECT_EQ(show_detail::kindOf<std::stack<int>>(), Kind::Container);
    EXPECT_EQ(show_detail::kindOf<std::string>(), Kind::Container);
    EXPECT_EQ(show_detail::kindOf<Lengthy>(), Kind::None);
    // Unlike const char*, whose text can end at a NUL, an int* says nothing about where its cells
    // stop.
    EXPECT_EQ(show_detail::kindOf<int*>(), Kind::None);
}

TEST(SeqReaders, CellsInUseAndTheRestUnread) {
    // The -1 values lie beyond the length; if the reader touched those cells, "-1" would turn up
    // among the labels.
    int cells[6] = {5, 6, 7, -1, -1, -1};
    const ArrayModel list = readSeqList(PtrList{cells, 3, 6});
    EXPECT_EQ(labelsOf(list), (Strings{"5", "6", "7", "", "", ""}));
    EXPECT_EQ(list.states[2], ArrayModel::State::Used);
    EXPECT_EQ(list.states[3], ArrayModel::State::Unused);
    EXPECT_EQ(list.cellAt(&cells[2]), 2);

    FixedList fixed{{0.5, 2.25}, 2};
    const ArrayModel f = readSeqList(fixed);
    // The size counts the capacity, not the two elements in use.
    EXPECT_EQ(f.size(), 8u);
    EXPECT_EQ(f.fields[0].name, "data[8]");
    EXPECT_EQ(labelsOf(f)[1], "2.25");

    // A queue in use from front round the end to rear.
    long q[5] = {10, 11, 0, 0, 14};
    // rear is one past the last element, so cells 4, 0 and 1 are in use: (2 - 4 + 5) % 5 = 3. The
    // zeros in cells 2 and 3 must stay unread.
    const ArrayModel sized = readSeqQueue(SizedQueue{q, 4, 2, 5});
    EXPECT_EQ(labelsOf(sized), (Strings{"10", "11", "", "", "14"}));
    EXPECT_EQ(sized.notes, (Strings{"length: (rear - front + maxsize) % maxsize = 3"}));
    EXPECT_EQ(pointersOf(sized), (Strings{"front@4", "rear@2"}));

    char s[8] = {'a', 'b', 'c'};
    PtrStack stack{s, s + 3, 8};
    const ArrayModel st = readSeqStack(stack);
    EXPECT_EQ(st.shape, ArrayModel::Shape::Column);
    EXPECT_EQ(labelsOf(st), (Strings{"a", "b", "c", "", "", "", "", ""}));
    EXPECT_EQ(pointersOf(st), (Strings{"base@0", "top@3"}));
    // One past the last cell is a legal top: s + 8 minus base equals stacksize, which is noted as
    // full.
    stack.top = s + 8;
    EXPECT_EQ(readSeqStack(stack).notes, (Strings{"full: top - base == stacksize"}));

    // An index of -1 is the normal empty state, so the pointer gets no "!" and no problem is
    // reported, in contrast to -3 in the slips below.
    const ArrayModel empty = readSeqStack(IndexStack{{}, -1});
    EXPECT_EQ(pointersOf(empty), (Strings{"top@-1"}));
    EXPECT_EQ(empty.notes, (Strings{"empty: top == -1"}));
    EXPECT_TRUE(empty.problems.empty());

    // Cell 0 is shown as the number 3, the length, and the next three as characters, the newline
    // escaped. The last two cells lie beyond the length and stay unread.
    unsigned char str[6] = {3, 'x', '\n', 'z'};
    EXPECT_EQ(labelsOf(readSString(str)), (Strings{"3", "x", "\\n", "z", "", ""}));
    // The NUL that ends the text is shown as a cell in use; the zeros after it are not read.
    char text[6] = "ab";
    EXPECT_EQ(labelsOf(readCharArray(text)), (Strings{"a", "b", "\\0", "", "", ""}));
}

TEST(SeqReaders, ContainersByTheirContents) {
    std::vector<int> v{1, 2, 3};
    // Makes the capacity larger than the size, so two empty cells follow the values. The checks on
    // the labels and on fields[1] count on a capacity of exactly 5.
    v.reserve(5);
    const ArrayModel vm = readContainer(v);
    EXPECT_EQ(labelsOf(vm), (Strings{"1", "2", "3", "", ""}));
    EXPECT_EQ(vm.fields[0].text, "3");
    EXPECT_EQ(vm.fields[1].text, "5");

    std::stack<std::string> st;
    st.push("ab");
    st.push("cd");
    const ArrayModel sm = readContainer(st);
    EXPECT_EQ(sm.shape, ArrayModel::Shape::Column);
    EXPECT_EQ(labelsOf(sm), (Strings{"ab", "cd"}));
    // For a container, top is the index of the last element, 1 of two, not one past it as in
    // PtrStack.
    EXPECT_EQ(pointersOf(sm), (Strings{"top@1"}));

    std::queue<int> q;
    for (int i : {7, 8, 9}) q.push(i);
    // Cells are counted from the present front, so after 7 is gone, 8 is cell 0; back is the last
    // element, not one past it.
    q.pop();
    const ArrayModel qm = readContainer(q);
    EXPECT_EQ(labelsOf(qm), (Strings{"8", "9"}));
    EXPECT_EQ(pointersOf(qm), (Strings{"front@0", "back@1"}));

    // This vector packs its bits and has no bool objects to point at, so it needs a check apart
    // from the other element types.
    std::vector<bool> bits{true, false};
    EXPECT_EQ(labelsOf(readContainer(bits)), (Strings{"true", "false"}));
    EXPECT_EQ(labelsOf(readContainer(std::deque<char>{'p', 'q'})), (Strings{"p", "q"}));
    EXPECT_EQ(labelsOf(readContainer(std::string("hi"))), (Strings{"h", "i"}));
}

TEST(SeqReaders, EverySlipNamedInOneLine) {
    int cells[4] = {1, 2, 3, 4};
    // Larger than the stacksize of 4, so that s + 6 still points into a real array; a pointer
    // formed outside it would be undefined.
    char s[8] = {};  // the stacks below hold 4 of them
    long q[5] = {};
    struct Case {
        const char* name;
        ArrayModel model;
        // Compared in full and in order: a queue with both indices wrong names front before rear,
        // and an extra line fails too.
        Strings problems;
        // Separate from the pointers because a slip can redden one without the other: a wrong
        // pointer top marks no field, a wrong index top marks both.
        Strings wrong;     // the fields in red
        Strings pointers;  // "!" after a red one
        // The cells kept in the model, which follow the capacity: a length of 7 with a listsize of
        // 4 gives 4, and a NULL elem gives 0.
        std::size_t cells;
    };
    // The length 9 claims cells 1 to 9, so its pointer stands one past them at 10, though only
    // three characters follow cell 0.
    unsigned char longString[4] = {9, 'a', 'b', 'c'};
    // The readers run while this table is built, before the loop. The last case asks for 1 << 30
    // cells and is cut to 1 << 21; its length of 0 keeps the reader from reading past the four
    // ints in cells.
    const std::vector<Case> cases = {
        {"length beyond listsize", readSeqList(PtrList{cells, 7, 4}),
         {"dsview: length is 7 but listsize is 4: the list runs past its cells; only those are read"},
         {"length"},
         {"length@7!"},
         4},
        {"length beyond a fixed array", readSeqList(FixedList{{}, 9}),
         {"dsview: length is 9 but data holds 8 cells: the list runs past its cells; only those are read"},
         {"length"},
         {"length@9!"},
         8},
        {"a negative length", readSeqList(PtrList{cells, -2, 4}),
         {"dsview: length is -2: a length is never negative"},
         {"length"},
         {"length@-2!"},
         4},
        {"elem NULL", readSeqList(PtrList{nullptr, 3, 4}), {"dsview: elem is NULL but length is 3"}, {"length"}, {}, 0},
        {"top beyond stacksize", readSeqStack(PtrStack{s, s + 6, 4}),
         {"dsview: top is 6 cells above base but stacksize is 4: the stack runs past its cells"},
         {},
         {"base@0", "top@6!"},
         4},
        {"top below base", readSeqStack(PtrStack{s + 2, s, 4}),
         {"dsview: top is 2 cells below base: a stack's top is never below its base"},
         {},
         {"base@0", "top@-2!"},
         4},
        {"base NULL", readSeqStack(PtrStack{nullptr, s, 4}),
         {"dsview: base is NULL: the stack has no cells (InitStack not called?)"},
         {},
         {},
         0},
        {"top index beyond the array", readSeqStack(IndexStack{{}, 5}),
         {"dsview: top is 5 but the stack has 5 cells, 0 to 4 (top is -1 when it is empty)"},
         {"top"},
         {"top@5!"},
         5},
        {"top index below -1", readSeqStack(IndexStack{{}, -3}),
         {"dsview: top is -3 but the stack has 5 cells, 0 to 4 (top is -1 when it is empty)"},
         {"top"},
         {"top@-3!"},
         5},
        {"front and rear outside", readSeqQueue(SizedQueue{q, 5, -1, 5}),
         {"dsview: front is 5 but the queue has 5 cells, 0 to 4 (maxsize 5)",
          "dsview: rear is -1 but the queue has 5 cells, 0 to 4 (maxsize 5)"},
         {"front", "rear"},
         {"front@5!", "rear@-1!"},
         5},
        {"rear outside a fixed array", readSeqQueue(FixedQueue{{}, 0, 4}),
         {"dsview: rear is 4 but the queue has 4 cells, 0 to 3 (MAXQSIZE 4)"},
         {"rear"},
         {"front@0", "rear@4!"},
         4},
        {"SString longer than its array", readSString(longString),
         {"dsview: S[0], the length, is 9 but the string holds 3 characters after it"},
         {"S[0] (length)"},
         {"length@10!"},
         4},
        {"HString with a NULL ch", readHString(HStr{nullptr, 3}), {"dsview: ch is NULL but length is 3"}, {"length"}, {}, 0},
        {"an unset capacity", readSeqList(PtrList{cells, 0, 1 << 30}),
         {"dsview: listsize is 1073741824: only the first 2097152 cells are shown"},
         {},
         {},
         1u << 21},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure, which would otherwise show only the line shared by
        // all cases.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.model.problems, c.problems);
        EXPECT_EQ(wrongFields(c.model), c.wrong);
        EXPECT_EQ(pointersOf(c.model), c.pointers);
        EXPECT_EQ(c.model.size(), c.cells);
    }
    // A braced list adds no NUL, unlike the "ab" literal above, so the read has to stop at the
    // array's bound.
    char noNul[3] = {'a', 'b', 'c'};
    EXPECT_EQ(readCharArray(noNul).problems, (Strings{"dsview: the char array holds no NUL: the text runs past its 3 cells"}));
}
