// The storage views: every field a cell with its value, every pointer an
// arrow that ends on the box it points to and never runs through a box,
// null pointers as the red ^, and what is wrong in red.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dspolyarrow.h"
#include "dsview/draw/dsroutes.h"
#include "dsview/draw/dstext.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/adjacencylistview.h"
#include "dsview/graph/storage/matrixview.h"
#include "dsview/graph/storage/multilistview.h"
#include "dsview/graph/storage/orthogonallistview.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "graphinfo_support.h"
#include "graphview_support.h"
#include "storage_support.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::graphtest;
using platform::DrawOp;

namespace {

using Matrix = std::vector<std::vector<int>>;

template <typename View>
class Probe : public View {
public:
    using View::View;
    std::vector<const DsSrc*> drawables() {
        std::vector<const DsSrc*> out;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) { static_cast<std::vector<const DsSrc*>*>(extra)->push_back(src); },
            &out);
        return out;
    }
    template <typename T>
    std::vector<const T*> all() {
        std::vector<const T*> out;
        for (const DsSrc* d : drawables())
            if (const T* t = dynamic_cast<const T*>(d)) out.push_back(t);
        return out;
    }
    // The picture at the origin, on a cleared screen.
    void drawAll() {
        clearviewport();
        for (const DsSrc* d : drawables())
            d->Draw(0, 0);
    }
};

// One straight piece of an arrow.
struct Segment {
    Point a, b;
};

// Where a straight arrow of a storage view starts: level with its tip, or
// straight above or below it at the far end of its bounds.
Point startOf(const DsArrow& a) {
    const Rect r = a.GetBounds();
    Point start{a.GetStartX(), a.GetEndY()};
    if (a.GetStartX() == a.GetEndX()) start.y = a.GetEndY() == r.bottom ? r.top : r.bottom;
    return start;
}

bool inside(const Rect& r, Point p) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}
bool onEdge(const Rect& r, Point p) {
    const bool inX = p.x >= r.left && p.x <= r.right, inY = p.y >= r.top && p.y <= r.bottom;
    return inX && inY && (p.x == r.left || p.x == r.right || p.y == r.top || p.y == r.bottom);
}

// Every arrow of a view as its pieces: straight ones, bent ones and the
// routed ones of the grid views.
template <typename View>
std::vector<std::vector<Segment>> arrowsOf(View& view) {
    std::vector<std::vector<Segment>> out;
    for (const DsSrc* d : view.drawables()) {
        if (const auto* a = dynamic_cast<const DsArrow*>(d)) {
            out.push_back({Segment{startOf(*a), Point{a->GetEndX(), a->GetEndY()}}});
        } else if (const auto* p = dynamic_cast<const DsPolyArrow*>(d)) {
            std::vector<Segment> pieces;
            for (int i = 1; i < p->PointCount(); ++i)
                pieces.push_back(Segment{p->PointAt(i - 1), p->PointAt(i)});
            out.push_back(pieces);
        } else if (const auto* r = dynamic_cast<const DsRoutes*>(d)) {
            for (int k = 0; k < r->Count(); ++k) {
                std::vector<Segment> pieces;
                for (int i = 1; i < r->PointCount(k); ++i)
                    pieces.push_back(Segment{r->PointAt(k, i - 1), r->PointAt(k, i)});
                out.push_back(pieces);
            }
        }
    }
    return out;
}

// Whether an axis-parallel or slanted piece passes through the inside of r
// (its ends on the edge do not count), checked pixel by pixel.
bool crosses(const Segment& s, const Rect& r) {
    const int steps = std::max(std::abs(s.b.x - s.a.x), std::abs(s.b.y - s.a.y));
    for (int i = 0; i <= steps; ++i) {
        const Point p{s.a.x + (steps == 0 ? 0 : (s.b.x - s.a.x) * i / steps),
                      s.a.y + (steps == 0 ? 0 : (s.b.y - s.a.y) * i / steps)};
        if (inside(r, p)) return true;
    }
    return false;
}

class StorageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        WinView::leftMargin = 20;
        WinView::topMargin = 30;
        DsConfig::nodeMinLen = 30;
        DsConfig::lineClr = BLUE;
        DsConfig::textClr = GREEN;
        StorageView::arrowLength = 24;
        StorageView::rowInterval = 18;
    }
    void TearDown() override {
        if (platform::isRecording()) platform::stopRecording();
        closegraph();
        StorageView::arrowLength = 24;
        StorageView::rowInterval = 18;
        graphread::useDefaultNoArc();
    }

    // Every arrow ends on the edge of a box (straight arrows from the
    // start's field, routed ones after leaving it), and no piece of an arrow
    // passes through a box other than the one it starts in.
    template <typename View>
    static void expectArrowsInTheGaps(Probe<View>& view) {
        std::vector<Rect> boxes;
        for (const DsFieldBox* b : view.template all<DsFieldBox>())
            boxes.push_back(b->GetRect());
        for (const DsMatrixCells* cells : view.template all<DsMatrixCells>())
            boxes.push_back(cells->GetBounds());
        for (const std::vector<Segment>& pieces : arrowsOf(view)) {
            const Point tip = pieces.back().b;
            const bool ends = std::any_of(boxes.begin(), boxes.end(), [&](const Rect& r) { return onEdge(r, tip); });
            EXPECT_TRUE(ends) << "an arrow ends at " << tip << ", on no box";
            const Point start = pieces.front().a;
            for (const Rect& r : boxes) {
                if (inside(r, start) || onEdge(r, start)) continue;  // the box it leaves
                for (const Segment& s : pieces)
                    EXPECT_FALSE(crosses(s, r)) << "an arrow from " << start << " runs through the box at "
                                                << Point{r.left, r.top};
            }
        }
    }

    GraphSettingsGuard guard;
};

// The arrow that starts at (x, y): its tip.
template <typename View>
Point tipFrom(Probe<View>& view, Point start) {
    for (const std::vector<Segment>& pieces : arrowsOf(view))
        if (pieces.front().a == start) return pieces.back().b;
    ADD_FAILURE() << "no arrow starts at " << start;
    return Point{-1, -1};
}

// The red pixels of the screen inside r.
int redIn(const Rect& r) {
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            count += testsupport::shownAt(x, y) == RED;
    return count;
}

// ---- adjacency matrix -------------------------------------------------------------

TEST_F(StorageViewTest, MatrixCellsHoldTheirValuesAndInfinity) {
    const int inf = INT_MAX;
    MatrixGraph g(DN, Matrix{{inf, 5, inf}, {inf, inf, -3}, {12, inf, inf}}, 3);
    const GraphModel model = readGraph(g.g);
    Probe<MatrixView> view(model);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(view.VertexBox(i), nullptr);
        EXPECT_EQ(fieldsOf(*view.VertexBox(i)), (Fields{std::to_string(vertexValue(i))}));
    }
    const DsMatrixCells* cells = view.Cells();
    ASSERT_NE(cells, nullptr);
    const std::string infinity(1, kInfinityChar);
    const std::vector<std::vector<std::string>> shown{
        {infinity, "5", infinity}, {infinity, infinity, "-3"}, {"12", infinity, infinity}};
    testsupport::enterGraphics();
    platform::startRecording();
    cells->Draw(0, 0);
    const std::vector<DrawOp> texts = testsupport::opsNamed(platform::stopRecording(), "outtextxy");
    ASSERT_EQ(texts.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const DrawOp& op = texts[static_cast<std::size_t>(i * 3 + j)];
            const Rect r = cells->CellRect(i, j);
            EXPECT_EQ(op.text, shown[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) << i << "," << j;
            // Centred in its cell.
            const int width = static_cast<int>(op.text.size()) * 8;
            EXPECT_EQ(op.args[0], r.left + (r.right - r.left - width) / 2);
            EXPECT_EQ(op.args[1], r.top + 3);
            EXPECT_EQ(op.color, op.text == infinity ? DARKGRAY : GREEN);
        }
    }
    // Each row pointer an arrow to its row's first cell.
    for (int i = 0; i < 3; ++i) {
        const Rect first = cells->CellRect(i, 0);
        bool found = false;
        for (const DsArrow* a : view.all<DsArrow>())
            found = found || (a->GetEndX() == first.left && a->GetEndY() == first.top + 7);
        EXPECT_TRUE(found) << "row " << i;
    }
    // The infinity glyph is on the screen.
    view.drawAll();
    const Rect inf00 = cells->CellRect(0, 0);
    int ink = 0;
    for (int y = inf00.top + 1; y < inf00.bottom; ++y)
        for (int x = inf00.left + 1; x < inf00.right; ++x)
            ink += testsupport::shownAt(x, y) == DARKGRAY;
    EXPECT_GT(ink, 4);
}

// INT_MAX and 0 both mean no arc: the same storage picture and the same
// circle; a graph's no-arc cell shows 0.
TEST_F(StorageViewTest, InfinityAndZeroGiveOnePicture) {
    const int inf = INT_MAX;
    MatrixGraph zeros(DN, Matrix{{0, 5}, {7, 0}});
    MatrixGraph infinities(DN, Matrix{{inf, 5}, {7, inf}}, 2);
    const GraphModel a = readGraph(zeros.g);
    const GraphModel b = readGraph(infinities.g);
    testsupport::enterGraphics();
    auto picture = [](auto& view) {
        view.drawAll();
        std::vector<int> pixels;
        for (int y = 0; y < 464; ++y)
            for (int x = 0; x < 640; ++x)
                pixels.push_back(testsupport::shownAt(x, y));
        return pixels;
    };
    Probe<MatrixView> va(a), vb(b);
    EXPECT_EQ(picture(va), picture(vb));
    GraphView ca(a), cb(b);
    auto circle = [&](GraphView& view) {
        clearviewport();
        for (const DsSrc* d : view.drawables())
            d->Draw(0, 0);
        std::vector<int> pixels;
        for (int y = 0; y < 464; ++y)
            for (int x = 0; x < 640; ++x)
                pixels.push_back(testsupport::shownAt(x, y));
        return pixels;
    };
    EXPECT_EQ(circle(ca), circle(cb));

    MatrixGraph graph(DG, Matrix{{0, 1}, {0, 0}});
    const GraphModel gm = readGraph(graph.g);
    Probe<MatrixView> vg(gm);
    char text[24];
    int colour = 0;
    vg.Cells()->CellText(0, 0, text, colour);
    EXPECT_STREQ(text, "0");
    vg.Cells()->CellText(0, 1, text, colour);
    EXPECT_STREQ(text, "1");
}

// Null arrays are drawn as null pointers, and nothing behind them is read.
TEST_F(StorageViewTest, MatrixWithoutArcsOrWithNullRows) {
    int vexs[2] = {1, 2};
    MGraph noArcs{vexs, nullptr, 2, 0, DG};
    const GraphModel none = readGraph(noArcs);
    Probe<MatrixView> empty(none);
    EXPECT_EQ(empty.Cells(), nullptr);

    MGraph nullArcs{vexs, nullptr, 2, 1, DG};
    const GraphModel nul = readGraph(nullArcs);
    Probe<MatrixView> view(nul);
    EXPECT_EQ(view.Cells(), nullptr);
    // The header's arcs field is the null pointer.
    int nullFields = 0;
    for (const DsFieldBox* b : view.all<DsFieldBox>())
        nullFields += fieldsOf(*b) == Fields{"^"};
    EXPECT_EQ(nullFields, 1);

    int row0[2] = {0, 1};
    int* rows[2] = {row0, nullptr};
    MGraph nullRow{vexs, rows, 2, 1, DG};
    const GraphModel half = readGraph(nullRow);
    Probe<MatrixView> rowsView(half);
    ASSERT_NE(rowsView.Cells(), nullptr);
    testsupport::enterGraphics();
    platform::startRecording();
    rowsView.Cells()->Draw(0, 0);
    EXPECT_EQ(testsupport::opsNamed(platform::stopRecording(), "outtextxy").size(), 2u) << "row 1 has no cells";
    nullFields = 0;
    for (const DsFieldBox* b : rowsView.all<DsFieldBox>())
        nullFields += fieldsOf(*b) == Fields{"^"};
    EXPECT_EQ(nullFields, 1) << "the null row pointer";
}

// ---- adjacency lists ------------------------------------------------------------------

TEST_F(StorageViewTest, AdjacencyListChainsAlongTheirRows) {
    ListGraph g(DN, Chains{{{2, 8}, {1, 3}}, {}, {{0, 4}}});
    const GraphModel model = readGraph(g.g);
    Probe<AdjacencyListView> view(model);
    EXPECT_EQ(fieldsOf(*view.VertexBox(0)), (Fields{"100", "*"}));
    EXPECT_EQ(fieldsOf(*view.VertexBox(1)), (Fields{"101", "^"}));
    EXPECT_EQ(fieldsOf(*view.VertexBox(2)), (Fields{"102", "*"}));
    // Boxes in the order the reader met them: 0's chain, then 2's.
    EXPECT_EQ(fieldsOf(*view.StorageBox(0)), (Fields{"2", "8", "*"}));
    EXPECT_EQ(fieldsOf(*view.StorageBox(1)), (Fields{"1", "3", "^"}));
    EXPECT_EQ(fieldsOf(*view.StorageBox(2)), (Fields{"0", "4", "^"}));
    const Rect head0 = view.VertexBox(0)->GetRect();
    const Rect first = view.StorageBox(0)->GetRect();
    const Rect second = view.StorageBox(1)->GetRect();
    EXPECT_EQ(first.top, head0.top) << "the chain runs along the vertex's row";
    EXPECT_EQ(second.top, head0.top);
    EXPECT_GT(second.left, first.right);
    EXPECT_GT(view.StorageBox(2)->GetRect().top, head0.bottom);
    // firstarc to the first node's left edge, nextarc to the second's.
    const DsFieldBox& h0 = *view.VertexBox(0);
    EXPECT_EQ(tipFrom(view, Point{h0.FieldCenterX(1), h0.CenterY()}), (Point{first.left, h0.CenterY()}));
    const DsFieldBox& n0 = *view.StorageBox(0);
    EXPECT_EQ(tipFrom(view, Point{n0.FieldCenterX(2), n0.CenterY()}), (Point{second.left, n0.CenterY()}));
    // The null mark is on the screen, red, in the last field.
    testsupport::enterGraphics();
    view.drawAll();
    const DsFieldBox& n1 = *view.StorageBox(1);
    EXPECT_GT(redIn(Rect{n1.FieldLeft(2) + 1, n1.GetRect().top + 1, n1.FieldRight(2) - 1, n1.GetRect().bottom - 1}),
              3);
    EXPECT_EQ(redIn(Rect{n0.FieldLeft(2) + 1, n0.GetRect().top + 1, n0.FieldRight(2) - 1, n0.GetRect().bottom - 1}),
              0);
    expectArrowsInTheGaps(view);
}

TEST_F(StorageViewTest, OneSidedEdgeAndLoopingChainAreRed) {
    ListGraph g(UDG, Chains{{{1, 1}, {2, 1}}, {{0, 1}}, {}});
    const GraphModel model = readGraph(g.g);
    Probe<AdjacencyListView> view(model);
    const DsFieldBox& oneSided = *view.StorageBox(1);
    EXPECT_EQ(fieldsOf(oneSided), (Fields{"2", "^"}));
    EXPECT_EQ(oneSided.GetLineClr(), RED);
    EXPECT_EQ(oneSided.TextColourOf(0), RED);
    EXPECT_EQ(view.StorageBox(0)->GetLineClr(), BLUE);

    ListGraph loop(DG, Chains{{{1, 1}, {2, 1}, {0, 1}}, {}, {}});
    loop.nodes[2].nextarc = &loop.nodes[1];
    const GraphModel looping = readGraph(loop.g);
    Probe<AdjacencyListView> lv(looping);
    const DsFieldBox& last = *lv.StorageBox(2);
    const DsFieldBox& back = *lv.StorageBox(1);
    EXPECT_EQ(fieldsOf(last), (Fields{"0", "*"}));
    // The link back runs under the row into the box it returns to, in red.
    const DsPolyArrow* red = nullptr;
    for (const DsPolyArrow* p : lv.all<DsPolyArrow>())
        if (p->PointAt(0) == (Point{last.FieldCenterX(1), last.CenterY()})) red = p;
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetLineClr(), RED);
    const Point tip = red->PointAt(red->PointCount() - 1);
    EXPECT_EQ(tip.y, back.GetRect().bottom);
    EXPECT_GE(tip.x, back.GetRect().left);
    EXPECT_LE(tip.x, back.GetRect().right);
    // The loop mark "#2" twice, in red: above the link back and above the box.
    int marks = 0;
    for (const DsText* t : lv.all<DsText>()) {
        if (std::strcmp(t->GetText(), "#2") != 0) continue;
        ++marks;
        testsupport::enterGraphics();
        const std::vector<DrawOp> ops = testsupport::opsNamed(graphtest::drawOps(*t), "outtextxy");
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].color, RED);
    }
    EXPECT_EQ(marks, 2);
    expectArrowsInTheGaps(lv);
}

// ---- orthogonal lists ------------------------------------------------------------------

TEST_F(StorageViewTest, OrthogonalBoxesInAGridOfTailAndHead) {
    OrthoGraph g(DG, 3, {{0, 1, 1}, {0, 2, 1}, {1, 2, 1}, {2, 0, 1}});
    const GraphModel model = readGraph(g.g);
    Probe<OrthogonalListView> view(model);
    auto boxOf = [&](int tail, int head) -> const DsFieldBox& {
        for (std::size_t k = 0; k < model.boxes.size(); ++k)
            if (model.boxes[k].end[0] == tail && model.boxes[k].end[1] == head) return *view.StorageBox(static_cast<int>(k));
        ADD_FAILURE() << "no box " << tail << "->" << head;
        return *view.StorageBox(0);
    };
    const Rect b01 = boxOf(0, 1).GetRect(), b02 = boxOf(0, 2).GetRect(), b12 = boxOf(1, 2).GetRect(),
               b20 = boxOf(2, 0).GetRect();
    // Each box at the head of its chains: 1->2 came after 0->2.
    EXPECT_EQ(fieldsOf(boxOf(1, 2)), (Fields{"1", "2", "*", "^"}));
    EXPECT_EQ(fieldsOf(boxOf(0, 2)), (Fields{"0", "2", "^", "*"}));
    // Rows by tail: the vertex's own row.
    EXPECT_EQ(b01.top, view.VertexBox(0)->GetRect().top);
    EXPECT_EQ(b02.top, b01.top);
    EXPECT_EQ(b12.top, view.VertexBox(1)->GetRect().top);
    EXPECT_EQ(b20.top, view.VertexBox(2)->GetRect().top);
    // Columns by head, in index order.
    EXPECT_LT(b20.left, b01.left);
    EXPECT_LT(b01.left, b02.left);
    EXPECT_EQ(b12.left, b02.left);
    // 1->2's hlink leads up to 0->2, the next arc into 2, and enters it
    // from the top as every hlink does.
    const DsFieldBox& below = boxOf(1, 2);
    const Point up = tipFrom(view, Point{below.FieldCenterX(2), below.CenterY()});
    EXPECT_EQ(up.y, b02.top);
    EXPECT_TRUE(onEdge(b02, up)) << up;
    const DsFieldBox& top = boxOf(0, 2);
    // 0's firstout leads to 0->2, the arc added last, across 0->1: routed.
    const DsFieldBox& head0 = *view.VertexBox(0);
    const Point out = tipFrom(view, Point{head0.FieldCenterX(2), head0.CenterY()});
    EXPECT_TRUE(onEdge(b02, out)) << out;
    // and 0->2's tlink back to 0->1.
    EXPECT_TRUE(onEdge(b01, tipFrom(view, Point{top.FieldCenterX(3), top.CenterY()})));
    expectArrowsInTheGaps(view);
}

TEST_F(StorageViewTest, OrthogonalListWithOnlyItsLeavingChains) {
    OrthoGraph g(DN, 3, {{0, 1, 4}, {1, 2, 5}}, /*entering=*/false);
    const GraphModel model = readGraph(g.g);
    Probe<OrthogonalListView> view(model);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(view.StorageBox(k)->GetLineClr(), RED);
        EXPECT_EQ(fieldsOf(*view.StorageBox(k))[2], "^") << "no hlink";
    }
    EXPECT_EQ(fieldsOf(*view.VertexBox(1)), (Fields{"101", "^", "*"}));
    GraphView circle(model);
    testsupport::enterGraphics();
    for (int k = 0; k < 2; ++k) {
        const std::vector<DrawOp> lines = testsupport::opsNamed(drawOps(*circle.ArcLine(k)), "line");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].color, RED);
    }
}

// ---- multilists ---------------------------------------------------------------------------

TEST_F(StorageViewTest, MultilistEdgesWithTheirTwoLinks) {
    TextbookMulti g(UDN, 3, {{0, 1, 4}, {0, 2, 5}, {1, 2, 6}});
    const GraphModel model = readGraph(g.g);
    Probe<MultilistView> view(model);
    EXPECT_EQ(fieldsOf(*view.VertexBox(0)), (Fields{"100", "*"}));
    for (std::size_t k = 0; k < model.boxes.size(); ++k) {
        const GraphModel::Box& b = model.boxes[k];
        const DsFieldBox& box = *view.StorageBox(static_cast<int>(k));
        const Fields f = fieldsOf(box);
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0], "0") << "mark";
        EXPECT_EQ(f[1], std::to_string(b.end[0]));
        EXPECT_EQ(f[3], std::to_string(b.end[1]));
        EXPECT_EQ(f[5], b.weight);
        EXPECT_EQ(box.GetRect().top, view.VertexBox(b.end[0])->GetRect().top) << "row by ivex";
        // ilink and jlink each end on the box they point to.
        for (int link = 0; link < 2; ++link) {
            const int target = b.link[link].box;
            EXPECT_EQ(f[link == 0 ? 2 : 4], target < 0 ? "^" : "*");
            if (target < 0) continue;
            const Point tip = tipFrom(view, Point{box.FieldCenterX(link == 0 ? 2 : 4), box.CenterY()});
            EXPECT_TRUE(onEdge(view.StorageBox(target)->GetRect(), tip)) << "box " << k << " link " << link;
        }
    }
    expectArrowsInTheGaps(view);
}

TEST_F(StorageViewTest, MultilistEdgeOnOneChainOnly) {
    MultiGraph g(UDG, {{0, 1, 1}, {1, 2, 1}}, {{0}, {0, 1}, {}});
    const GraphModel model = readGraph(g.g);
    Probe<MultilistView> view(model);
    EXPECT_EQ(view.StorageBox(0)->GetLineClr(), BLUE);
    EXPECT_EQ(view.StorageBox(1)->GetLineClr(), RED);
    EXPECT_EQ(fieldsOf(*view.VertexBox(2)), (Fields{"102", "^"}));
}

// ---- the grid views as textbooks draw them ---------------------------------------------

// Where an arrow's field family enters its box: a row's chain (tlink,
// ilink, firstout) from the left, a column's (hlink, jlink, firstin) from
// the top.
enum class Enters { Left, Top };

// The pointer fields of a grid view's boxes by where their arrows start,
// with the side each must enter by (a multilist's firstedge as the chain
// goes on: from the left into a box that holds the vertex as ivex).
struct FieldStart {
    Point at;
    Enters side;
};

template <typename View>
std::vector<FieldStart> gridFieldStarts(Probe<View>& view, const GraphModel& m, bool orthogonal) {
    std::vector<FieldStart> out;
    for (int v = 0; v < m.vertexCount(); ++v) {
        const DsFieldBox& head = *view.VertexBox(v);
        if (orthogonal) {
            out.push_back({Point{head.FieldCenterX(1), head.CenterY()}, Enters::Top});
            out.push_back({Point{head.FieldCenterX(2), head.CenterY()}, Enters::Left});
        } else {
            const int first = m.heads[static_cast<std::size_t>(v)].first.box;
            const bool asI = first >= 0 && m.boxes[static_cast<std::size_t>(first)].end[0] == v;
            out.push_back({Point{head.FieldCenterX(1), head.CenterY()}, asI ? Enters::Left : Enters::Top});
        }
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const DsFieldBox& box = *view.StorageBox(static_cast<int>(k));
        const int first = orthogonal ? 2 : m.fields.hasMark ? 2 : 1;  // hlink or ilink
        const int second = orthogonal ? 3 : first + 2;                 // tlink or jlink
        out.push_back({Point{box.FieldCenterX(first), box.CenterY()}, orthogonal ? Enters::Top : Enters::Left});
        out.push_back({Point{box.FieldCenterX(second), box.CenterY()}, orthogonal ? Enters::Left : Enters::Top});
    }
    return out;
}

// Two pieces of different arrows that run along one line, or side by side
// closer than the tracks' four pixels, over a stretch they share.
bool tooClose(const Segment& a, const Segment& b) {
    const bool levelA = a.a.y == a.b.y, levelB = b.a.y == b.b.y;
    if (levelA != levelB) return false;
    const int offA = levelA ? a.a.y : a.a.x, offB = levelB ? b.a.y : b.a.x;
    if (std::abs(offA - offB) >= 4) return false;
    const int loA = levelA ? std::min(a.a.x, a.b.x) : std::min(a.a.y, a.b.y);
    const int hiA = levelA ? std::max(a.a.x, a.b.x) : std::max(a.a.y, a.b.y);
    const int loB = levelA ? std::min(b.a.x, b.b.x) : std::min(b.a.y, b.b.y);
    const int hiB = levelA ? std::max(b.a.x, b.b.x) : std::max(b.a.y, b.b.y);
    return std::min(hiA, hiB) > std::max(loA, loB);
}

struct GridCase {
    const char* name;
    bool orthogonal;
    int vertices;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridRouting : public StorageViewTest, public ::testing::WithParamInterface<GridCase> {};

// Every arrow ends on the side its field names, in that side's colour,
// each piece on a track of its own (no piece of one arrow along, or within
// four pixels beside, a piece of another), and through no box.
TEST_P(GridRouting, EachChainEntersByItsSideOnTracksOfItsOwn) {
    const GridCase& c = GetParam();
    const int n = c.vertices;
    std::vector<ArcIn> arcs;
    std::vector<Edge> edges;
    for (int i = 0; i < n; ++i) {
        arcs.push_back(ArcIn{i, (i + 1) % n, 1 + i % 9});
        arcs.push_back(ArcIn{i, (i + 7) % n, 2 + i % 5});
        edges.push_back(Edge{i, (i + 1) % n, 1 + i % 9});
        if (i % 2 == 0) edges.push_back(Edge{i, (i + 5) % n, 2 + i % 5});
    }
    OrthoGraph og(DN, n, arcs);
    TextbookMulti ml(UDN, n, edges);
    const GraphModel model = c.orthogonal ? readGraph(og.g) : readGraph(ml.g);
    ASSERT_TRUE(model.problems.empty());
    auto check = [&](auto& view) {
        const std::vector<std::vector<Segment>> arrows = arrowsOf(view);
        const std::vector<FieldStart> starts = gridFieldStarts(view, model, c.orthogonal);
        std::vector<const DsRoutes*> routes = view.template all<DsRoutes>();
        ASSERT_EQ(routes.size(), 1u);
        int routed = 0;
        for (int k = 0; k < routes[0]->Count(); ++k) {
            const Point start = routes[0]->PointAt(k, 0);
            const Point tip = routes[0]->PointAt(k, routes[0]->PointCount(k) - 1);
            const Point before = routes[0]->PointAt(k, routes[0]->PointCount(k) - 2);
            const auto field = std::find_if(starts.begin(), starts.end(), [&](const FieldStart& f) { return f.at == start; });
            ASSERT_NE(field, starts.end()) << "an arrow from " << start << ", no pointer field";
            ++routed;
            const DsFieldBox* target = nullptr;
            for (const DsFieldBox* b : view.template all<DsFieldBox>())
                if (onEdge(b->GetRect(), tip)) target = b;
            ASSERT_NE(target, nullptr) << tip;
            const Rect t = target->GetRect();
            if (field->side == Enters::Left) {
                EXPECT_EQ(tip.x, t.left) << "from " << start;
                EXPECT_TRUE(tip.y > t.top && tip.y < t.bottom) << "from " << start;
                EXPECT_LT(before.x, tip.x) << "from " << start << ": rightwards into the box";
                EXPECT_EQ(routes[0]->ColourOf(k), DsConfig::lineClr);
            } else {
                EXPECT_EQ(tip.y, t.top) << "from " << start;
                EXPECT_TRUE(tip.x > t.left && tip.x < t.right) << "from " << start;
                EXPECT_LT(before.y, tip.y) << "from " << start << ": down into the box";
                EXPECT_EQ(routes[0]->ColourOf(k), colour::kSecondLink);
            }
        }
        // Every non-null link of the model has its arrow.
        int links = 0;
        for (const GraphModel::Head& h : model.heads)
            links += (h.first.box >= 0) + (c.orthogonal && h.out.box >= 0);
        for (const GraphModel::Box& b : model.boxes)
            links += (b.link[0].box >= 0) + (b.link[1].box >= 0);
        EXPECT_EQ(routed, links);
        for (std::size_t i = 0; i < arrows.size(); ++i)
            for (std::size_t j = i + 1; j < arrows.size(); ++j)
                for (const Segment& a : arrows[i])
                    for (const Segment& b : arrows[j])
                        EXPECT_FALSE(tooClose(a, b)) << "arrows from " << arrows[i].front().a << " and "
                                                     << arrows[j].front().a << " share a track at " << a.a;
        expectArrowsInTheGaps(view);
    };
    if (c.orthogonal) {
        Probe<OrthogonalListView> view(model);
        check(view);
    } else {
        Probe<MultilistView> view(model);
        check(view);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, GridRouting,
                         ::testing::Values(GridCase{"orthogonal5", true, 5}, GridCase{"orthogonal20", true, 20},
                                           GridCase{"multilist6", false, 6}, GridCase{"multilist20", false, 20}),
                         [](const ::testing::TestParamInfo<GridCase>& p) { return std::string(p.param.name); });

// Where two arrows cross, the one along the gap is drawn through and the
// one across it cut: background on both sides of the level line.
TEST_F(StorageViewTest, CrossingArrowsLeaveAGap) {
    OrthoGraph g(DG, 4, {{0, 2, 1}, {1, 3, 1}, {2, 0, 1}, {3, 1, 1}, {0, 3, 1}});
    const GraphModel model = readGraph(g.g);
    Probe<OrthogonalListView> view(model);
    testsupport::enterGraphics();
    view.drawAll();
    const std::vector<std::vector<Segment>> arrows = arrowsOf(view);
    int crossings = 0;
    for (std::size_t i = 0; i < arrows.size(); ++i)
        for (std::size_t j = 0; j < arrows.size(); ++j) {
            if (i == j) continue;
            for (const Segment& level : arrows[i]) {
                if (level.a.y != level.b.y) continue;
                for (const Segment& upright : arrows[j]) {
                    if (upright.a.x != upright.b.x) continue;
                    const int x = upright.a.x, y = level.a.y;
                    // Strictly inside both, clear of the level piece's corners.
                    if (x <= std::min(level.a.x, level.b.x) + 3 || x >= std::max(level.a.x, level.b.x) - 3) continue;
                    if (y <= std::min(upright.a.y, upright.b.y) + 3 || y >= std::max(upright.a.y, upright.b.y) - 3) continue;
                    ++crossings;
                    // Colour 0 is the background, as white is.
                    auto blank = [](int c) { return c == 0 || c == WHITE; };
                    EXPECT_FALSE(blank(testsupport::shownAt(x, y))) << "the level line goes through at " << Point{x, y};
                    for (int d : {-2, -1, 1, 2})
                        EXPECT_TRUE(blank(testsupport::shownAt(x, y + d))) << "no gap at " << Point{x, y + d};
                }
            }
        }
    EXPECT_GT(crossings, 0) << "the fixture has crossing arrows";
}

// The node templates name the fields above the boxes, each link's name in
// the colour of its arrows, and the multilist's mark is grey.
TEST_F(StorageViewTest, TemplatesNameTheFieldsInTheirColours) {
    OrthoGraph og(DN, 3, {{0, 1, 4}, {1, 2, 5}});
    TextbookMulti ml(UDG, 3, {{0, 1, 1}, {1, 2, 1}});
    const GraphModel mo = readGraph(og.g), mm = readGraph(ml.g);
    Probe<OrthogonalListView> ortho(mo);
    Probe<MultilistView> multi(mm);
    auto templateOf = [](auto& view, const Fields& names) -> const DsFieldBox* {
        for (const DsFieldBox* b : view.template all<DsFieldBox>())
            if (fieldsOf(*b) == names) return b;
        return nullptr;
    };
    const DsFieldBox* arc = templateOf(ortho, Fields{"tailvex", "headvex", "hlink", "tlink", "weight"});
    const DsFieldBox* edge = templateOf(multi, Fields{"mark", "ivex", "ilink", "jvex", "jlink"});
    const DsFieldBox* vertex = templateOf(ortho, Fields{"data", "firstin", "firstout"});
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(arc->TextColourOf(2), colour::kSecondLink);
    EXPECT_EQ(arc->TextColourOf(3), DsConfig::lineClr);
    EXPECT_EQ(arc->TextColourOf(4), colour::kWeight);
    EXPECT_EQ(vertex->TextColourOf(1), colour::kSecondLink);
    EXPECT_EQ(edge->TextColourOf(0), colour::kQuiet);
    EXPECT_EQ(edge->TextColourOf(4), colour::kSecondLink);
    // Above the boxes: the template's bottom over the first row.
    EXPECT_LT(arc->GetRect().bottom, ortho.VertexBox(0)->GetRect().top);
    // The boxes' own fields: weights apart from the indices, marks grey.
    EXPECT_EQ(ortho.StorageBox(0)->TextColourOf(4), colour::kWeight);
    EXPECT_EQ(ortho.StorageBox(0)->TextColourOf(0), DsConfig::textClr);
    EXPECT_EQ(multi.StorageBox(0)->TextColourOf(0), colour::kQuiet);
    // No field list written with '|', which the font draws like an l.
    for (const DsText* t : ortho.all<DsText>())
        EXPECT_EQ(std::string(t->GetText()).find('|'), std::string::npos) << t->GetText();
}

// ---- readable at a textbook's size ------------------------------------------------------

// A city map of 30 vertices and 60 arcs, each form: every arrow in the gaps.
TEST_F(StorageViewTest, ThirtyVerticesSixtyArcsEveryForm) {
    std::vector<ArcIn> arcs;
    for (int i = 0; i < 30; ++i) {
        arcs.push_back(ArcIn{i, (i + 1) % 30, 1 + i % 9});
        arcs.push_back(ArcIn{i, (i + 7) % 30, 2 + i % 5});
    }
    Matrix matrix(30, std::vector<int>(30, 0));
    Chains chains(30);
    std::vector<Edge> edges;
    for (const ArcIn& a : arcs) {
        matrix[static_cast<std::size_t>(a.tail)][static_cast<std::size_t>(a.head)] = a.weight;
        chains[static_cast<std::size_t>(a.tail)].insert(chains[static_cast<std::size_t>(a.tail)].begin(),
                                                        Link{a.head, a.weight});
        edges.push_back(Edge{a.tail, a.head, a.weight});
    }
    MatrixGraph mg(DN, matrix);
    ListGraph lg(DN, chains);
    OrthoGraph og(DN, 30, arcs);
    TextbookMulti ml(UDN, 30, edges);
    const GraphModel m1 = readGraph(mg.g), m2 = readGraph(lg.g), m3 = readGraph(og.g), m4 = readGraph(ml.g);
    for (const GraphModel* m : {&m1, &m2, &m3, &m4})
        EXPECT_TRUE(m->problems.empty());
    Probe<MatrixView> v1(m1);
    Probe<AdjacencyListView> v2(m2);
    Probe<OrthogonalListView> v3(m3);
    Probe<MultilistView> v4(m4);
    expectArrowsInTheGaps(v1);
    expectArrowsInTheGaps(v2);
    expectArrowsInTheGaps(v3);
    expectArrowsInTheGaps(v4);
}

}  // namespace
