// A table of the record shapes a learner may declare: every field name the
// display knows, fixed arrays and pointers, each kind of value. Each is
// shown headless and its picture checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dsview/show.h"
#include "shown.h"

using namespace recordstest;

namespace {

// Shows lists and trees declared in many different ways and checks the recorded texts, rectangles
// and pixels. For lists, listCases pairs each node type with a lambda that builds and shows a
// chain, the labels expected in order and, for some, a reference picture from ourList; one test
// runs the whole table. For trees, the tests link small arrays of nodes by hand, and boxesByLevel
// sorts the recorded rectangles into levels, so that layout can be checked without fixed
// coordinates. The last tests cover forests, a null tree and a cycle.
struct Point2 {
    int x, y;
};
// Argument-dependent lookup finds this through the type of p, so it has to stay in the same
// namespace as Point2. StreamData expects its output, such as "(0,-1)", as the label.
std::ostream& operator<<(std::ostream& os, const Point2& p) { return os << '(' << p.x << ',' << p.y << ')'; }

namespace course {
struct Student {
    int id;
};
// Sits beside Student in course so that an unqualified call finds it by argument-dependent lookup.
// Student has no operator<< here, so the expected "no.40" can come only from this function.
std::string dsview_label(const Student& s) { return "no." + std::to_string(s.id); }
}  // namespace course

// The labels expected are the numbers, not the names: Mon is 1 and Wed, two further on, is 3.
enum Weekday { Mon = 1, Tue, Wed };

// ---- lists ----------------------------------------------------------------
struct IntData { int data; IntData* next; };
// The case uses -9000000000, which does not fit in 32 bits, so narrowing the value to such an int
// on the way would change the label.
struct LongVal { long long val; LongVal* next; };
struct StrValue { std::string value; StrValue* next; };
// The expected labels are in short form: 0.1 without trailing digits, -3 without a decimal point,
// and 2.5e-8 with a two-digit exponent as "2.5e-08".
struct DoubleKey { double key; DoubleKey* next; };
struct CharElem { char elem; CharElem* next; };
struct BoolData { bool data; BoolData* next; };
struct EnumData { Weekday data; EnumData* next; };
struct StreamData { Point2 data; StreamData* next; };
struct LabelData { course::Student data; LabelData* next; };
struct ArrayData { char data[10]; ArrayData* next; };
// The second node of the case holds a null pointer and is expected to give an empty label.
struct PtrData { const char* data; PtrData* next; };
struct ViewData { std::string_view data; ViewData* next; };
struct DataAndVal { int val; int data; DataAndVal* next; };  // data comes first by name, not by place
// The values start at 60000, above the range of a signed 16-bit number; read as signed, 60000
// would come out as -5536.
struct PrevNode { unsigned short data; PrevNode* prev; PrevNode* next; };
struct PriorNode { int data; PriorNode* prior; PriorNode* next; };

// A chain of n nodes, node i's value set by set(node, i); back links right.
template <typename Node, typename Set>
Shown chain(std::size_t n, Set set) {
    // Sized once, so the addresses taken below stay valid, and alive until shownBy has run the
    // display call. n must be at least 1, because the first node is what gets shown.
    std::vector<Node> nodes(n);
    for (std::size_t i = 0; i < n; ++i) {
        set(nodes[i], i);
        nodes[i].next = i + 1 < n ? &nodes[i + 1] : nullptr;
        // These branches are settled at compile time for each Node, so a type without a back link
        // never has prior or prev named on it. HasPrior then tells which of the two names the type
        // uses.
        if constexpr (dsview::kIsDoublyNode<Node>) {
            Node* before = i > 0 ? &nodes[i - 1] : nullptr;
            if constexpr (dsview::list_detail::HasPrior<Node>::value)
                nodes[i].prior = before;
            else
                nodes[i].prev = before;
        }
    }
    return shownBy([&] { showList(&nodes[0]); });
}

// Whether want appears in texts in this order (other texts between).
bool inOrder(const std::vector<std::string>& texts, const std::vector<std::string>& want) {
    // k counts the wanted texts found so far, and each must equal a whole drawn text. Taking the
    // earliest match is enough, since it leaves the most texts for the rest. With "0", "1", "7",
    // "14" drawn, the wanted "0", "7", "14" are found and "1" is passed over. An empty want is
    // always met.
    std::size_t k = 0;
    for (const std::string& t : texts)
        if (k < want.size() && t == want[k]) ++k;
    return k == want.size();
}

struct ListCase {
    const char* name;
    // A function rather than a finished Shown, so that drawing happens inside the test's loop,
    // under the trace with the case's name.
    std::function<Shown()> show;
    std::vector<std::string> labels;
    // Our records of the same values, where there are such, for the pixels.
    std::function<Shown()> same;
};

// The expected label for the alphabet of 26 letters: the first 23, a to w, and then the ellipsis.
const std::string kCut = std::string("abcdefghijklmnopqrstuvw") + dsview::kEllipsisChar;

std::vector<ListCase> listCases() {
    return {
        {"int data", [] { return chain<IntData>(3, [](IntData& n, std::size_t i) { n.data = int(i) * 7; }); },
         {"0", "7", "14"}, [] { return ourList({0, 7, 14}, false); }},
        {"long long val",
         [] { return chain<LongVal>(2, [](LongVal& n, std::size_t i) { n.val = i ? -9000000000LL : 1; }); },
         {"1", "-9000000000"}, nullptr},
        {"std::string value",
         [] {
             return chain<StrValue>(3, [](StrValue& n, std::size_t i) {
                 n.value = i == 0 ? "Beijing" : i == 1 ? "" : std::string(26, 'a') + "bcdefghijklmnopqrstuvwxyz";
                 if (i == 2) n.value = "abcdefghijklmnopqrstuvwxyz";
             });
         },
         {"Beijing", "", kCut}, nullptr},
        {"double key",
         [] { return chain<DoubleKey>(3, [](DoubleKey& n, std::size_t i) { n.key = i == 0 ? 0.1 : i == 1 ? 2.5e-8 : -3; }); },
         {"0.1", "2.5e-08", "-3"}, nullptr},
        {"char elem", [] { return chain<CharElem>(3, [](CharElem& n, std::size_t i) { n.elem = char('x' + i); }); },
         {"x", "y", "z"}, nullptr},
        {"bool data", [] { return chain<BoolData>(2, [](BoolData& n, std::size_t i) { n.data = i == 0; }); },
         {"true", "false"}, nullptr},
        {"enum data", [] { return chain<EnumData>(2, [](EnumData& n, std::size_t i) { n.data = i ? Wed : Mon; }); },
         {"1", "3"}, nullptr},
        {"operator<<",
         [] { return chain<StreamData>(2, [](StreamData& n, std::size_t i) { n.data = Point2{int(i), -1}; }); },
         {"(0,-1)", "(1,-1)"}, nullptr},
        {"dsview_label",
         [] { return chain<LabelData>(2, [](LabelData& n, std::size_t i) { n.data = course::Student{int(i) + 40}; }); },
         {"no.40", "no.41"}, nullptr},
        {"char array",
         [] {
             return chain<ArrayData>(2, [](ArrayData& n, std::size_t i) {
                 // The size given keeps the text and its closing zero within the 10 bytes of data.
                 std::snprintf(n.data, sizeof n.data, "%s", i ? "Xi'an" : "Wuhan");
             });
         },
         {"Wuhan", "Xi'an"}, nullptr},
        {"const char* data",
         [] { return chain<PtrData>(2, [](PtrData& n, std::size_t i) { n.data = i ? nullptr : "Tianjin"; }); },
         {"Tianjin", ""}, nullptr},
        {"string_view data",
         [] { return chain<ViewData>(1, [](ViewData& n, std::size_t) { n.data = "Harbin"; }); }, {"Harbin"},
         nullptr},
        {"data before val", [] {
             // val is -1 in both nodes, so choosing it by its earlier place would draw -1 and fail
             // both the labels and the pixels.
             return chain<DataAndVal>(2, [](DataAndVal& n, std::size_t i) { n.data = int(i) + 1; n.val = -1; });
         }, {"1", "2"}, [] { return ourList({1, 2}, false); }},
        {"prev", [] { return chain<PrevNode>(3, [](PrevNode& n, std::size_t i) { n.data = (unsigned short)(i + 60000); }); },
         {"60000", "60001", "60002"}, [] { return ourList({60000, 60001, 60002}, true); }},
        {"prior", [] { return chain<PriorNode>(9, [](PriorNode& n, std::size_t i) { n.data = int(i); }); },
         {"0", "1", "8"}, [] { return ourList({0, 1, 2, 3, 4, 5, 6, 7, 8}, true); }},
    };
}

}  // namespace

TEST(RecordShapes, ListsOfEveryShapeShowTheirLabels) {
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.name);
        const Shown s = c.show();
        EXPECT_TRUE(inOrder(s.texts, c.labels));
        EXPECT_EQ(s.err, "");
        // An empty function means that the case has no reference picture, and calling it would
        // throw.
        if (c.same) {
            EXPECT_TRUE(samePixels(s.shot, c.same().shot));
        }
    }
}

TEST(RecordShapes, BoxesWidenToTheirLabels) {
    // "Beijing" is 56 pixels of text: a data field of 62, not the least 30.
    const Shown s = chain<StrValue>(2, [](StrValue& n, std::size_t i) { n.value = i ? "Beijing" : "a"; });
    // A rectangle is stored as left, top, right, bottom, so its width is r[2] - r[0]. One box of
    // the right width is enough.
    bool found = false;
    for (const auto& r : s.rects)
        if (r[2] - r[0] == 62) found = true;
    EXPECT_TRUE(found);
}

// ---- trees ----------------------------------------------------------------
namespace {

struct CharTree { char data; CharTree *lchild, *rchild; };
struct WordTree { std::string key; WordTree *left, *right; };
struct CSNode { char data; CSNode *firstchild, *nextsibling; };
struct CamelNode { int val; CamelNode *firstChild, *nextSibling; };
struct KidsNode { std::string value; std::vector<KidsNode*> children; };
struct ArrayKids { int elem; ArrayKids* children[3]; };

// The boxes (rectangles) of a tree picture above the hint bar, by top edge.
std::map<int, std::vector<std::vector<int>>> boxesByLevel(const Shown& s) {
    // The top edge is the key, and a map runs in rising order, so the first entry is the root's
    // level and later ones lie further down.
    std::map<int, std::vector<std::vector<int>>> out;
    for (const auto& r : s.rects)
        if (r[1] < 460) out[r[1]].push_back(r);
    // Vectors compare element by element, which puts the boxes of a level in order of their left
    // edges. noOverlapWithinLevels and the checks by index rely on that.
    for (auto& level : out)
        std::sort(level.second.begin(), level.second.end());
    return out;
}

// Only neighbours need comparing, because the boxes are sorted. Touching counts as overlap: after
// a box from 10 to 40 the next may start at 41 but not at 40.
bool noOverlapWithinLevels(const Shown& s) {
    for (const auto& level : boxesByLevel(s))
        for (std::size_t i = 1; i < level.second.size(); ++i)
            if (level.second[i][0] <= level.second[i - 1][2]) return false;
    return true;
}

}  // namespace

TEST(RecordShapes, BinaryTreeOfCharsLooksLikeBiTNodes) {
    // A has children B and C, B has only the left child D and C only the right child E. In the
    // preorder string, the three '#' after D stand for its two children and B's missing right one.
    CharTree n[5] = {{'A', &n[1], &n[2]}, {'B', &n[3], nullptr}, {'C', nullptr, &n[4]}, {'D', 0, 0}, {'E', 0, 0}};
    EXPECT_TRUE(samePixels(shownBy([&] { showBiTree(&n[0]); }).shot, ourTree("ABD###C#E##").shot));
}

TEST(RecordShapes, WideLabelsKeepTheirBoxesApartInBothLayouts) {
    // A complete tree of three levels with labels far wider than a letter.
    WordTree w[7];
    const char* words[] = {"Shanghai", "Hangzhou", "Suzhou", "Nanjing", "Ningbo", "Wuxi", "Changzhou"};
    // The children of node i are at 2i + 1 and 2i + 2, so nodes 0 to 2 are parents, with 5 and 6
    // the last pair, and nodes 3 to 6 are leaves.
    for (int i = 0; i < 7; ++i) w[i] = WordTree{words[i], i < 3 ? &w[2 * i + 1] : nullptr, i < 3 ? &w[2 * i + 2] : nullptr};
    const Shown widened = shownBy([&] { showBiTree(&w[0]); });
    // The four leaves come in this order whether the tree is drawn level by level or in preorder,
    // so the check does not depend on which it is.
    EXPECT_TRUE(inOrder(widened.texts, {"Nanjing", "Ningbo", "Wuxi", "Changzhou"}));
    EXPECT_TRUE(noOverlapWithinLevels(widened));
    EXPECT_EQ(boxesByLevel(widened).size(), 3u);
    const Shown compact = shownBy([&] { showBiTree(&w[0]); }, "t", 2);
    EXPECT_TRUE(noOverlapWithinLevels(compact));
    EXPECT_EQ(boxesByLevel(compact).size(), 3u);
}

TEST(RecordShapes, GeneralTreesOfEachShapeChildrenLeftToRight) {
    // A with children B, C, D; C with E: in child-sibling form, with camel
    // case names, with a vector of children and with a fixed array.
    CSNode cs[5] = {{'A', &cs[1], nullptr}, {'B', nullptr, &cs[2]}, {'C', &cs[4], &cs[3]}, {'D', 0, 0}, {'E', 0, 0}};
    CamelNode cc[5] = {{1, &cc[1], nullptr}, {2, nullptr, &cc[2]}, {3, &cc[4], &cc[3]}, {4, 0, 0}, {5, 0, 0}};
    KidsNode kv[5] = {{"A", {}}, {"B", {}}, {"C", {}}, {"D", {}}, {"E", {}}};
    // The null between C and D has to be skipped without leaving a gap: the second level must have
    // three boxes, placed just as in the other shapes.
    kv[0].children = {&kv[1], &kv[2], nullptr, &kv[3]};
    kv[2].children = {&kv[4]};
    // E is in the middle slot of C's array with null on both sides, yet it is expected directly
    // under C like an only child.
    ArrayKids ak[5] = {{1, {&ak[1], &ak[2], &ak[3]}}, {2, {}}, {3, {nullptr, &ak[4], nullptr}}, {4, {}}, {5, {}}};
    const Shown shown[] = {shownBy([&] { showTree(&cs[0]); }), shownBy([&] { showTree(&cc[0]); }),
                           shownBy([&] { showTree(&kv[0]); }), shownBy([&] { showTree(&ak[0]); })};
    for (const Shown& s : shown) {
        const auto levels = boxesByLevel(s);
        ASSERT_EQ(levels.size(), 3u);
        auto it = levels.begin();
        EXPECT_EQ(it->second.size(), 1u);
        const std::vector<int> root = it->second[0];
        ++it;
        ASSERT_EQ(it->second.size(), 3u);
        // The root centred over its first and last child.
        EXPECT_EQ((root[0] + root[2]) / 2, (it->second[0][0] + it->second[2][2]) / 2);
        // The boxes are sorted by left edge, so the second of the three is C, the parent of E.
        const int middle = (it->second[1][0] + it->second[1][2]) / 2;
        ++it;
        ASSERT_EQ(it->second.size(), 1u);
        EXPECT_EQ((it->second[0][0] + it->second[0][2]) / 2, middle) << "E under C";
        EXPECT_TRUE(noOverlapWithinLevels(s));
        EXPECT_EQ(s.err, "");
    }
    // The same picture whatever the record shape, labels aside.
    EXPECT_TRUE(samePixels(shown[0].shot, shownBy([&] { showTree(&kv[0]); }).shot));
    // CamelNode and ArrayKids carry numbers where CSNode carries letters, so their pixels differ
    // and only the rectangles are compared. The vectors must match in order too, so the boxes have
    // to be drawn in the same sequence.
    EXPECT_EQ(shown[0].rects, shown[1].rects);
    EXPECT_EQ(shown[0].rects, shown[3].rects);
}

TEST(RecordShapes, AForestsTreesStandSideBySide) {
    // Two trees: A over B, and C, linked as the roots' siblings.
    CSNode f[3] = {{'A', &f[1], &f[2]}, {'B', nullptr, nullptr}, {'C', nullptr, nullptr}};
    const Shown s = shownBy([&] { showTree(&f[0]); });
    const auto levels = boxesByLevel(s);
    ASSERT_EQ(levels.size(), 2u);
    ASSERT_EQ(levels.begin()->second.size(), 2u) << "A and C on the first level";
    // B comes before C, so the first tree is drawn whole before the next root.
    EXPECT_TRUE(inOrder(s.texts, {"A", "B", "C"}));
    // The cast gives the null pointer a node type, which a bare nullptr would not have. The
    // message is expected on standard output, not standard error.
    EXPECT_EQ(shownBy([&] { showTree(static_cast<CSNode*>(nullptr)); }).out, "The tree is NULL!!\n");
}

TEST(RecordShapes, ASharedSubtreeOrCycleInAGeneralTreeIsShownOnceAndSaid) {
    // C is a child of A, and its own first child is A again, so following the links without noting
    // the nodes already met would never end.
    CSNode n[3] = {{'A', &n[1], nullptr}, {'B', nullptr, &n[2]}, {'C', &n[0], nullptr}};
    const Shown s = shownBy([&] { showTree(&n[0]); }, "o Esc Esc");
    EXPECT_NE(s.err.find("the first child of node 'C' is node 'A' again"), std::string::npos) << s.err;
    // Counting line ends checks that the whole of standard error is a single message.
    EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << "once a call, though the dialog rebuilt the view";
}
