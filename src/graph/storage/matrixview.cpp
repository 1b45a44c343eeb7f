/*
 * Lays out a graph stored as an adjacency matrix: a header on top, then an optional column of
 * vertex values, an optional column of row boxes and the grid of cells. The constructor does all
 * the work, from left to right, since each column's x follows from the widths before it. The
 * header has to be placed before the rows, because the row boxes may take their x from its arcs
 * field. A matrix that is null or was not read still gets its header, vertex values and row
 * indices, but no cells.
 */
#include "dsview/graph/storage/matrixview.h"

#include <algorithm>
#include <cstring>

#include "dsview/draw/dsbar.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

MatrixView::MatrixView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const GraphModel::Fields& f = m.fields;
    const int n = m.vertexCount();
    const int h = FieldHei();
    // Containers keep no vertex values beside the matrix: no vexs column.
    const bool vexs = !f.container;
    const int dataW = vexs ? FieldWidth(m.labels, DsConfig::nodeMinLen) : 0;
    const int vexsLeft = VertexColumnLeft();
    const int vexsRight = vexsLeft + dataW;
    // Without the vexs column dataW is 0 and the rows start at the left edge; otherwise two arrow
    // lengths separate them from the vertex values.
    const int rowsLeft = vexs ? vexsRight + 2 * arrowLength : vexsLeft;  // the row pointers of arcs
    const bool grid = m.arcsRead && !m.arcsNull;
    // Rows kept one after the other in the record have no row pointers.
    const bool rowPointers = f.rowsInline == 0;
    // A row that is a vector is a (size | data) box.
    std::vector<std::string> sizes;
    // A negative count marks a row that is not there. It gets an empty string instead of being
    // skipped, so that sizes[i] still belongs to row i.
    if (f.vectorRows)
        for (int cells : m.rowCells)
            sizes.push_back(cells >= 0 ? std::to_string(cells) : std::string());
    const int sizeW = f.vectorRows ? FieldWidth(sizes, h) : 0;
    // The test for an empty rowCells has to come first, as it guards the access to element 0.
    const bool noRows = f.vectorRows && (m.rowCells.empty() || m.rowCells[0] < 0);

    std::string note = m.network() ? std::string("no arc: ") + kInfinityChar : "no arc: 0";
    // The matrix's own infinity, as the cells showed it (a course's MaxInt).
    if (m.foundNoArc != 0) {
        char value[24];
        formatCellValue(m.foundNoArc, value);
        note += std::string(" (and ") + value + ")";
    }
    if (!m.arcsRead) note = NotReadNote("arcnum", "arcs");
    std::vector<Template> templates;
    if (f.vectorRows) templates.push_back(Template{"row", {{"size", DsConfig::lineClr}, {"data", DsConfig::lineClr}}});
    std::vector<HeaderField> header;
    std::vector<int> atLeast;
    int firstCenter = vexsLeft + dataW / 2;
    if (f.container) {
        // The vector of rows itself.
        header.push_back(HeaderField{"data", noRows ? DsFieldBox::Field::Null : DsFieldBox::Field::Pointer, "", false});
        header.push_back(HeaderField{"size", DsFieldBox::Field::Value, std::to_string(n), false});
        firstCenter = rowsLeft + h / 2;
    } else {
        header.push_back(ArrayField("vexs", m.vertexArrayNull, f.vertexArrayInline));
        if (f.arcsInline > 0) {
            std::string caption = "arcs[" + std::to_string(f.arcsInline) + "]";
            if (f.rowsInline > 0) caption += "[" + std::to_string(f.rowsInline) + "]";
            header.push_back(HeaderField{caption, DsFieldBox::Field::Blank, "", false, true});
        } else {
            header.push_back(HeaderField{"arcs",
                                         !m.arcsRead ? DsFieldBox::Field::Blank
                                         : m.arcsNull || noRows ? DsFieldBox::Field::Null
                                                                : DsFieldBox::Field::Pointer,
                                         "", false});
        }
        for (const HeaderField& field : CountFields("arcnum"))
            header.push_back(field);
        atLeast = {0, rowsLeft + h / 2};
    }
    const std::vector<Rect> cells = AddHeader(firstCenter, header, note, atLeast, templates);
    // This index follows the order of the pushes above: a container's header starts with data, a
    // record's with vexs and then arcs. A new field put before them must change it.
    const std::size_t arcsField = f.container ? 0 : 1;
    const bool arcsPointer = !header[arcsField].inlineArray;
    // The row pointers stand under the header's arcs.
    const int rowsCellLeft = f.container || !arcsPointer ? rowsLeft : cells[arcsField].left;
    const int rowBoxW = sizeW + h;
    // With rowsCellLeft 100, a size field of 20, h 20 and arrowLength 30, the grid starts at 170.
    // Without row pointers it starts at 100, with no space kept for boxes or arrows.
    const int gridLeft = rowPointers ? rowsCellLeft + rowBoxW + arrowLength : rowsCellLeft;
    const int top = RowsTop();

    if (vexs && !m.vertexArrayNull) {
        for (int i = 0; i < n; ++i) {
            auto box = std::make_unique<DsFieldBox>(vexsLeft, top + i * h, h, DsConfig::lineClr);
            box->AddValue(dataW, m.labels[static_cast<std::size_t>(i)].c_str(), DsConfig::textClr);
            AddBox(std::move(box), -1, i);
        }
        // The arrow ends at the first value, so it needs at least one vertex; an array inside the
        // record has no pointer to draw.
        if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], Rect{vexsLeft, top, vexsRight, top + h});
    }
    for (int i = 0; i < n; ++i)
        AddIndex(i, vexs ? vexsLeft : rowsCellLeft, top + i * h);
    // The indices above are drawn even for a matrix that cannot be shown. Past this point the
    // cells are needed, and m_Cells is assigned only below.
    if (!grid) return;

    // As wide as the widest value, and never narrower than a square.
    char text[24];
    int widest = g_nTextWidth;
    for (const GraphModel::Cell& c : m.arcCells) {
        formatCellValue(c.value, text);
        widest = std::max(widest, static_cast<int>(std::strlen(text)) * g_nTextWidth);
    }
    // With characters 8 wide and h 20, the value -12 needs 24 + 6 = 30 and sets the width, while a
    // single digit needs 14 and the minimum of 22 holds. All columns share this width, so cell
    // positions are plain multiples of it.
    const int cellW = std::max(widest + 6, h + 2);
    for (int j = 0; j < n; ++j) {
        const std::string index = std::to_string(j);
        const int width = static_cast<int>(index.size()) * g_nTextWidth;
        // Centred over its column: a one-digit index 8 wide in a cell of 30 starts 11 from the
        // cell's left edge.
        srcList.addText(gridLeft + j * cellW + (cellW - width) / 2, top - g_nTextHei - 3, index.c_str(),
                        DsConfig::lineClr);
    }
    if (rowPointers) {
        for (int i = 0; i < n; ++i) {
            const int y = top + i * h;
            auto box = std::make_unique<DsFieldBox>(rowsCellLeft, y, h, DsConfig::lineClr);
            if (f.vectorRows) {
                const int held = m.rowCells[static_cast<std::size_t>(i)];
                // The unfinished box is dropped and its place stays empty. Later rows do not move
                // up, because y comes from i and not from the number of boxes drawn.
                if (held < 0) continue;  // arcs holds no such row
                // Fewer cells than vertices; for containers more is wrong too.
                const bool wrong = held < n || (f.container && held > n);
                // With 4 vertices, a row of 3 cells is red in both cases, a row of 5 only in a
                // container.
                box->AddValue(sizeW, sizes[static_cast<std::size_t>(i)].c_str(), wrong ? RED : DsConfig::textClr);
                if (held == 0)
                    box->AddNull(h);
                else
                    box->AddPointer(h);
            } else if (m.rowRead(i)) {
                box->AddPointer(h);
            } else {
                box->AddNull(h);
            }
            if (m.rowRead(i))
                srcList.addArrow(rowsCellLeft + sizeW + h / 2, y + h / 2, gridLeft, y + h / 2,
                                 DsConfig::lineClr);
            // Without vexs, a vertex is shown by its row.
            if (f.container)
                AddBox(std::move(box), -1, i);
            else
                srcList.add(std::move(box));
        }
        // The arrow goes to the first row box, so there must be a row, and arcs must be a pointer
        // that is not drawn as null.
        if (n > 0 && arcsPointer && !noRows)
            AddDownArrow(cells[arcsField], Rect{rowsCellLeft, top, rowsCellLeft + rowBoxW, top + h});
    }
    auto cellsOf = std::make_unique<DsMatrixCells>(m, gridLeft, top, cellW, h, DsConfig::lineClr,
                                                   DsConfig::textClr, DARKGRAY);
    // The list takes ownership at the end of the constructor; m_Cells remains a plain pointer to
    // the same object and is valid only while that object lives.
    m_Cells = cellsOf.get();
    // A highlighted arc fills its cell (an undirected edge both of its cells).
    const VertexMarks& marks = GetMarks();
    if (!marks.empty()) {
        std::vector<std::pair<std::size_t, int>> filled;
        for (const GraphModel::Cell& c : m.arcCells) {
            // Cells are numbered row by row: with 4 vertices, index 6 is row 1, column 2.
            const int row = static_cast<int>(c.index / static_cast<std::size_t>(n));
            const int col = static_cast<int>(c.index % static_cast<std::size_t>(n));
            const int fill = marks.arcColour(row, col);
            // A negative colour means that this arc is not highlighted.
            if (fill < 0) continue;
            const Rect r = m_Cells->CellRect(row, col);
            srcList.add(new DsBar(r.left, r.top, r.right, r.bottom, fill));
            // The cell's index goes with a text colour chosen for its fill, so that the value can
            // be told from the bar behind it.
            filled.emplace_back(c.index, colour::textOnFill(fill));
        }
        cellsOf->SetFilled(std::move(filled));
    }
    srcList.add(std::move(cellsOf));
}

}  // namespace dsview
