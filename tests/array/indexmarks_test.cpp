// The marks of an array's cells: by index and by an element's address,
// names stacking on a cell, what names no cell listed and said, and index
// marks left out, and said, by the calls that show no array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/view/indexmarks.h"

using namespace dsview;

namespace {

using Strings = std::vector<std::string>;

}  // namespace

TEST(IndexMarks, ByIndexAndByAddress) {
    const int cells[5] = {};
    // Maps an address to a cell, -1 when no element starts there; marks set by address are placed
    // through it, index marks by their number.
    const auto cellAt = [&](const void* p) -> long long {
        for (int i = 0; i < 5; ++i)
            if (p == &cells[i]) return i;
        return -1;
    };
    Marks marks;
    marks.setIndexPointer("i", 3);
    marks.setPointer("p", &cells[3]);
    marks.setIndexPointer("j", 0);
    // A name has one place: if the first call still counted, cell 3 would hold i and p, and
    // mostNames() would be 2.
    marks.setIndexPointer("i", 1);  // moves i
    marks.setIndexHighlight(4, 14);
    marks.setHighlight(&cells[0], 10);
    std::vector<std::string> problems;
    const IndexMarks m(marks, 5, cellAt, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(m.legend().empty());
    // Six calls leave marks on cells 0, 1, 3 and 4: j and the highlight by address share cell 0,
    // and i has left cell 3.
    ASSERT_EQ(m.entries().size(), 4u);
    EXPECT_EQ(m.find(0)->names, (Strings{"j"}));
    EXPECT_EQ(m.find(0)->colour, 10);
    EXPECT_EQ(m.find(1)->names, (Strings{"i"}));
    EXPECT_EQ(m.find(3)->names, (Strings{"p"}));
    EXPECT_EQ(m.find(4)->colour, 14);
    EXPECT_TRUE(m.find(4)->names.empty());
    // An unmarked cell has no entry, so the result of find() needs a null check before use.
    EXPECT_EQ(m.find(2), nullptr);
    EXPECT_EQ(m.mostNames(), 1);
}

TEST(IndexMarks, WhatNamesNoCellIsListedAndSaid) {
    const int other = 0;
    Marks marks;
    marks.setIndexPointer("i", 5);
    marks.setIndexPointer("k", -1);
    marks.setPointer("p", nullptr);
    marks.setPointer("q", &other);
    marks.setIndexHighlight(9, 14);
    marks.setHighlight(&other, 14);
    marks.setVertexPointer("v", 0);
    std::vector<std::string> problems;
    const IndexMarks m(marks, 5, [](const void*) { return -1LL; }, problems);
    EXPECT_TRUE(m.empty());
    // Pointers set by address come before index pointers, whatever the order of the calls.
    // Highlights have no name to list.
    EXPECT_EQ(m.legend(), (Strings{"p = NULL", "q -> (not in this structure)", "i = 5 (no such cell)",
                                   "k = -1 (no such cell)"}));
    // Seven marks give five lines, since p and q are told in the legend alone.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "dsview: pointVertex(\"v\", 0): this display call shows no graph; they are left out");
    EXPECT_EQ(problems[1], "dsview: pointIndex(\"i\", 5): the array has no cell 5 (its cells are 0 to 4)");
    EXPECT_EQ(problems[2], "dsview: pointIndex(\"k\", -1): the array has no cell -1 (its cells are 0 to 4)");
    // The address changes from run to run, so only the start of the line is compared.
    EXPECT_EQ(problems[3].rfind("dsview: highlight(0x", 0), 0u);
    EXPECT_EQ(problems[4], "dsview: highlightIndex(9): the array has no cell 9 (its cells are 0 to 4)");
}

TEST(IndexMarks, CallsWithoutAnArraySayTheyLeaveThemOut) {
    Marks marks;
    marks.setIndexPointer("i", 2);
    marks.setIndexHighlight(3, 14);
    std::vector<std::string> problems;
    const NodeMarks list(marks, {}, problems);
    // The first index mark is quoted and the others counted, so two marks make one line.
    EXPECT_EQ(problems,
              (Strings{"dsview: pointIndex(\"i\", 2) and 1 more index marks: this display call shows no array; "
                       "they are left out"}));
    problems.clear();
    const VertexMarks graph(marks, 3, true, [](int, int) { return false; }, problems);
    EXPECT_EQ(problems.size(), 1u);
    Marks none;
    problems.clear();
    const NodeMarks quiet(none, {}, problems);
    EXPECT_TRUE(problems.empty());
}
