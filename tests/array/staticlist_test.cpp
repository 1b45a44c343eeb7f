// The static linked list: its list and free list walked by cur, each drawn
// as arrows between the table's lines in its colour, and every slip in its
// chains (a loop, a cur past the array, a free list that runs into the
// list) red where it points and named in one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array_support.h"
#include "dsview/array/staticlistreader.h"
#include "dsview/array/tableview.h"
#include "dsview/draw/dspolyarrow.h"
#include "dsview/view/colourroles.h"

using namespace dsview;
using namespace dsview::arraytest;

namespace {

struct Slot {
    char data;
    int cur;
};

// Eight slots: the list 1 -> 3 -> 2 -> 5 (head 1), the free list
// 0 -> 4 -> 6 -> 7.
std::vector<Slot> slots() {
    return {{' ', 4}, {' ', 3}, {'c', 5}, {'a', 2}, {' ', 6}, {'d', 0}, {' ', 7}, {' ', 0}};
}

std::vector<std::size_t> cellsOf(const ArrayModel& m, std::size_t chain) {
    return m.chains[chain].cells;
}

using StaticListTest = ArrayTest;

}  // namespace

TEST(StaticListReader, TheListFromItsHeadAndTheFreeListFromSlotZero) {
    const std::vector<Slot> s = slots();
    const ArrayModel m = readStaticList(s.data(), s.size(), 1);
    ASSERT_EQ(m.chains.size(), 2u);
    EXPECT_EQ(cellsOf(m, 0), (std::vector<std::size_t>{1, 3, 2, 5}));
    EXPECT_EQ(cellsOf(m, 1), (std::vector<std::size_t>{0, 4, 6, 7}));
    EXPECT_EQ(m.states[4], ArrayModel::State::Unused);
    EXPECT_EQ(m.states[2], ArrayModel::State::Used);
    EXPECT_TRUE(m.problems.empty());
    EXPECT_TRUE(m.notes.empty());

    // Without a head, the list starts from the last slot (whose cur leads to
    // the first element): here slot 7, which the free list then meets.
    std::vector<Slot> last = s;
    last[6].cur = 0;
    last[7].cur = 1;
    const ArrayModel fromLast = readStaticList(last.data(), last.size());
    EXPECT_EQ(cellsOf(fromLast, 0), (std::vector<std::size_t>{7, 1, 3, 2, 5}));
    EXPECT_EQ(cellsOf(fromLast, 1), (std::vector<std::size_t>{0, 4, 6}));
    EXPECT_TRUE(fromLast.problems.empty());

    // Slots on neither chain are listed.
    std::vector<Slot> lost = s;
    lost[4].cur = 0;
    EXPECT_EQ(readStaticList(lost.data(), lost.size(), 1).notes, (std::vector<std::string>{"on neither list: 6, 7"}));
}

TEST(StaticListReader, EverySlipInTheChainsNamedWithItsCur) {
    struct Case {
        const char* name;
        int slot;  // whose cur is changed
        int cur;
        long long head;
        std::string problem;
        std::size_t wrongSlot;
    };
    const std::vector<Case> cases = {
        {"a loop", 5, 3, 1, "dsview: the list loops: slot 5's cur leads back to slot 3; its walk stops at slot 5", 5},
        {"past the array", 2, 40, 1,
         "dsview: the list: slot 2's cur is 40, past the array (slots 0 to 7); its walk stops there", 2},
        {"a negative cur", 2, -1, 1,
         "dsview: the list: slot 2's cur is -1, past the array (slots 0 to 7); its walk stops there", 2},
        {"the free list into the list", 6, 2, 1,
         "dsview: the free list runs into the list: slot 6's cur leads to slot 2, which is on the list", 6},
        {"a head past the array", 0, 4, 12, "dsview: the list starts at slot 12, past the array (slots 0 to 7)", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Slot> s = slots();
        s[static_cast<std::size_t>(c.slot)].cur = c.cur;
        const ArrayModel m = readStaticList(s.data(), s.size(), c.head);
        EXPECT_EQ(m.problems, (std::vector<std::string>{c.problem}));
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(m.isWrong(i, 1), i == c.wrongSlot) << "slot " << i;
    }
}

TEST_F(StaticListTest, ChainsRunBetweenTheLinesInTheirColours) {
    const std::vector<Slot> s = slots();
    const ArrayModel m = readStaticList(s.data(), s.size(), 1);
    Probe<TableView> view(m);
    const DsCells& cells = *view.Cells();
    // One arrow a link: 3 of the list, 3 of the free list, each from a
    // line's cur field to the line its cur names.
    int list = 0, free = 0;
    for (const DsPolyArrow* a : view.all<DsPolyArrow>()) {
        const Point from = a->PointAt(0), to = a->PointAt(a->PointCount() - 1);
        std::size_t a0 = 99, a1 = 99;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const Rect f = cells.FieldRect(i, 1);
            if (from.x == f.right && from.y == f.top + (f.bottom - f.top) / 2) a0 = i;
            if (to.x == f.right && to.y == f.top + (f.bottom - f.top) / 2) a1 = i;
        }
        ASSERT_LT(a0, s.size());
        EXPECT_EQ(static_cast<int>(a1), s[a0].cur);
        if (a->GetLineClr() == DsConfig::lineClr) ++list;
        if (a->GetLineClr() == colour::kSecondLink) ++free;
    }
    EXPECT_EQ(list, 3);
    EXPECT_EQ(free, 3);
    view.drawAt(0, 0);
    EXPECT_EQ(colourIn(Rect{0, 0, getmaxx(), getmaxy()}, colour::kFault), 0);
    // The free slots show their cur, not their data.
    EXPECT_EQ(colourIn(inner(cells.FieldRect(4, 0)), DsConfig::textClr), 0);
    EXPECT_GT(colourIn(inner(cells.FieldRect(4, 1)), DsConfig::textClr), 0);
}

TEST_F(StaticListTest, SlipsAreRedWhereTheyPoint) {
    // A loop back: the link from slot 5 to slot 3 red, slot 5's cur red.
    std::vector<Slot> s = slots();
    s[5].cur = 3;
    const ArrayModel loop = readStaticList(s.data(), s.size(), 1);
    Probe<TableView> lv(loop);
    int red = 0;
    for (const DsPolyArrow* a : lv.all<DsPolyArrow>())
        if (a->GetLineClr() == colour::kFault) {
            ++red;
            const Rect target = lv.Cells()->FieldRect(3, 1);
            EXPECT_EQ(a->PointAt(a->PointCount() - 1).y, target.top + (target.bottom - target.top) / 2);
        }
    EXPECT_EQ(red, 1);
    lv.drawAt(0, 0);
    EXPECT_GT(colourIn(inner(lv.Cells()->FieldRect(5, 1)), colour::kFault), 0);

    // A cur past the array: a red stub from slot 2 with its value.
    s = slots();
    s[2].cur = 40;
    const ArrayModel past = readStaticList(s.data(), s.size(), 1);
    Probe<TableView> pv(past);
    ASSERT_EQ(pv.textsReading("cur = 40").size(), 1u);
    const DsText* t = pv.textsReading("cur = 40")[0];
    const Rect from = pv.Cells()->FieldRect(2, 1);
    EXPECT_GT(t->GetStartX(), from.right);
    pv.drawAt(0, 0);
    EXPECT_GT(colourIn(Rect{from.right + 1, from.top, getmaxx(), from.bottom}, colour::kFault), 20);
}
