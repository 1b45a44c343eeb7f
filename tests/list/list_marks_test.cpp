// Marks on lists as a learner sees them: the caption moves the picture
// down, the legend lists pointers that point at no box, a pointer's arrow
// ends on the box of its node with the names stacked above it, a highlight
// fills the node's data field behind its text. Marks last one display call,
// survive the settings dialog and show in exported pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/view/colourroles.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/dsview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/listreader.h"
#include "dsview/list/slink.h"
#include "dsview/platform/recorder.h"
#include "dsview/view/callstate.h"
#include "list_probe.h"
#include "support/picture.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;
using dsview::testsupport::Picture;

namespace {

constexpr int kBlue = 1, kGreen = 2, kMagenta = 5, kYellow = 14, kWhite = 15;

class ListMarks : public ::testing::Test {
protected:
    void SetUp() override { clearMarks(); }
    void TearDown() override { clearMarks(); }

    std::string snap(int k) const {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", k);
        return dir + name;
    }

    // The first screen of showList(head) with the marks set(); a fresh
    // snapshot directory each time.
    template <typename Node>
    Picture shown(const Node* head, void (*set)(const std::vector<const void*>&) = nullptr,
                  const std::vector<const void*>& nodes = {}) {
        dir = testsupport::makeTempDir();
        testsupport::useHeadless("", dir);
        if (set) set(nodes);
        showList(head);
        return Picture::load(snap(1));
    }

    // The data fields of the boxes as the view lays them out with these
    // marks (the same layout the display call draws).
    template <typename View, typename Box, typename Node>
    std::vector<Rect> fields(const Node* head, const Marks& marks) {
        testsupport::useHeadless();
        ListModel model;
        readList(head, model);
        CallState state;
        state.marks = marks;
        CallState::Scope scope(&state);
        Probe<View> view(model);
        std::vector<Rect> out;
        for (const Box* b : boxesOf<Box>(view))
            out.push_back(b->GetNodeRect().GetRect().GetBounds());
        return out;
    }

    ListSettingsGuard guard;
    std::string dir;
};

TEST_F(ListMarks, TheCaptionMovesThePictureDownAndTheHintBarStays) {
    Chain<LNode> list({1, 2, 3});
    const Picture plain = shown(list.head());
    const Picture marked =
        shown(list.head(), [](const std::vector<const void*>&) { caption("after step 1"); });

    // The caption in blue from the margins' corner, where the plain picture
    // has nothing but its "H".
    const int top = WinView::topMargin, left = WinView::leftMargin;
    EXPECT_GT(marked.count(kBlue, Rect{left + 9, top, left + 12 * 8, top + 7}), 30);
    EXPECT_EQ(plain.count(kBlue, Rect{left + 9, top, left + 12 * 8, top + 7}), 0);

    // Everything else stands lower by the same distance, lines and texts.
    const int d = testsupport::verticalShift(plain, marked, kBlue, top, 420, 80);
    ASSERT_GT(d, 8) << "the caption's line is 8 pixels high";
    EXPECT_EQ(testsupport::verticalShift(plain, marked, kGreen, top, 420, 80), d);
    for (int y = 465; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(marked.at(x, y), plain.at(x, y)) << "hint bar at " << x << "," << y;
}

TEST_F(ListMarks, PointersToNoBoxAreListedInALegendUnderTheCaption) {
    Chain<LNode> list({1, 2});
    static int stranger;
    platform::startRecording();
    const Picture marked = shown(list.head(), [](const std::vector<const void*>&) {
        caption("look");
        point("p", nullptr);
        point("q", &stranger);
    });
    const auto texts = testsupport::opsNamed(platform::stopRecording(), "outtextxy");
    const platform::DrawOp* cap = nullptr;
    const platform::DrawOp* legend = nullptr;
    for (const auto& op : texts) {
        if (op.text == "look") cap = &op;
        if (op.text == "p = NULL   q -> (not in this structure)") legend = &op;
    }
    ASSERT_NE(cap, nullptr);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->args[0], cap->args[0]);
    EXPECT_GT(legend->args[1], cap->args[1] + 8) << "the legend's line under the caption";
    EXPECT_EQ(legend->color, kMagenta);
    // In magenta on the screen, and no arrow: neither points at a box.
    const int y = legend->args[1];
    EXPECT_GT(marked.count(kMagenta, Rect{0, y, 639, y + 7}), 100);
    EXPECT_EQ(marked.count(kMagenta) - marked.count(kMagenta, Rect{0, y, 639, y + 7}), 0);
}

// The arrow of each pointer ends on the top edge of its node's data field,
// in the field's middle; nothing magenta inside any box.
template <typename Box>
void expectArrowsOnto(const Picture& shot, const std::vector<Rect>& fields, const std::vector<bool>& marked) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Rect& r = fields[i];
        const int x = r.left + (r.right - r.left) / 2;
        const int tip = shot.lowest(kMagenta, x, 0, r.bottom);
        if (marked[i]) {
            EXPECT_EQ(tip, r.top) << "node " << i;
            EXPECT_EQ(shot.at(x, r.top - 1), kMagenta) << "node " << i << ": the shaft above the tip";
            EXPECT_EQ(shot.at(r.left, r.top), kBlue) << "node " << i << ": its box is drawn there";
        } else {
            EXPECT_LT(tip, r.top - 12) << "node " << i << " has no arrow onto it";
        }
        EXPECT_EQ(shot.count(kMagenta, Rect{r.left, r.top + 1, r.right, r.bottom}), 0) << "node " << i;
    }
}

TEST_F(ListMarks, ArrowsEndOnTheirNodesBoxesAndNamesStackInTheOrderSet) {
    Chain<LNode> list({10, 20, 30, 40, 50});
    const std::vector<const void*> nodes{&list.nodes[0], &list.nodes[1], &list.nodes[2], &list.nodes[3],
                                         &list.nodes[4]};
    auto set = [](const std::vector<const void*>& n) {
        point("p", n[3]);
        point("q", n[3]);
        point("first", n[0]);
    };
    platform::startRecording();
    const Picture shot = shown(list.head(), set, nodes);
    const auto texts = testsupport::opsNamed(platform::stopRecording(), "outtextxy");
    Marks marks;
    marks.setPointer("p", nodes[3]);
    marks.setPointer("q", nodes[3]);
    marks.setPointer("first", nodes[0]);
    const std::vector<Rect> f = fields<SLink, DsSLRect>(list.head(), marks);
    ASSERT_EQ(f.size(), 5u);
    expectArrowsOnto<DsSLRect>(shot, f, {true, false, false, true, false});

    // p on top of q, both centred over node 3's field.
    int py = -1, qy = -1;
    for (const auto& op : texts) {
        if (op.color != kMagenta) continue;
        const int centre = op.args[0] + static_cast<int>(op.text.size()) * 4;
        if (op.text == "p" || op.text == "q") {
            EXPECT_EQ(centre, f[3].left + (f[3].right - f[3].left) / 2) << op.text;
        }
        if (op.text == "p") py = op.args[1];
        if (op.text == "q") qy = op.args[1];
    }
    ASSERT_GE(py, 0);
    ASSERT_GE(qy, 0);
    EXPECT_LT(py + 8, qy) << "p's line above q's";
    EXPECT_LT(qy + 8, f[3].top);
}

TEST_F(ListMarks, ADoublyLinkedListPointsAtTheMiddleField) {
    Chain<DuLNode> list({7, 8, 9});
    const std::vector<const void*> nodes{&list.nodes[0], &list.nodes[1], &list.nodes[2]};
    const Picture shot = shown(
        list.head(), [](const std::vector<const void*>& n) { point("cur", n[2]); }, nodes);
    Marks marks;
    marks.setPointer("cur", nodes[2]);
    expectArrowsOnto<DsDLRect>(shot, fields<DuLink, DsDLRect>(list.head(), marks), {false, false, true});
}

TEST_F(ListMarks, RowsMakeRoomAboveThemForTheNames) {
    // Twenty boxes wrap into rows; node 14 starts a later row.
    std::vector<int> values;
    for (int v = 0; v < 20; ++v)
        values.push_back(100 + v);
    Chain<LNode> list(values);
    Marks marks;
    marks.setPointer("p", &list.nodes[14]);
    marks.setPointer("q", &list.nodes[14]);
    const std::vector<Rect> f = fields<SLink, DsSLRect>(list.head(), marks);
    ASSERT_EQ(f.size(), 20u);
    int rowAbove = -1;  // the bottom of the row before node 14's
    for (std::size_t i = 0; i < 14; ++i)
        if (f[i].bottom < f[14].top) rowAbove = std::max(rowAbove, f[i].bottom);
    ASSERT_GE(rowAbove, 0) << "node 14 is not in the first row";
    const Picture shot = shown(list.head(),
                               [](const std::vector<const void*>& n) {
                                   point("p", n[0]);
                                   point("q", n[0]);
                               },
                               {&list.nodes[14]});
    const Rect band{f[14].left - 8, rowAbove + 1, f[14].right + 8, f[14].top};
    const int names = shot.count(kMagenta, band);
    EXPECT_GT(names, 20);
    EXPECT_EQ(shot.count(kMagenta), names) << "all of the mark stands between the rows";
    // The connector from the row above runs at half the row interval below
    // it; the names keep clear of it.
    for (int y = rowAbove + 1; y <= rowAbove + ListBase::rowInterval / 2 + 1; ++y)
        EXPECT_EQ(shot.count(kMagenta, Rect{0, y, 639, y}), 0) << "row " << y;
}

TEST_F(ListMarks, AHighlightFillsTheDataFieldBehindItsText) {
    Chain<LNode> list({1, 2, 3});
    const std::vector<const void*> nodes{&list.nodes[0], &list.nodes[1], &list.nodes[2]};
    const Picture shot = shown(
        list.head(), [](const std::vector<const void*>& n) { highlight(n[1], kYellow); }, nodes);
    const std::vector<Rect> f = fields<SLink, DsSLRect>(list.head(), Marks{});
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Rect inside{f[i].left + 1, f[i].top + 1, f[i].right - 1, f[i].bottom - 1};
        const int area = (inside.right - inside.left + 1) * (inside.bottom - inside.top + 1);
        const int text = shot.count(kGreen, inside);
        if (i == 1) {
            // The text in one colour that reads on the fill.
            int pixels = 0;
            const int textClr = shot.otherColour(kYellow, inside, &pixels);
            ASSERT_GE(textClr, 0) << "the fill and one colour of text";
            EXPECT_GT(pixels, 0) << "node 1's value is drawn";
            EXPECT_GE(colour::contrast(textClr, kYellow), 4.5) << textClr;
            EXPECT_EQ(shot.count(kYellow, inside) + pixels, area) << "filled all round its text";
        } else {
            EXPECT_GT(text, 0) << "node " << i << "'s value is drawn";
            EXPECT_EQ(shot.count(kYellow, inside), 0) << "node " << i;
            EXPECT_EQ(shot.count(kWhite, inside) + text, area) << "node " << i;
        }
        EXPECT_EQ(shot.at(f[i].left, f[i].top), kBlue) << "node " << i << "'s outline";
        EXPECT_EQ(shot.at(f[i].right, f[i].bottom), kBlue) << "node " << i << "'s outline";
    }
    EXPECT_EQ(shot.count(kMagenta), 0);
}

TEST_F(ListMarks, MarksLastOneCallAndSurviveTheDialog) {
    Chain<LNode> list({1, 2, 3});
    static int stranger;
    dir = testsupport::makeTempDir();
    testsupport::useHeadless("o Esc Esc", dir);
    caption("first call");
    point("p", &list.nodes[2]);
    highlight(&list.nodes[0], kYellow);
    highlight(&stranger);
    ::testing::internal::CaptureStderr();
    showList(list.head());
    showList(list.head());
    const std::string err = ::testing::internal::GetCapturedStderr();
    // View, dialog, rebuilt view, then the second call's view.
    ASSERT_EQ(platform::snapshotCount(), 4);
    const Picture first = Picture::load(snap(1));
    const Picture rebuilt = Picture::load(snap(3));
    const Picture second = Picture::load(snap(4));
    EXPECT_GT(first.count(kMagenta), 0);
    EXPECT_GT(first.count(kYellow), 0);
    EXPECT_EQ(rebuilt.index, first.index) << "the rebuilt view has the marks too";
    EXPECT_EQ(second.count(kMagenta), 0);
    EXPECT_EQ(second.count(kYellow), 0);
    EXPECT_EQ(second.index, shown(list.head()).index) << "the next call is plain";

    const std::string line = "that node is not in this structure; nothing is highlighted\n";
    const std::size_t at = err.find(line);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "said once, not again for the rebuilt view:\n"
                                                         << err;
}

TEST_F(ListMarks, ExportedPicturesShowTheMarks) {
    Chain<LNode> list({4, 5});
    dir = testsupport::makeTempDir();
    const std::string exports = dir + "/views";
    testsupport::useHeadless("", dir, exports);
    caption("exported");
    point("p", &list.nodes[1]);
    highlight(&list.nodes[0], kYellow);
    showList(list.head());
    const Picture screen = Picture::load(snap(1));
    const Picture picture = Picture::load(exports + "/view-0001.png");
    // The picture is the screen above the hint bar, marks and caption too.
    ASSERT_EQ(picture.width, 640);
    for (int y = 0; y < picture.height && y < 465; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(picture.at(x, y), screen.at(x, y)) << x << "," << y;
    EXPECT_GT(picture.count(kMagenta), 0);
    EXPECT_GT(picture.count(kYellow), 0);
}

TEST_F(ListMarks, ARefusedCallDropsTheMarks) {
    Chain<LNode> list({1});
    caption("never shown");
    point("p", &list.nodes[0]);
    ::testing::internal::CaptureStdout();
    showList(static_cast<const LNode*>(nullptr));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown(list.head()).count(kMagenta), 0);
}

}  // namespace
