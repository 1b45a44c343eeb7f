// Marks on trees as a learner sees them, in both layouts: a pointer's arrow
// ends on a corner of its node's box, the one away from the parent (a
// root's arrow comes from straight above), a highlight fills the box behind
// its label, and a caption moves the whole tree down.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/view/colourroles.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/dsview.h"
#include "dsview/tree/compacttree.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/tree/treereader.h"
#include "dsview/view/callstate.h"
#include "support/picture.h"
#include "support/test_support.h"
#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;
using dsview::testsupport::Picture;

namespace {

constexpr int kBlue = 1, kGreen = 2, kMagenta = 5, kYellow = 14, kWhite = 15;

template <typename View>
class Items : public View {
public:
    using View::View;
    // Each node box by its label.
    std::vector<std::pair<std::string, Rect>> boxes() {
        std::vector<std::pair<std::string, Rect>> out;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) {
                if (auto* b = dynamic_cast<const DsNodeRect*>(src))
                    static_cast<std::vector<std::pair<std::string, Rect>>*>(extra)->push_back(
                        {b->GetText().GetText(), b->GetRect().GetBounds()});
            },
            &out);
        return out;
    }
};

Rect boxOf(const std::vector<std::pair<std::string, Rect>>& boxes, const std::string& label) {
    for (const auto& b : boxes)
        if (b.first == label) return b.second;
    ADD_FAILURE() << "no box " << label;
    return Rect{0, 0, 0, 0};
}

enum class Layout { Widened, Compact };

class TreeMarks : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override { clearMarks(); }
    void TearDown() override { clearMarks(); }

    // The first screen of the layout: the widened levels as the call opens
    // this small tree, the compact layout after t.
    Picture shown(const BiTNode* root) {
        const std::string dir = testsupport::makeTempDir();
        const bool compact = GetParam() == Layout::Compact;
        testsupport::useHeadless(compact ? "t" : "", dir);
        showBiTree(root);
        return Picture::load(dir + (compact ? "/0002.png" : "/0001.png"));
    }

    // The boxes as the layout places them with these marks.
    std::vector<std::pair<std::string, Rect>> boxes(const BiTNode* root, const Marks& marks) {
        testsupport::useHeadless();
        const TreeModel model = modelOf(root);
        CallState state;
        state.marks = marks;
        CallState::Scope scope(&state);
        if (GetParam() == Layout::Compact) return Items<CompactTree>(model, true).boxes();
        return Items<DsBiTree>(model, 0, true).boxes();
    }

    TreeSettingsGuard guard;
};

TEST_P(TreeMarks, ArrowsEndOnTheCornerAwayFromTheParent) {
    TreeStore tree = TreeStore::preorder("ABD##E##CF###");
    BiTNode* a = tree.root();
    BiTNode* b = a->lchild;
    BiTNode* e = b->rchild;
    Marks marks;
    marks.setPointer("root", a);
    marks.setPointer("p", b);
    marks.setPointer("q", e);
    const auto placed = boxes(a, marks);
    point("root", a);
    point("p", b);
    point("q", e);
    const Picture shot = shown(a);

    // B, a left child, from its top-left corner; E, a right child, from its
    // top-right; the root A from above the middle of its top edge.
    const Rect rb = boxOf(placed, "B"), re = boxOf(placed, "E"), ra = boxOf(placed, "A");
    struct End {
        const char* node;
        Point tip;
        Point tail;  // a point of the shaft well away from the box
    };
    const int mid = ra.left + (ra.right - ra.left) / 2;
    const End ends[] = {
        {"B", Point{rb.left, rb.top}, Point{rb.left - 6, rb.top - 10}},
        {"E", Point{re.right, re.top}, Point{re.right + 6, re.top - 10}},
        {"A", Point{mid, ra.top}, Point{mid, ra.top - 10}},
    };
    for (const End& end : ends) {
        EXPECT_EQ(shot.at(end.tip.x, end.tip.y), kMagenta) << end.node << ": the tip on the box's edge";
        EXPECT_EQ(shot.at(end.tail.x, end.tail.y), kMagenta) << end.node << ": where the arrow starts";
    }
    // Nothing of a mark inside a box, and the unmarked boxes have none near.
    for (const auto& [label, r] : placed) {
        EXPECT_EQ(shot.count(kMagenta, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}), 0) << label;
        if (label != "A" && label != "B" && label != "E") {
            EXPECT_EQ(shot.count(kMagenta, Rect{r.left - 6, r.top - 10, r.right + 6, r.top}), 0) << label;
        }
    }
    // Each name above its arrow: "root" centred over A, beneath the caption's place.
    EXPECT_GT(shot.count(kMagenta, Rect{mid - 20, ra.top - 21, mid + 20, ra.top - 12}), 20);
}

TEST_P(TreeMarks, AHighlightFillsTheBoxBehindItsLabel) {
    TreeStore tree = TreeStore::preorder("ABD##E##CF###");
    const BiTNode* c = tree.root()->rchild;
    const auto placed = boxes(tree.root(), Marks{});
    highlight(c, kYellow);
    const Picture shot = shown(tree.root());
    for (const auto& [label, r] : placed) {
        const Rect inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        const int area = (inside.right - inside.left + 1) * (inside.bottom - inside.top + 1);
        // The label in one colour that reads on the fill: green on white,
        // another on the highlight.
        const int fill = label == "C" ? kYellow : kWhite;
        int text = 0;
        const int textClr = shot.otherColour(fill, inside, &text);
        EXPECT_GT(text, 0) << label;
        ASSERT_GE(textClr, 0) << label;
        if (label != "C") {
            EXPECT_EQ(textClr, kGreen);
        }
        EXPECT_GE(colour::contrast(textClr, fill), label == "C" ? 4.5 : 3.0) << label;
        EXPECT_EQ(shot.count(fill, inside) + text, area) << label;
        EXPECT_EQ(shot.at(r.left, r.top), kBlue) << label << "'s outline";
    }
}

TEST_P(TreeMarks, TheCaptionMovesTheWholeTreeDown) {
    TreeStore tree = TreeStore::complete(3);
    const Picture plain = shown(tree.root());
    caption("a complete tree");
    const Picture marked = shown(tree.root());
    const int top = WinView::topMargin;
    const int d = testsupport::verticalShift(plain, marked, kBlue, top, 400, 80);
    ASSERT_GT(d, 8);
    EXPECT_EQ(testsupport::verticalShift(plain, marked, kGreen, top, 400, 80), d);
    EXPECT_GT(marked.count(kBlue, Rect{WinView::leftMargin, top, WinView::leftMargin + 15 * 8, top + 7}), 30);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, TreeMarks, ::testing::Values(Layout::Widened, Layout::Compact),
                         [](const ::testing::TestParamInfo<Layout>& p) {
                             return p.param == Layout::Widened ? "Widened" : "Compact";
                         });

// A general tree of the learner's own: child-sibling nodes.
struct CSNode {
    char data;
    CSNode* firstchild;
    CSNode* nextsibling;
};

TEST(GeneralTreeMarks, APointerOntoAChildOfAForest) {
    clearMarks();
    // A(B, C) and a second tree D.
    CSNode c{'C', nullptr, nullptr}, b{'B', nullptr, &c}, d{'D', nullptr, nullptr}, a{'A', &b, &d};
    testsupport::useHeadless();
    TreeModel model;
    readGeneralTree(&a, model);
    Marks marks;
    marks.setPointer("x", &c);
    std::vector<std::pair<std::string, Rect>> placed;
    {
        CallState state;
        state.marks = marks;
        CallState::Scope scope(&state);
        placed = Items<CompactTree>(model, false).boxes();
    }
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("", dir);
    point("x", &c);
    showTree(&a);
    const Picture shot = Picture::load(dir + "/0001.png");
    const Rect rc = boxOf(placed, "C");
    // C stands right of its parent A: from the top-right corner.
    EXPECT_EQ(shot.at(rc.right, rc.top), kMagenta);
    EXPECT_EQ(shot.at(rc.right + 6, rc.top - 10), kMagenta);
    EXPECT_EQ(shot.count(kMagenta, boxOf(placed, "D")), 0);
}

}  // namespace
