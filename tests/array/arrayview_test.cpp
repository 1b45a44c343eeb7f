// The row and column views: cells wrapped at the screen's edge with their
// indices, the record's pointers and the marks on their cells, every slip
// red where it points or at the edge it lies beyond, and a million cells
// drawn a screen at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "array_support.h"
#include "dsview/array/columnview.h"
#include "dsview/array/ringview.h"
#include "dsview/array/rowview.h"
#include "dsview/array/showarray.h"
#include "dsview/array/seqreader.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/platform/recorder.h"
#include "dsview/view/callstate.h"
#include "dsview/view/colourroles.h"

using namespace dsview;
using namespace dsview::arraytest;

namespace {

struct PtrList {
    int* elem;
    int length;
    int listsize;
};
struct PtrStack {
    int* base;
    int* top;
    int stacksize;
};
struct Queue {
    int data[6];
    int front, rear;
};

// The red pixels right of x (to the screen's edge) between two heights.
int redRightOf(int x, int top, int bottom) {
    return colourIn(Rect{x, top, getmaxx(), bottom}, RED);
}

using ArrayViewTest = ArrayTest;

}  // namespace

TEST_F(ArrayViewTest, RowWrapsAtTheRightEdgeWithAnIndexOverEachCell) {
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i) values[static_cast<std::size_t>(i)] = i * 3;
    const ArrayModel m = readPlainArray(values.data(), 50);
    Probe<RowView> view(m);
    const DsCells& cells = *view.Cells();
    const Rect first = cells.CellRect(0);
    const int w = first.right - first.left;
    const int perLine = (getmaxx() - WinView::rightMargin - WinView::leftMargin) / w;
    EXPECT_EQ(first.left, WinView::leftMargin);
    // The last cell of the first line ends before the right margin, the next
    // starts the second line under the first.
    EXPECT_LE(cells.CellRect(static_cast<std::size_t>(perLine) - 1).right, getmaxx() - WinView::rightMargin);
    const Rect wrapped = cells.CellRect(static_cast<std::size_t>(perLine));
    EXPECT_EQ(wrapped.left, first.left);
    EXPECT_GT(wrapped.top, first.bottom + g_nTextHei);

    platform::startRecording();
    view.drawAt(0, 0);
    const std::vector<platform::DrawOp> ops = platform::stopRecording();
    std::vector<std::string> indices, labels;
    for (const auto& op : ops)
        if (op.name == "outtextxy" && op.color == DsConfig::lineClr) indices.push_back(op.text);
        else if (op.name == "outtextxy" && op.color == DsConfig::textClr) labels.push_back(op.text);
    ASSERT_GE(labels.size(), 50u);
    EXPECT_EQ(labels[49], "147");
    EXPECT_EQ(indices.back(), "49");
    // Each index centred over its cell.
    for (const auto& op : ops)
        if (op.name == "outtextxy" && op.text == "12" && op.color == DsConfig::lineClr) {
            const Rect r = cells.CellRect(12);
            EXPECT_EQ(op.args[0], r.left + (w - 2 * g_nTextWidth) / 2);
            EXPECT_LT(op.args[1], r.top);
        }
}

TEST_F(ArrayViewTest, UnusedCellsGreyAndEmpty) {
    int cells[5] = {1, 2, 0, 0, 0};
    const ArrayModel m = readSeqList(PtrList{cells, 2, 5});
    Probe<RowView> view(m);
    view.drawAt(0, 0);
    const Rect used = inner(view.Cells()->CellRect(1));
    const Rect unused = inner(view.Cells()->CellRect(3));
    EXPECT_EQ(colourIn(used, LIGHTGRAY), 0);
    EXPECT_GT(colourIn(used, DsConfig::textClr), 0);
    EXPECT_EQ(colourIn(unused, LIGHTGRAY), (unused.right - unused.left + 1) * (unused.bottom - unused.top + 1));
}

TEST_F(ArrayViewTest, MarksByIndexAndByElement) {
    int cells[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    const ArrayModel m = readSeqList(PtrList{cells, 8, 8});
    CallState state;
    state.marks.setIndexPointer("i", 2);
    state.marks.setPointer("p", &cells[5]);
    state.marks.setIndexPointer("j", 2);
    state.marks.setIndexHighlight(6, YELLOW);
    state.marks.setIndexPointer("k", 12);
    CallState::Scope scope(&state);
    testing::internal::CaptureStderr();
    Probe<RowView> view(m);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "dsview: pointIndex(\"k\", 12): the array has no cell 12 (its cells are 0 to 7)\n");
    EXPECT_EQ(view.textsReading("k = 12 (no such cell)").size(), 1u);

    std::vector<std::vector<std::string>> names;
    for (const DsPointerMark* p : view.all<DsPointerMark>()) {
        names.push_back(p->GetNames());
        const Rect cell = view.Cells()->CellRect(p->GetNames()[0] == "p" ? 5 : 2);
        // Down onto the cell's index, in the marks' colour.
        EXPECT_EQ(p->GetArrow().GetEndX(), cell.left + (cell.right - cell.left) / 2);
        EXPECT_LT(p->GetArrow().GetEndY(), cell.top - g_nTextHei);
    }
    EXPECT_EQ(names, (std::vector<std::vector<std::string>>{{"i", "j"}, {"p"}}));
    view.drawAt(0, 0);
    const Rect lit = inner(view.Cells()->CellRect(6));
    EXPECT_GT(colourIn(lit, YELLOW), (lit.right - lit.left) * (lit.bottom - lit.top) / 2);
    EXPECT_EQ(colourIn(inner(view.Cells()->CellRect(5)), YELLOW), 0);
    const Rect above = view.Cells()->CellRect(2);
    EXPECT_GT(colourIn(Rect{above.left, above.top - 40, above.right, above.top - g_nTextHei - 3}, WinView::kMarkClr), 0);
}

TEST_F(ArrayViewTest, LengthBeyondListsizeIsRedAtTheEnd) {
    int cells[4] = {1, 2, 3, 4};
    const ArrayModel m = readSeqList(PtrList{cells, 6, 4});
    Probe<RowView> view(m);
    view.drawAt(0, 0);
    const Rect last = view.Cells()->CellRect(3);
    // The arrow and "length = 6" beyond the last cell, and the length field, red.
    EXPECT_GT(redRightOf(last.right + 1, last.bottom, last.bottom + 30), 20);
    EXPECT_EQ(view.textsReading("length = 6").size(), 1u);
    int redInFields = colourIn(Rect{0, 0, getmaxx(), last.top - g_nTextHei - 4}, RED);
    EXPECT_GT(redInFields, 0);
    // Nothing else red: the cells themselves are right.
    EXPECT_EQ(colourIn(Rect{0, last.top, last.right, last.bottom}, RED), 0);

    int ok[4] = {1, 2, 3, 4};
    const ArrayModel right = readSeqList(PtrList{ok, 4, 4});
    Probe<RowView> fine(right);
    fine.drawAt(0, 0);
    EXPECT_EQ(colourIn(Rect{0, 0, getmaxx(), getmaxy()}, RED), 0);
}

TEST_F(ArrayViewTest, QueueIndicesOutsideTheCellsAreRedAtTheirEdges) {
    const ArrayModel m = readSeqQueue(Queue{{}, 7, -2});
    Probe<RowView> view(m);
    view.drawAt(0, 0);
    const Rect first = view.Cells()->CellRect(0);
    const Rect last = view.Cells()->CellRect(5);
    const auto rear = view.textsReading("rear = -2");
    const auto front = view.textsReading("front = 7");
    ASSERT_EQ(rear.size(), 1u);
    ASSERT_EQ(front.size(), 1u);
    // front beyond the last cell, rear before the first.
    EXPECT_GT(front[0]->GetStartX(), last.right);
    EXPECT_LT(rear[0]->GetStartX(), first.left);
    EXPECT_GT(redRightOf(last.right + 1, last.bottom, last.bottom + 30), 0);
    EXPECT_GT(colourIn(Rect{0, first.bottom, first.left - 1, first.bottom + 30}, RED), 0);
}

TEST_F(ArrayViewTest, StackStandsOnItsBaseWithTopBeside) {
    int cells[16] = {4, 5, 6};  // the stacks below hold 10 of them
    const ArrayModel m = readSeqStack(PtrStack{cells, cells + 3, 10});
    Probe<ColumnView> view(m);
    const DsCells& c = *view.Cells();
    EXPECT_GT(c.CellRect(0).top, c.CellRect(9).top);
    EXPECT_EQ(c.CellRect(0).top, c.CellRect(1).bottom);
    std::vector<std::string> pointers;
    for (const DsPointerMark* p : view.all<DsPointerMark>()) {
        const Rect cell = c.CellRect(p->GetNames()[0] == "top" ? 3 : 0);
        EXPECT_EQ(p->GetArrow().GetEndX(), cell.right);
        EXPECT_EQ(p->GetArrow().GetEndY(), cell.top + (cell.bottom - cell.top) / 2);
        pointers.push_back(p->GetNames()[0]);
    }
    EXPECT_EQ(pointers, (std::vector<std::string>{"base", "top"}));

    // A top beyond stacksize: red above the top cell, with how far it is.
    const ArrayModel beyond = readSeqStack(PtrStack{cells, cells + 13, 10});
    Probe<ColumnView> over(beyond);
    over.drawAt(0, 0);
    const Rect top = over.Cells()->CellRect(9);
    EXPECT_EQ(over.textsReading("top = base + 13").size(), 1u);
    EXPECT_GT(colourIn(Rect{top.right, top.top - 20, getmaxx(), top.top - 1}, RED), 20);
    EXPECT_EQ(colourIn(Rect{0, top.top, getmaxx(), over.Cells()->CellRect(0).bottom}, RED), 0);
}

TEST_F(ArrayViewTest, AMillionCellsDrawOnlyWhatTheScreenShows) {
    std::vector<int> values(1000000);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i % 1000);
    const ArrayModel m = readPlainArray(values.data(), static_cast<long long>(values.size()));
    Probe<RowView> view(m);
    const Rect far = view.Cells()->CellRect(765432);
    platform::startRecording();
    view.drawAt(0, far.top - 100);
    const std::vector<platform::DrawOp> ops = platform::stopRecording();
    // Each cell drawn writes its index.
    std::size_t cells = 0;
    bool sawIt = false;
    for (const auto& op : ops) {
        cells += op.name == "outtextxy" && op.color == DsConfig::lineClr;
        sawIt = sawIt || (op.name == "outtextxy" && op.text == "765432");
    }
    EXPECT_TRUE(sawIt);
    // A screen of cells (and a line more above and below), not a million.
    EXPECT_LT(cells, 600u);
    EXPECT_GT(cells, 100u);
}

TEST_F(ArrayViewTest, QueueRingWithFrontAndRearFromTheMiddle) {
    const ArrayModel m = readSeqQueue(Queue{{10, 11, 12, 13, 14, 15}, 4, 1});
    Probe<RingView> view(m);
    const Point c = view.Centre();
    // Every cell as far from the middle, cell 0 straight above it.
    const Rect top = view.CellBox(0);
    EXPECT_EQ(top.left + (top.right - top.left) / 2, c.x);
    EXPECT_LT(top.bottom, c.y);
    const auto distance = [&](const Rect& r) {
        const double dx = r.left + (r.right - r.left) / 2.0 - c.x, dy = r.top + (r.bottom - r.top) / 2.0 - c.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(distance(view.CellBox(i)), distance(top), 1.5) << "cell " << i;
    // front and rear point out at their cells; the cells from front round
    // to rear (4, 5, 0) hold values, the others are grey.
    for (const DsPointerMark* p : view.all<DsPointerMark>()) {
        const Rect cell = view.CellBox(p->GetNames()[0] == "front" ? 4 : 1);
        const Point tip{p->GetArrow().GetEndX(), p->GetArrow().GetEndY()};
        EXPECT_LT(std::hypot(tip.x - (cell.left + cell.right) / 2.0, tip.y - (cell.top + cell.bottom) / 2.0), 16.0);
    }
    EXPECT_EQ(view.all<DsPointerMark>().size(), 2u);
    view.drawAt(0, 0);
    EXPECT_GT(colourIn(inner(view.CellBox(2)), colour::kUnusedFill), 20);
    EXPECT_EQ(colourIn(inner(view.CellBox(5)), colour::kUnusedFill), 0);

    // A front outside the cells: said in red in the middle.
    const ArrayModel wrong = readSeqQueue(Queue{{}, 9, 1});
    Probe<RingView> wv(wrong);
    ASSERT_EQ(wv.textsReading("front = 9").size(), 1u);
    wv.drawAt(0, 0);
    EXPECT_GT(colourIn(Rect{wv.Centre().x - 40, wv.Centre().y - 12, wv.Centre().x + 40, wv.Centre().y + 12},
                       colour::kFault),
              10);
}

TEST_F(ArrayViewTest, TheKeyRTurnsAQueueIntoARingAndBack) {
    const ArrayModel m = readSeqQueue(Queue{{}, 0, 0});
    CallState state;
    CallState::Scope scope(&state);
    Probe<RowView> row(m);
    EXPECT_EQ(row.OnKey('r', 19), WinView::KeyAction::Rebuild);
    EXPECT_TRUE(state.ringView);
    EXPECT_NE(dynamic_cast<RingView*>(makeArrayView(m, state).get()), nullptr);
    Probe<RingView> ring(m);
    EXPECT_EQ(ring.OnKey('r', 19), WinView::KeyAction::Rebuild);
    EXPECT_FALSE(state.ringView);
    EXPECT_NE(dynamic_cast<RowView*>(makeArrayView(m, state).get()), nullptr);
    // A list is no ring.
    int cells[3] = {1, 2, 3};
    const ArrayModel list = readSeqList(PtrList{cells, 3, 3});
    Probe<RowView> plain(list);
    EXPECT_EQ(plain.OnKey('r', 19), WinView::KeyAction::Ignored);
}
