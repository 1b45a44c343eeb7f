// The marks a program sets for its next display call: collected by the
// calls of <dsview/show.h>, handed over once, and resolved against what a
// view shows (node addresses, a vertex range and arcs), with what they name
// outside it in the legend or in lines for standard error.
#include "dsview/view/colourroles.h"
#include "dsview/view/marks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dsview/show.h"

using namespace dsview;

namespace {

// The pending marks are state shared by the free functions, so they are cleared on both sides of a
// test: nothing set earlier gets in, and nothing left behind reaches the next one.
class PendingMarks : public ::testing::Test {
protected:
    void SetUp() override { clearMarks(); }
    void TearDown() override { clearMarks(); }
};

TEST_F(PendingMarks, AreHandedOverOnceAndANameOrNodeSetAgainMoves) {
    // Only the addresses matter; the marks identify a node by its pointer.
    int a = 0, b = 0;
    caption("step 1");
    point("p", &a);
    point("q", &a);
    point("p", &b);  // p moves on; q stays
    highlight(&a, 3);
    highlight(&a, 9);
    pointVertex("v", 2);
    highlightVertex(2);
    highlightArc(0, 1);
    // Taking the marks also empties the pending set, which the last check of this test relies on.
    Marks taken = takePendingMarks();
    EXPECT_EQ(taken.caption, "step 1");
    ASSERT_EQ(taken.pointers.size(), 2u);
    // A pointer is keyed by its name and a highlight by its node. Setting "p" again replaces its
    // node but keeps its place ahead of "q", and the second highlight of the same node replaces
    // colour 3 with 9 instead of adding an entry.
    EXPECT_EQ(taken.pointers[0].name, "p");
    EXPECT_EQ(taken.pointers[0].node, &b);
    EXPECT_EQ(taken.pointers[1].name, "q");
    ASSERT_EQ(taken.highlights.size(), 1u);
    EXPECT_EQ(taken.highlights[0].colour, 9);
    ASSERT_EQ(taken.vertexHighlights.size(), 1u);
    // The defaults: not red, which means a fault.
    EXPECT_EQ(taken.vertexHighlights[0].colour, colour::kHighlightFill) << "the default colour";
    EXPECT_EQ(taken.arcHighlights[0].colour, colour::kHighlightLine);
    EXPECT_NE(colour::kHighlightFill, colour::kFault);
    EXPECT_NE(colour::kHighlightLine, colour::kFault);
    EXPECT_TRUE(takePendingMarks().empty()) << "the next call starts without marks";
}

TEST_F(PendingMarks, ClearMarksDropsThem) {
    int a = 0;
    caption("x");
    point("p", &a);
    clearMarks();
    EXPECT_TRUE(takePendingMarks().empty());
}

// A mark is resolved to the node's index in the vector, and find() takes that index. Pointers that
// match no node are not errors: they go to the legend in the order set, a null one worded
// differently from a foreign address.
TEST(NodeMarks, FindsEachNodeAndListsWhatPointsNowhere) {
    int n0 = 0, n1 = 0, n2 = 0, stranger = 0;
    const std::vector<const void*> nodes{&n0, &n1, &n2};
    Marks m;
    m.setPointer("p", &n2);
    m.setPointer("nil", nullptr);
    m.setPointer("q", &n2);
    m.setPointer("far", &stranger);
    m.setPointer("r", &n0);
    m.setHighlight(&n1, 14);
    std::vector<std::string> problems;
    const NodeMarks marks(m, nodes, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(marks.legend(), (std::vector<std::string>{"nil = NULL", "far -> (not in this structure)"}));
    ASSERT_NE(marks.find(2), nullptr);
    EXPECT_EQ(marks.find(2)->names, (std::vector<std::string>{"p", "q"})) << "stacked in the order set";
    // -1 stands for no highlight, so a node that is only pointed at can be told from a coloured
    // one. Node 1 is the reverse: a colour and no names.
    EXPECT_EQ(marks.find(2)->colour, -1);
    EXPECT_EQ(marks.find(1)->colour, 14);
    EXPECT_TRUE(marks.find(1)->names.empty());
    EXPECT_EQ(marks.find(0)->names, (std::vector<std::string>{"r"}));
    EXPECT_EQ(marks.mostNames(), 2);
    // The vector has indices 0 to 2, so 3 yields null rather than an entry without marks.
    EXPECT_EQ(marks.find(3), nullptr);
}

// Unlike a pointer, a highlight without a node has no name to list in a legend, so it becomes a
// problem line. Four marks give three lines: the vertex pointer and the arc share one, which names
// the first and counts the other, and each highlight gets its own. The shared line comes first
// although its marks were set last.
TEST(NodeMarks, HighlightsOfNoNodeShownAndVertexMarksAreProblems) {
    int n0 = 0, stranger = 0;
    Marks m;
    m.setHighlight(&stranger, 12);
    m.setHighlight(nullptr, 12);
    m.setVertexPointer("v", 1);
    m.setArcHighlight(0, 1, 4);
    std::vector<std::string> problems;
    const NodeMarks marks(m, {&n0}, problems);
    EXPECT_TRUE(marks.empty());
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(
        problems[0].find("pointVertex(\"v\", 1) and 1 more vertex marks: this display call shows no graph"),
        std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("that node is not in this structure"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("highlight(NULL)"), std::string::npos) << problems[2];
    // rfind with position 0 can match only at the start, so this tests the prefix.
    for (const std::string& line : problems)
        EXPECT_EQ(line.rfind("dsview: ", 0), 0u) << line;
}

// A graph of four vertices with the arcs 0 -> 1 and 2 -> 3.
struct FourVertices {
    // The pairs are ordered: {0, 1} is found and {1, 0} is not. Trying the other order for an
    // undirected graph is therefore left to VertexMarks.
    std::set<std::pair<int, int>> arcs{{0, 1}, {2, 3}};
    // The returned function holds a pointer to this object, so the object must outlive it; the
    // tests keep theirs in a local declared before the marks.
    std::function<bool(int, int)> hasArc() const {
        return [this](int f, int t) { return arcs.count({f, t}) > 0; };
    }
};

TEST(VertexMarks, ArcsByEitherOrderOnlyWhenUndirected) {
    FourVertices g;
    Marks m;
    m.setArcHighlight(1, 0, 10);  // the edge 0 - 1 given backwards
    m.setArcHighlight(2, 3, 11);
    std::vector<std::string> problems;
    const VertexMarks undirected(m, 4, false, g.hasArc(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(undirected.arcColour(0, 1), 10);
    EXPECT_EQ(undirected.arcColour(1, 0), 10);
    EXPECT_EQ(undirected.arcColour(3, 2), 11);

    // The same marks read as directed: 1 -> 0 is missing, so it colours neither direction and adds
    // a line, while 2 -> 3 keeps its colour. The problem list is reused, and as it was empty after
    // the undirected reading, its single line belongs to this one.
    const VertexMarks directed(m, 4, true, g.hasArc(), problems);
    EXPECT_EQ(directed.arcColour(1, 0), -1);
    EXPECT_EQ(directed.arcColour(0, 1), -1) << "1 -> 0 is not the arc 0 -> 1";
    EXPECT_EQ(directed.arcColour(2, 3), 11);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "dsview: highlightArc(1, 0): the graph has no arc 1 -> 0");
}

TEST(VertexMarks, WhatTheGraphLacksIsSaidAndLeftOut) {
    FourVertices g;
    struct Case {
        const char* what;
        void (*set)(Marks&);
        const char* line;
    };
    // The graph is taken as undirected here, hence "no edge 1 - 2" where a directed one would say
    // "no arc 1 -> 2". With four vertices, 4 and -1 are the nearest numbers outside the range on
    // either side. The node highlight uses the address of the Marks object merely as some non-null
    // pointer.
    const Case cases[] = {
        {"a pointer past the last vertex", [](Marks& m) { m.setVertexPointer("p", 4); },
         "dsview: pointVertex(\"p\", 4): the graph has no vertex 4 (its vertices are 0 to 3)"},
        {"a highlight before the first", [](Marks& m) { m.setVertexHighlight(-1, 12); },
         "dsview: highlightVertex(-1): the graph has no vertex -1 (its vertices are 0 to 3)"},
        {"an arc to a vertex out of range", [](Marks& m) { m.setArcHighlight(0, 7, 12); },
         "dsview: highlightArc(0, 7): the graph has no vertex 7 (its vertices are 0 to 3)"},
        {"an edge the graph lacks", [](Marks& m) { m.setArcHighlight(1, 2, 12); },
         "dsview: highlightArc(1, 2): the graph has no edge 1 - 2"},
        {"a node highlight", [](Marks& m) { m.setHighlight(&m, 12); },
         "dsview: highlight(...) marks list and tree nodes; this display call shows a graph (highlightVertex "
         "and "
         "highlightArc mark its vertices and arcs)"},
    };
    for (const Case& c : cases) {
        Marks m;
        c.set(m);
        std::vector<std::string> problems;
        const VertexMarks marks(m, 4, false, g.hasArc(), problems);
        EXPECT_TRUE(marks.empty()) << c.what;
        // Comparing the whole list also proves that a bad mark is said exactly once.
        EXPECT_EQ(problems, std::vector<std::string>{c.line}) << c.what;
    }
}

TEST(VertexMarks, PointersStackAndThoseOutOfRangeOrOntoNodesGoInTheLegend) {
    FourVertices g;
    int node = 0;
    Marks m;
    m.setVertexPointer("u", 3);
    m.setVertexPointer("v", 3);
    m.setVertexPointer("w", 9);
    m.setPointer("p", &node);
    m.setPointer("q", nullptr);
    m.setVertexHighlight(0, 14);
    std::vector<std::string> problems;
    const VertexMarks marks(m, 4, true, g.hasArc(), problems);
    ASSERT_NE(marks.names(3), nullptr);
    EXPECT_EQ(*marks.names(3), (std::vector<std::string>{"u", "v"}));
    // Names and colours are looked up separately: vertex 0 is highlighted but has no names, vertex
    // 3 has two names but no colour.
    EXPECT_EQ(marks.names(0), nullptr);
    EXPECT_EQ(marks.mostNames(), 2);
    EXPECT_EQ(marks.vertexColour(0), 14);
    EXPECT_EQ(marks.vertexColour(3), -1);
    // Node pointers come before vertex pointers here, although "w" was set earlier than "p" and
    // "q".
    EXPECT_EQ(marks.legend(), (std::vector<std::string>{"p -> (not in this structure)", "q = NULL",
                                                        "w = 9 (no such vertex)"}));
    // Only "w" counts as a problem; the two node pointers appear in the legend alone.
    EXPECT_EQ(problems.size(), 1u) << "the vertex out of range is said too";
}

TEST(OneLine, ControlCharactersBecomeSpaces) {
    // The literal is split because a hex escape takes in all the hex digits that follow it:
    // unsplit, the "d" would become part of the escape.
    EXPECT_EQ(oneLine("a\nb\tc\x7f"
                      "d"),
              "a b c d");
    EXPECT_EQ(oneLine("caf\xc3\xa9"), "caf\xc3\xa9") << "other bytes stay";
}

}  // namespace
