// Scenes as a learner sees them: several structures in one picture, each in
// a band of its own on its root's name, stacked in the order given; a node
// that two roots reach drawn once with both arrows into it; a node that a
// pointer mark names and no root reaches drawn as a piece beside them; bad
// roots drawn and named; the keys acting on the whole scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <vector>

#include "scene_support.h"

using namespace dsview;
using namespace dsview::scenetest;

namespace {

// Marks set by calls such as point outlive the call that sets them, so they are cleared on both
// sides of a test: before, against what another test left, and after, for the next one. Each test
// gets a fixture of its own, and so a fresh pool whose nodes live until the test ends.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { clearMarks(); }
    void TearDown() override { clearMarks(); }
    Pool pool;
};

// Screen y grows downwards, so the lowest label is the one with the greatest y. Shot::label also
// fails the test when a text is not drawn exactly once, so each comparison made with this checks
// that too.
int lowestY(const Shot& s, const std::vector<std::string>& labels) {
    int y = INT_MIN;
    for (const auto& l : labels)
        y = std::max(y, s.label(l).y);
    return y;
}
// The counterpart of lowestY: when the lowest label of one structure has a smaller y than the
// highest of the next, no labels of the two are mixed in height.
int highestY(const Shot& s, const std::vector<std::string>& labels) {
    int y = INT_MAX;
    for (const auto& l : labels)
        y = std::min(y, s.label(l).y);
    return y;
}

// Whether the picture has ink of colour within near pixels of every fifth
// of the way from a to b (the ends left out): a line or arrow drawn between
// them.
bool inkAlong(const Picture& p, Point a, Point b, int colour, int near = 1) {
    // With a.x 100 and b.x 200 the samples stand at 120, 140, 160 and 180. One sample without ink
    // is enough to answer false, so a gap in the line counts as no line.
    for (int k = 1; k <= 4; ++k) {
        // Multiplying before dividing matters: k / 5 alone would be 0 for every k here, and all
        // samples would fall on a.
        const int x = a.x + (b.x - a.x) * k / 5, y = a.y + (b.y - a.y) * k / 5;
        if (p.count(colour, Rect{x - near, y - near, x + near, y + near}) == 0) return false;
    }
    return true;
}

Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Four vertices and four undirected edges. The arrays are passed on by pointer, so those of the
// caller have to outlive the graph.
MGraph square(int* vexs, int** rows) {
    return MGraph{vexs, rows, 4, 4, UDG};
}

TEST_F(SceneTest, TwoStructuresOfDifferentKindsStackInTheOrderGiven) {
    LNode* La = pool.list({1, 3, 5});
    BiTNode* T = pool.tree('A', pool.tree('B'), pool.tree('C'));
    // shoot gives one shot for each step, and there is a single step here, so [0] is the whole
    // result.
    const Shot s = shoot({[&] { dsview::show({{"La", La}, {"T", T}}); }})[0];

    for (const char* text : {"La", "T"}) {
        ASSERT_EQ(s.textsAt(text).size(), 1u) << text;
        // The count is a threshold and not a match of letter shapes: a few pixels of the right
        // colour at the text's place will do.
        EXPECT_GT(s.picture.count(kBlue, Rect{s.label(text).x, s.label(text).y, s.label(text).x + 15,
                                              s.label(text).y + 7}),
                  5)
            << "the name " << text << " in blue";
    }
    // Every node once, the tree wholly below the list.
    EXPECT_LT(lowestY(s, {"1", "3", "5"}), highestY(s, {"A", "B", "C"}));
    for (const char* label : {"1", "3", "5", "A", "B", "C"}) {
        const Point p = s.label(label);
        EXPECT_GT(s.picture.count(kGreen, Rect{p.x, p.y, p.x + 7, p.y + 7}), 3) << label;
    }
    // The tree's name on its pointer box left of the root, an arrow into the root's side.
    const auto view = layOut({{"La", La}, {"T", T}});
    // The boxes come from a second layout of the same roots, made without looking at the picture.
    // Holding one against the other works because equal roots are laid out equally.
    ASSERT_EQ(view->Bands().size(), 2u);
    EXPECT_LT(view->Bands()[0].bottom, view->Bands()[1].top);
    const Rect root = view->Bands()[1].boxes[0];
    const Point name = s.label("T");
    EXPECT_LT(name.x + 8, root.left);
    // The name's y is its top, so 4 more is about its middle; 2 pixels of slack allow for rounding
    // in the root's centre.
    EXPECT_NEAR(name.y + 4, centre(root).y, 2);
    // The line starts 12 pixels right of the name's left edge, past the letter itself, so the
    // name's own blue ink cannot pass for the arrow.
    EXPECT_TRUE(inkAlong(s.picture, Point{name.x + 12, centre(root).y}, Point{root.left, centre(root).y}, kBlue));
}

TEST_F(SceneTest, ThreeStructuresListTreeAndGraph) {
    LNode* La = pool.list({7, 8});
    BiTNode* T = pool.tree('X', nullptr, pool.tree('Y'));
    int vexs[4] = {10, 20, 30, 40};
    // Each edge stands in the matrix twice, once from either end: the eight ones are the edges
    // 10-20, 20-30, 30-40 and 40-10.
    int r0[4] = {0, 1, 0, 1}, r1[4] = {1, 0, 1, 0}, r2[4] = {0, 1, 0, 1}, r3[4] = {1, 0, 1, 0};
    int* rows[4] = {r0, r1, r2, r3};
    const MGraph G = square(vexs, rows);
    const Shot s = shoot({[&] { dsview::show({{"La", La}, {"T", T}, {"G", G}}); }})[0];

    EXPECT_LT(lowestY(s, {"7", "8"}), highestY(s, {"X", "Y"}));
    EXPECT_LT(lowestY(s, {"X", "Y"}), highestY(s, {"10", "20", "30", "40"}));
    ASSERT_EQ(s.textsAt("G").size(), 1u);
    EXPECT_LT(s.label("G").y, highestY(s, {"10", "20", "30", "40"})) << "the graph's name above it";
    // The graph's edges: 10-20 and 10-40 drawn between their boxes.
    const auto view = layOut({{"La", La}, {"T", T}, {"G", &G}});
    const auto& g = view->Bands()[2].boxes;
    ASSERT_EQ(g.size(), 4u);
    // The picture holds the first screen only, so a graph reaching below it would make the ink
    // checks fail for the wrong reason.
    ASSERT_LT(g[2].bottom, 460) << "the graph on the first screen";
    // (Edges end on the boxes' edges, within a few pixels of the line
    // between their centres.)
    EXPECT_TRUE(inkAlong(s.picture, centre(g[0]), centre(g[1]), kBlue, 10));
    EXPECT_TRUE(inkAlong(s.picture, centre(g[0]), centre(g[3]), kBlue, 10));
    // The wide margin of 10 makes this the harder direction: the answer is false only if at least
    // one of the four squares between 10 and 30 has no blue at all.
    EXPECT_FALSE(inkAlong(s.picture, centre(g[0]), centre(g[2]), kBlue, 10)) << "no edge 10-30";
}

TEST_F(SceneTest, ANodeTwoListsReachIsDrawnOnceWithBothArrowsIntoIt) {
    LNode* La = pool.list({1, 3, 5, 7});
    LNode* Lb = pool.list({2, 4});
    // 4 now links to 5, so Lb runs into the middle of La, and 5 has two arrows coming in: from 3
    // and from 4.
    nth(Lb, 1)->next = nth(La, 2);
    const Shot s = shoot({[&] { dsview::show({{"La", La}, {"Lb", Lb}}); }})[0];
    for (const char* label : {"1", "3", "5", "7", "2", "4"})
        EXPECT_EQ(s.textsAt(label).size(), 1u) << label;

    const auto view = layOut({{"La", La}, {"Lb", Lb}});
    ASSERT_EQ(view->Bands()[0].boxes.size(), 4u);
    ASSERT_EQ(view->Bands()[1].boxes.size(), 2u) << "Lb stops where it runs into La";
    const Rect five = view->Bands()[0].boxes[2];
    const Rect four = view->Bands()[1].boxes[1];
    // The arrow is looked for from 4 up to the bottom edge of 5, which makes sense only when Lb's
    // box lies wholly below La's.
    ASSERT_GT(four.top, five.bottom);
    // From the middle of 4's pointer field up to the bottom of 5's box.
    const int h = four.bottom - four.top;
    // The pointer field is taken to be as wide as the box is high, so its middle is half a height
    // in from the right edge.
    const Point from{four.right - h / 2, four.top + h / 2};
    // The tip is the point of 5's bottom edge nearest to the start, kept 3 pixels off the corners.
    // With a box from 200 to 240 and a start at x 150, the tip is at 203; a start at 220 goes
    // straight up.
    const Point tip{std::clamp(from.x, five.left + 3, five.right - 3), five.bottom};
    EXPECT_TRUE(inkAlong(s.picture, from, tip, kBlue));
    // And La's own arrow into 5 from 3 stays.
    const Rect three = view->Bands()[0].boxes[1];
    // One row of pixels at the boxes' middle height, with 2 pixels left out at both ends to keep
    // the frames of the boxes from being counted.
    EXPECT_GE(s.picture.count(kBlue, Rect{three.right + 2, centre(five).y, five.left - 2, centre(five).y}), 8);
}

TEST_F(SceneTest, ASubtreeTwoTreesShareIsDrawnOnce) {
    BiTNode* C = pool.tree('C', pool.tree('D'), pool.tree('E'));
    BiTNode* T1 = pool.tree('A', pool.tree('B'), C);
    // X takes T1's node C itself as its left child, not a copy, so D and E are shared with it.
    BiTNode* T2 = pool.tree('X', C, pool.tree('Y'));
    const Shot s = shoot({[&] { dsview::show({{"T1", T1}, {"T2", T2}}); }})[0];
    for (const char* label : {"A", "B", "C", "D", "E", "X", "Y"})
        EXPECT_EQ(s.textsAt(label).size(), 1u) << label;
    const auto view = layOut({{"T1", T1}, {"T2", T2}});
    ASSERT_EQ(view->Bands()[1].boxes.size(), 2u) << "X and Y: C's subtree is T1's";
    // X's left link goes up into C's box in T1's band.
    const Rect x = view->Bands()[1].boxes[0];
    // Box 2 of T1 is C: A, B, C come first both in preorder and level by level.
    const Rect c = view->Bands()[0].boxes[2];
    // The left link leaves from a quarter of the way along X's bottom edge.
    const Point from{x.left + (x.right - x.left) / 4, x.bottom};
    const Point tip{std::clamp(from.x, c.left + 3, c.right - 3), c.bottom};
    EXPECT_TRUE(inkAlong(s.picture, from, tip, kBlue));
}

TEST_F(SceneTest, APointerOntoANodeNoRootReachesDrawsThatNodeBeside) {
    LNode* La = pool.list({1, 3, 5});
    LNode* Lb = pool.list({8});
    LNode* s = pool.node(99, nth(La, 1));  // made, pointing into La, not linked yet
    // An int, not a node of any kind. The cast to const void* below also drops its type, so
    // nothing says how it could be read as one.
    static int stranger;
    const Shot shot = shoot({[&] {
        // The three pointers are the three cases: p onto a node a root reaches, s onto a node only
        // it reaches, and q onto something that is no node.
        point("p", nth(La, 1));
        point("s", s);
        point("q", static_cast<const void*>(&stranger));
        dsview::show({{"La", La}, {"Lb", Lb}});
    }})[0];
    EXPECT_EQ(shot.textsAt("99").size(), 1u);
    EXPECT_EQ(shot.textsAt("3").size(), 1u) << "p's node is La's";
    EXPECT_EQ(shot.textsAt("q -> (not in this structure)").size(), 1u)
        << "an untyped pointer to no node stays in the legend";
    // Every drawn text is searched for the fragment, not compared whole, so a legend line for s is
    // caught whatever follows the arrow.
    for (const auto& op : shot.ops)
        EXPECT_EQ(op.text.find("s ->"), std::string::npos) << "s is drawn, not listed";
    // Below La, above Lb, with s's name above it and an arrow into 3.
    EXPECT_GT(shot.label("99").y, shot.label("3").y);
    EXPECT_LT(shot.label("99").y, shot.label("8").y);
    ASSERT_FALSE(shot.textsAt("s").empty());
    EXPECT_LT(shot.textsAt("s")[0].y, shot.label("99").y);

    // layOut works on a call state of its own, so the marks given to point above do not reach it
    // and are built again here. The reader tells how to read the node behind p and s; q gets none,
    // like the untyped pointer above.
    Marks marks;
    marks.setPointer("p", nth(La, 1), pointReaderFor<LNode>());
    marks.setPointer("s", s, pointReaderFor<LNode>());
    marks.setPointer("q", &stranger);
    const auto view = layOut({{"La", La}, {"Lb", Lb}}, marks);
    ASSERT_EQ(view->Bands().size(), 3u);
    // s links to 3, but 3 is La's already, so the piece ends after one node and its link becomes
    // an arrow into La's band.
    ASSERT_EQ(view->Bands()[2].boxes.size(), 1u) << "the piece holds s alone: 3 is La's";
    const Rect piece = view->Bands()[2].boxes[0];
    const Rect three = view->Bands()[0].boxes[1];
    // The piece comes last in Bands() yet is placed between the two roots' bands, so the order of
    // the entries is not the order on screen once pieces are there.
    EXPECT_GT(piece.top, view->Bands()[0].bottom);
    EXPECT_LT(piece.bottom, view->Bands()[1].top);
    const int h = piece.bottom - piece.top;
    const Point from{piece.right - h / 2, piece.top + h / 2};
    EXPECT_TRUE(inkAlong(shot.picture, from, Point{std::clamp(from.x, three.left + 3, three.right - 3), three.bottom},
                         kBlue));
}

// One case of the suite below. The roots are made by a function because the cases are set up
// before any fixture exists: the nodes have to come from the pool of the test that runs. The texts
// in drawnOnce must each be drawn exactly once.
struct BadRoots {
    const char* what;
    std::function<std::vector<SceneRoot>(Pool&)> roots;
    std::vector<std::string> drawnOnce;
};

// Deriving from SceneTest brings the pool and the clearing of marks to every case.
class SceneBadRoots : public SceneTest, public ::testing::WithParamInterface<BadRoots> {};

TEST_P(SceneBadRoots, AreDrawnAndNamed) {
    const std::vector<SceneRoot> roots = GetParam().roots(pool);
    const Shot s = shoot({[&] {
        // A braced list has its length fixed when compiled, so the vector is spelled out by size.
        // The default branch reads roots[2], so a case has to give two or three roots; a fourth
        // would be left out.
        switch (roots.size()) {
            case 2:
                dsview::show({roots[0], roots[1]});
                break;
            default:
                dsview::show({roots[0], roots[1], roots[2]});
        }
    }})[0];
    for (const std::string& text : GetParam().drawnOnce)
        EXPECT_EQ(s.textsAt(text).size(), 1u) << text;
    // A root's name is expected even when the root is null or its node is drawn under another
    // root, since a learner has to find every name given.
    for (const SceneRoot& r : roots)
        EXPECT_EQ(s.textsAt(r.name).size(), 1u) << "the root " << r.name;
}

INSTANTIATE_TEST_SUITE_P(
    Scene, SceneBadRoots,
    ::testing::Values(
        BadRoots{"a null root", [](Pool& p) { return std::vector<SceneRoot>{{"La", p.list({1})}, {"X", nullptr}}; },
                 {"1", "NULL"}},
        BadRoots{"a null pointer of a node type",
                 [](Pool& p) {
                     // A null that still has a node type, unlike the bare nullptr of the case
                     // before; both are to show NULL once.
                     const LNode* none = nullptr;
                     return std::vector<SceneRoot>{{"La", p.list({1})}, {"Y", none}};
                 },
                 {"1", "NULL"}},
        BadRoots{"two roots naming one node",
                 [](Pool& p) {
                     // Lb names La's first node and Lc its second, so neither adds a node, and 1
                     // and 3 still appear once.
                     LNode* La = p.list({1, 3});
                     return std::vector<SceneRoot>{{"La", La}, {"Lb", La}, {"Lc", La->next}};
                 },
                 {"1", "3"}},
        BadRoots{"a circular list and a root inside its circle",
                 [](Pool& p) {
                     LNode* La = p.list({1, 2, 3});
                     // 3 links back to 1, and Lb starts at 3, a node La's walk has already taken.
                     La->next->next->next = La;
                     return std::vector<SceneRoot>{{"La", La}, {"Lb", La->next->next}};
                 },
                 {"1", "2", "3"}},
        BadRoots{"a list running into another's loop",
                 [](Pool& p) {
                     LNode* La = p.list({1, 2, 3});
                     // 3 links back to 2, so 1 stands before the loop and not in it; Lb's single
                     // node 9 then enters the loop at 3.
                     La->next->next->next = La->next;
                     return std::vector<SceneRoot>{{"La", La}, {"Lb", p.node(9, La->next->next)}};
                 },
                 {"1", "2", "3", "9"}}),
    [](const ::testing::TestParamInfo<BadRoots>& param) {
        // A test's name may hold only letters, digits and underscores, so "a null root" becomes
        // "a_null_root". The descriptions have to stay different after this, as names within a
        // suite must be unique.
        std::string name = param.param.what;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(SceneTest, TwoRootsNamingOneNodeShareItsBox) {
    LNode* La = pool.list({1, 3});
    const Shot s = shoot({[&] { dsview::show({{"La", La}, {"Lb", La->next}}); }})[0];
    const auto view = layOut({{"La", La}, {"Lb", La->next}});
    // The band is still there although it holds no boxes: it keeps the place where Lb's name is
    // drawn.
    ASSERT_TRUE(view->Bands()[1].boxes.empty());
    // Lb's pointer box right below La, its arrow from the box's top up into 3's box.
    const Point name = s.label("Lb");
    const Rect three = view->Bands()[0].boxes[1];
    EXPECT_GT(name.y, three.bottom);
    // Within two band gaps of 3's box, so the name stands next to the list it points into and not
    // somewhere further down.
    EXPECT_LT(name.y, three.bottom + 2 * SceneView::kBandGap);
    const Point from{name.x + 7, name.y - 3};
    EXPECT_TRUE(inkAlong(s.picture, from, Point{std::clamp(from.x, three.left + 3, three.right - 3), three.bottom},
                         kBlue));
}

TEST_F(SceneTest, FiftyRootsStackTopToBottom) {
    std::vector<SceneRoot> roots;
    std::vector<std::string> names;
    // All names are made before the first c_str is taken. A growing vector moves its strings, and
    // a pointer into a short one would then be left dangling.
    for (int k = 0; k < 50; ++k) names.push_back("L" + std::to_string(k));
    for (int k = 0; k < 50; ++k) roots.emplace_back(names[static_cast<std::size_t>(k)].c_str(), pool.list({k, k + 100}));
    const auto view = layOut(roots);
    ASSERT_EQ(view->Bands().size(), 50u);
    for (std::size_t k = 1; k < 50; ++k) {
        // Comparing neighbours is enough: if each band starts below the end of the one before, no
        // two of the fifty overlap.
        EXPECT_GT(view->Bands()[k].top, view->Bands()[k - 1].bottom) << k;
        EXPECT_EQ(view->Bands()[k].boxes.size(), 2u);
    }
}

// A one-structure display call marks nothing when there is nothing before
// it to compare with: its picture is the plain one, pixel for pixel.
TEST_F(SceneTest, AOneStructureCallWithChangeMarksOnLooksAsBefore) {
    LNode* L = pool.list({4, 8, 15, 16});
    DuLNode d[3] = {{1, nullptr, nullptr}, {2, nullptr, nullptr}, {3, nullptr, nullptr}};
    // Both directions are set by hand, so 1, 2, 3 can be followed forwards and back, with null at
    // the two outer ends.
    d[0].next = &d[1], d[1].prior = &d[0], d[1].next = &d[2], d[2].prior = &d[1];
    BiTNode* T = pool.tree('M', pool.tree('F'), pool.tree('T', pool.tree('P')));
    int vexs[4] = {1, 2, 3, 4};
    int r0[4] = {0, 1, 0, 1}, r1[4] = {1, 0, 1, 0}, r2[4] = {0, 1, 0, 1}, r3[4] = {1, 0, 1, 0};
    int* rows[4] = {r0, r1, r2, r3};
    const MGraph G = square(vexs, rows);
    // One call for each kind of structure, and a last one with a caption, two pointers and a
    // highlight. The lambdas hold references to the locals above, so they can run only within this
    // test.
    const std::vector<std::function<void()>> calls = {
        [&] { showList(L); }, [&] { showList(&d[0]); }, [&] { showBiTree(T); }, [&] { showGraph(G); },
        [&] {
            // The marks are set within the step, so the plain and the marked run both set them
            // afresh and differ in showChanges alone.
            caption("marked");
            point("p", nth(L, 1));
            point("q", nullptr);
            highlight(nth(L, 2), 14);
            showList(L);
        }};
    for (std::size_t k = 0; k < calls.size(); ++k) {
        // Each run is a shoot of its own with a single display call, so the marked one has no
        // earlier call in its run to be compared with.
        const Shot plain = shoot({calls[k]})[0];
        const Shot marked = shoot({[&] {
            showChanges(true);
            calls[k]();
        }})[0];
        // The colour indices of all pixels are compared. EXPECT_TRUE on the comparison keeps a
        // failure from printing two whole pictures.
        EXPECT_TRUE(plain.picture.index == marked.picture.index) << "call " << k;
    }
}

TEST_F(SceneTest, TheKeysActOnEveryStructureOfTheScene) {
    LNode* La = pool.list({1, 2, 3});
    BiTNode* T = pool.tree('D', pool.tree('B', pool.tree('A'), pool.tree('C')), pool.tree('F'));
    int vexs[4] = {1, 2, 3, 4};
    int r0[4] = {0, 1, 0, 1}, r1[4] = {1, 0, 1, 0}, r2[4] = {0, 1, 0, 1}, r3[4] = {1, 0, 1, 0};
    int* rows[4] = {r0, r1, r2, r3};
    const MGraph G = square(vexs, rows);
    const TempDir dir;
    // Four pictures come of this: the first screen, then one after each of t, s and z, numbered
    // from 1 in that order.
    testsupport::useHeadless("t s z", dir.path());
    // The recording runs over the whole call, so the operations of all four screens end up in one
    // list.
    platform::startRecording();
    dsview::show({{"La", La}, {"T", T}, {"G", G}});
    const auto ops = platform::stopRecording();
    auto shot = [&](int k) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", k);
        return Picture::load(dir + name);
    };
    const Picture first = shot(1), compact = shot(2), storage = shot(3), overview = shot(4);
    // The list's band stays as it was through t and s.
    const auto view = layOut({{"La", La}, {"T", T}, {"G", G}});
    // The list's band is on top, so this row splits the screen into a part that t and s must leave
    // alone and a part they must change.
    const int listBottom = view->Bands()[0].bottom;
    // Both end rows are included, and the search stops at the first pixel that differs.
    auto rowsDiffer = [](const Picture& a, const Picture& b, int from, int to) {
        for (int y = from; y <= to; ++y)
            for (int x = 0; x < 640; ++x)
                if (a.at(x, y) != b.at(x, y)) return true;
        return false;
    };
    EXPECT_FALSE(rowsDiffer(first, compact, 0, listBottom));
    EXPECT_FALSE(rowsDiffer(compact, storage, 0, listBottom));
    // Stopping at row 460 means that a change in the bottom rows of the screen alone cannot
    // satisfy this check.
    EXPECT_TRUE(rowsDiffer(first, compact, listBottom + 1, 460)) << "t laid the tree out again";
    EXPECT_TRUE(rowsDiffer(compact, storage, listBottom + 1, 460)) << "s showed the graph's storage";
    bool storageDrawn = false;
    // A picture that differs could do so for other reasons, so the storage view is also recognised
    // by a text holding the field name vexs.
    for (const auto& op : ops)
        storageDrawn = storageDrawn || (op.name == "outtextxy" && op.text.find("vexs") != std::string::npos);
    EXPECT_TRUE(storageDrawn);
    EXPECT_GT(overview.count(kMagenta), 100) << "the overview's frame";
}

TEST_F(SceneTest, TheSettingsDialogOffersWhatItsStructuresHave) {
    LNode* La = pool.list({1, 2});
    int vexs[4] = {1, 2, 3, 4};
    int r0[4] = {0, 1, 0, 1}, r1[4] = {1, 0, 1, 0}, r2[4] = {0, 1, 0, 1}, r3[4] = {1, 0, 1, 0};
    int* rows[4] = {r0, r1, r2, r3};
    const MGraph G = square(vexs, rows);
    auto dialog = [&](const std::vector<SceneRoot>& roots) {
        // One key opens the dialog and the next leaves it. No picture directory is given, since
        // the texts are taken from the recorded operations.
        testsupport::useHeadless("o Esc");
        platform::startRecording();
        // The list is spelled out by size here too; anything but one root is taken as two.
        if (roots.size() == 1)
            dsview::show({roots[0]});
        else
            dsview::show({roots[0], roots[1]});
        std::vector<std::string> texts;
        for (const auto& op : platform::stopRecording())
            if (op.name == "outtextxy") texts.push_back(op.text);
        return texts;
    };
    auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        // The text has to match whole, so the strings asked for must be the dialog's exact
        // wording, colon included.
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    const auto both = dialog({{"La", La}, {"G", G}});
    EXPECT_TRUE(has(both, "row interval :"));
    EXPECT_TRUE(has(both, "Graph Vertex Node distance:"));
    // The same list without the graph is the counter-check: the list's setting stays, and the
    // graph's goes with the graph.
    const auto list = dialog({{"La", La}});
    EXPECT_TRUE(has(list, "row interval :"));
    EXPECT_FALSE(has(list, "Graph Vertex Node distance:"));
}

TEST_F(SceneTest, AnExportHoldsTheWholeScene) {
    std::vector<SceneRoot> roots;
    std::vector<std::string> names;
    for (int k = 0; k < 12; ++k) names.push_back("L" + std::to_string(k));
    for (int k = 0; k < 12; ++k) roots.emplace_back(names[static_cast<std::size_t>(k)].c_str(), pool.list({k, 2 * k, 3 * k}));
    const auto view = layOut(roots);
    const int bottom = view->Bands().back().bottom;
    // This is what gives the test its sense: were all twelve lists to fit on one screen, an export
    // of that screen alone would pass.
    ASSERT_GT(bottom, 480) << "taller than the screen";
    const TempDir dir;
    // No keys and no directory for screen pictures; the third argument is where the export goes,
    // which is read back below.
    testsupport::useHeadless("", "", dir.path());
    dsview::show({roots[0], roots[1], roots[2], roots[3], roots[4], roots[5], roots[6], roots[7], roots[8], roots[9],
                  roots[10], roots[11]});
    const Picture exported = Picture::load(dir + "/view-0001.png");
    EXPECT_GE(exported.height, bottom);
    // The last list's labels are in it, where the layout put them.
    const Rect last = view->Bands().back().boxes[2];
    EXPECT_GT(exported.count(kGreen, last), 3);
}

}  // namespace
