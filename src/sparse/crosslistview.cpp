/*
 * Draws a sparse matrix stored as crossed chains: row heads down the left, column heads along the
 * top, and a box of five fields for each node at the crossing of its row and column. The
 * constructor does the whole layout, in an order that matters: sizes first, then grid places, then
 * boxes, and the links last, because AddLink reads the finished boxes and the places in m_Row and
 * m_Col. What the model has marked as wrong is drawn in the fault colour.
 */
#include "dsview/sparse/crosslistview.h"

#include <algorithm>
#include <memory>
#include <string>

#include "dsview/draw/dsbar.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/draw/dspolyarrow.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/recordheader.h"

namespace dsview {

namespace {

constexpr int kGap = 26;  // between two columns of boxes, and two rows

int widthOf(const std::string& s) {
    return textwidth(s.c_str());
}

}  // namespace

CrossListView::CrossListView(const CrossModel& model) : m_Model(model), m_FieldHei(g_nTextHei + 6) {
    const CrossModel& m = m_Model;
    const int h = m_FieldHei;
    // Entries are looked up below by node index, so the marks must be resolved against the
    // addresses in node order.
    m_Marks = ResolveNodeMarks(m.addresses);
    std::vector<RecordField> fields;
    for (const ArrayModel::Field& f : m.fields)
        fields.push_back(RecordField{f.name, DsFieldBox::Field::Value, f.text, f.wrong});
    addRecordFields(srcList, PictureTop(), h, WinView::leftMargin + 20, WinView::leftMargin, fields);
    const int top = PictureTop() + g_nTextHei + 3 + h + 12;

    // Every box gets the same field widths, those of the widest text, so that one column pitch
    // fits all. Starting from h keeps a field at least as wide as it is high.
    m_FieldI = m_FieldJ = m_FieldE = h;
    for (const CrossModel::Node& n : m.nodes) {
        m_FieldI = std::max(m_FieldI, widthOf(std::to_string(n.i)) + 6);
        m_FieldJ = std::max(m_FieldJ, widthOf(std::to_string(n.j)) + 6);
        m_FieldE = std::max(m_FieldE, widthOf(n.e) + 6);
    }
    // The two pointer fields, down and right, are h wide each.
    const int boxW = m_FieldI + m_FieldJ + m_FieldE + 2 * h;
    m_ColPitch = boxW + kGap;
    m_RowPitch = h + kGap;
    // The 1 keeps room for one digit when the matrix has no rows and no columns.
    const int indexW = widthOf(std::to_string(std::max({m.rows, m.cols, 1LL})));
    const int rheadLeft = WinView::leftMargin + indexW + 4;
    // Room between the row heads and the grid for the name "chead".
    m_GridLeft = rheadLeft + h + std::max(kGap, widthOf("chead") + 12);
    m_GridTop = top + g_nTextHei + 4 + h + kGap;

    // Each node where its chains put it; one outside them, or on none,
    // beyond the grid.
    m_Row.resize(m.nodes.size());
    m_Col.resize(m.nodes.size());
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        const CrossModel::Node& n = m.nodes[k];
        // The chain that reached the node decides, even against the i written in it. Without a
        // chain, i counts from 1: in a matrix of 4 rows, i = 3 gives row 2, while i = 9 gives row
        // 4, one below the last.
        m_Row[k] = n.row >= 0 ? n.row : n.i >= 1 && n.i <= m.rows ? n.i - 1 : m.rows;
        m_Col[k] = n.col >= 0 ? n.col : n.j >= 1 && n.j <= m.cols ? n.j - 1 : m.cols;
    }
    // The heads, with their indices.
    srcList.addText(rheadLeft - 4 - indexW, top, "rhead", DsConfig::lineClr);
    srcList.addText(ColLeft(0) + m_FieldI / 2 - h / 2 - widthOf("chead") - 6, top + g_nTextHei + 4 + (h - g_nTextHei) / 2,
                    "chead", DsConfig::lineClr);
    for (std::size_t r = 0; r < m.rowHeads.size(); ++r) {
        const int y = RowTop(static_cast<long long>(r));
        const std::string index = std::to_string(r + 1);
        srcList.addText(rheadLeft - 4 - widthOf(index), y + (h - g_nTextHei) / 2, index.c_str(), DsConfig::lineClr);
        auto box = std::make_unique<DsFieldBox>(rheadLeft, y, h, DsConfig::lineClr);
        if (m.rowHeads[r].node < 0)
            box->AddNull(h);
        else
            box->AddPointer(h);
        // The plain pointer is taken before the move, which leaves box empty; the links below need
        // the head's rectangle.
        m_RowHeads.push_back(box.get());
        srcList.add(std::move(box));
    }
    for (std::size_t c = 0; c < m.colHeads.size(); ++c) {
        // The head is centred over the i field of its column, so its straight arrow comes down on
        // the first field of the box below.
        const int x = ColLeft(static_cast<long long>(c)) + m_FieldI / 2 - h / 2;
        const int y = top + g_nTextHei + 4;
        const std::string index = std::to_string(c + 1);
        srcList.addText(x + (h - widthOf(index)) / 2, top, index.c_str(), DsConfig::lineClr);
        auto box = std::make_unique<DsFieldBox>(x, y, h, DsConfig::lineClr);
        if (m.colHeads[c].node < 0)
            box->AddNull(h);
        else
            box->AddPointer(h);
        m_ColHeads.push_back(box.get());
        srcList.add(std::move(box));
    }
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        const CrossModel::Node& n = m.nodes[k];
        const int x = ColLeft(m_Col[k]);
        const int y = RowTop(m_Row[k]);
        const NodeMarks::Entry* mark = m_Marks.find(k);
        // The fill spans the three value fields only and leaves the pointer fields plain.
        if (mark != nullptr && mark->colour >= 0)
            srcList.add(new DsBar(x, y, x + m_FieldI + m_FieldJ + m_FieldE, y + h, mark->colour));
        // On a filled box the text colour is chosen to suit the fill; a wrong i or j is still
        // drawn in the fault colour.
        const int text = mark != nullptr && mark->colour >= 0 ? colour::textOnFill(mark->colour) : DsConfig::textClr;
        auto box = std::make_unique<DsFieldBox>(x, y, h, n.oneSided ? colour::kFault : DsConfig::lineClr);
        box->AddValue(m_FieldI, std::to_string(n.i).c_str(), n.iWrong ? colour::kFault : text);
        box->AddValue(m_FieldJ, std::to_string(n.j).c_str(), n.jWrong ? colour::kFault : text);
        box->AddValue(m_FieldE, n.e.c_str(), text);
        if (n.down.node < 0)
            box->AddNull(h);
        else
            box->AddPointer(h);
        if (n.right.node < 0)
            box->AddNull(h);
        else
            box->AddPointer(h);
        m_Boxes.push_back(box.get());
        srcList.add(std::move(box));
        if (mark != nullptr && !mark->names.empty()) {
            // The pointer names stand over the middle of the e field, clear of the i field where
            // the column head's arrow arrives.
            const int cx = x + m_FieldI + m_FieldJ + m_FieldE / 2;
            srcList.add(new DsPointerMark(cx, y - 10, cx, y, mark->names, kMarkClr, DsPointerMark::Names::Above));
        }
    }
    // Links wait until all boxes exist, since a chain may lead to a node with a higher index. A
    // head passes -1 for the direction it has no place in, which AddLink takes as lying before the
    // whole grid.
    for (std::size_t r = 0; r < m.rowHeads.size(); ++r) {
        const Rect from = m_RowHeads[r]->GetRect();
        AddLink(from, from.left + h / 2, true, m.rowHeads[r], static_cast<long long>(r), -1);
    }
    for (std::size_t c = 0; c < m.colHeads.size(); ++c) {
        const Rect from = m_ColHeads[c]->GetRect();
        AddLink(from, from.left + h / 2, false, m.colHeads[c], -1, static_cast<long long>(c));
    }
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        const DsFieldBox& b = *m_Boxes[k];
        // Fields count from 0 in the order they were added: i, j, e, down, right. So 3 is the down
        // pointer and 4 the right one.
        AddLink(b.GetRect(), b.FieldCenterX(3), false, m.nodes[k].down, m_Row[k], m_Col[k]);
        AddLink(b.GetRect(), b.FieldCenterX(4), true, m.nodes[k].right, m_Row[k], m_Col[k]);
    }
}

// Draws one link from the pointer field at fieldX; along is true for a row link and false for a
// column link. A negative node means the chain ends here and nothing is drawn. fromRow and fromCol
// are the grid place of the source and decide between a straight arrow and a detour.
void CrossListView::AddLink(const Rect& from, int fieldX, bool along, const CrossModel::Link& link, long long fromRow,
                            long long fromCol) {
    if (link.node < 0) return;
    const std::size_t k = static_cast<std::size_t>(link.node);
    const Rect to = m_Boxes[k]->GetRect();
    const int h = m_FieldHei;
    const int clr = link.wrong ? colour::kFault : DsConfig::lineClr;
    const int y0 = from.top + h / 2;
    // Along the row or down the column, straight; boxes of a column stand
    // one under the other, so a down field's arrow ends on the box below.
    if (along && m_Row[k] == fromRow && (fromCol < 0 || m_Col[k] > fromCol)) {
        srcList.addArrow(fieldX, y0, to.left, y0, clr);
    } else if (!along && m_Col[k] == fromCol && (fromRow < 0 || m_Row[k] > fromRow)) {
        srcList.addArrow(fieldX, y0, fieldX, to.top, clr);
    } else {
        // Round the boxes: out into the gap below the row, along it to the
        // gap left of the target, and into the target from its left.
        const int gapY = from.bottom + 6 + (along ? 0 : 4);
        // The extra 4 keeps a down link's detour off that of a right link. With from.bottom 100
        // and to.left 300, a right link turns at y 106 and x 292, a down link at y 110 and x 288,
        // all inside the kGap of 26.
        const int gapX = to.left - 8 - (along ? 0 : 4);
        const int ty = to.top + h / 2;
        // Five points as x, y pairs: the field, down into the gap, across, level with the target's
        // middle, and into its left edge.
        const int xy[10] = {fieldX, y0, fieldX, gapY, gapX, gapY, gapX, ty, to.left, ty};
        srcList.add(new DsPolyArrow(xy, 5, clr));
    }
}

void CrossListView::setConfig() {
    setWinConfig();
    DsConfig::setConfig(cfgInfoList, 4);
}

}  // namespace dsview
