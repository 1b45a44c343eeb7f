#include "dsview/graph/storage/matrixview.h"

#include <algorithm>
#include <cstring>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsbar.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

MatrixView::MatrixView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const int dataW = FieldWidth(m.labels, DsConfig::nodeMinLen);
    const int vexsLeft = ContentLeft() + IndexWidth(n);
    const int vexsRight = vexsLeft + dataW;
    const int rowsLeft = vexsRight + 2 * arrowLength;  // the row pointers of arcs
    const bool grid = m.arcsRead && !m.arcsNull;

    std::string note = m.network() ? std::string("no arc: ") + kInfinityChar : "no arc: 0";
    if (!m.arcsRead) note = "(arcnum 0: the arcs are not read)";
    std::vector<HeaderField> header{
        {"vexs", m.vertexArrayNull ? DsFieldBox::Field::Null : DsFieldBox::Field::Pointer, "", false},
        {"arcs",
         !m.arcsRead ? DsFieldBox::Field::Blank : m.arcsNull ? DsFieldBox::Field::Null : DsFieldBox::Field::Pointer,
         "", false}};
    for (const HeaderField& f : CountFields("arcnum"))
        header.push_back(f);
    const std::vector<Rect> cells = AddHeader(vexsLeft + dataW / 2, header, note, {0, rowsLeft + h / 2});
    // The row pointers stand under the header's arcs.
    const int rowsCellLeft = cells[1].left;
    const int gridLeft = cells[1].right + arrowLength;
    const int top = RowsTop();

    if (!m.vertexArrayNull) {
        for (int i = 0; i < n; ++i) {
            auto box = std::make_unique<DsFieldBox>(vexsLeft, top + i * h, h, DsConfig::lineClr);
            box->AddValue(dataW, m.labels[static_cast<std::size_t>(i)].c_str(), DsConfig::textClr);
            AddBox(std::move(box), -1, i);
        }
        if (n > 0) AddDownArrow(cells[0], Rect{vexsLeft, top, vexsRight, top + h});
    }
    for (int i = 0; i < n; ++i)
        AddIndex(i, vexsLeft, top + i * h);
    if (!grid) return;

    // As wide as the widest value, and never narrower than a square.
    char text[24];
    int widest = g_nTextWidth;
    for (const GraphModel::Cell& c : m.arcCells) {
        formatCellValue(c.value, text);
        widest = std::max(widest, static_cast<int>(std::strlen(text)) * g_nTextWidth);
    }
    const int cellW = std::max(widest + 6, h + 2);
    for (int j = 0; j < n; ++j) {
        const std::string index = std::to_string(j);
        const int width = static_cast<int>(index.size()) * g_nTextWidth;
        srcList.addText(gridLeft + j * cellW + (cellW - width) / 2, top - g_nTextHei - 3, index.c_str(),
                               DsConfig::lineClr);
    }
    for (int i = 0; i < n; ++i) {
        const int y = top + i * h;
        auto box = std::make_unique<DsFieldBox>(rowsCellLeft, y, h, DsConfig::lineClr);
        if (m.rowRead(i)) {
            box->AddPointer(h);
            srcList.addArrow(rowsCellLeft + h / 2, y + h / 2, gridLeft, y + h / 2, DsConfig::lineClr);
        } else {
            box->AddNull(h);
        }
        srcList.add(std::move(box));
    }
    if (n > 0) AddDownArrow(cells[1], Rect{rowsCellLeft, top, rowsCellLeft + h, top + h});
    auto cellsOf = std::make_unique<DsMatrixCells>(m, gridLeft, top, cellW, h, DsConfig::lineClr,
                                                   DsConfig::textClr, DARKGRAY);
    m_Cells = cellsOf.get();
    // A highlighted arc fills its cell (an undirected edge both of its cells).
    const VertexMarks& marks = GetMarks();
    if (!marks.empty()) {
        for (const GraphModel::Cell& c : m.arcCells) {
            const int row = static_cast<int>(c.index / static_cast<std::size_t>(n));
            const int col = static_cast<int>(c.index % static_cast<std::size_t>(n));
            const int colour = marks.arcColour(row, col);
            if (colour < 0) continue;
            const Rect r = m_Cells->CellRect(row, col);
            srcList.add(new DsBar(r.left, r.top, r.right, r.bottom, colour));
        }
    }
    srcList.add(std::move(cellsOf));
}

}  // namespace dsview
