/*
 * Draws the array as an upright column with cell 0 at the bottom, the way a stack grows. The
 * constructor does all the layout: it measures the columns, the mark names and the indices, places
 * the record's fields, leaves room for pointers beyond the top, and then adds the cells and the
 * arrows to them. Along the way it picks the point that OpeningFocus hands out, so that the view
 * can open at the top of the stack.
 */
#include "dsview/array/columnview.h"

#include <algorithm>

#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

constexpr int kArrowLen = 16;

}  // namespace

ColumnView::ColumnView(const ArrayModel& model) : ArrayView(model) {
    const ArrayModel& m = m_Model;
    const int h = FieldHei();
    const std::size_t n = m.size();
    std::vector<int> widths = ColumnWidths(2 * g_nTextWidth + 8, false);
    if (widths.empty()) widths.push_back(2 * g_nTextWidth + 8);
    int cellW = 0;
    for (int w : widths)
        cellW += w;
    // Room on the left for the marks' names, then the indices.
    int widestName = 0;
    for (const IndexMarks::Entry& e : m_Marks.entries())
        for (const std::string& name : e.names)
            widestName = std::max(widestName, DsPointerMark::NameWidth(name));
    const int markRoom = widestName > 0 ? kArrowLen + widestName + 4 : 0;
    // The last index has the most digits, so its width serves for them all; an empty array is
    // measured as index 0.
    const int indexW = indexTextWidth(n > 0 ? n - 1 : 0);
    const int left = WinView::leftMargin + markRoom + indexW + 4;
    // Comes before the uses of ContentTop() below, because AddFields moves the content top under
    // the record.
    AddFields(left + cellW / 2);

    // Room above the column for the pointers beyond its top.
    std::vector<const ArrayModel::Pointer*> outside;
    const auto byCell = PointersByCell(outside);
    int highOutside = 0;
    for (const ArrayModel::Pointer* p : outside)
        if (p->index >= 0) ++highOutside;
    // Only pointers past the top need this room; negative ones go below the bottom cell. With
    // cells 22 high and a text height of 16, two of them take 11 + 36 + 2 = 49.
    const int edge = highOutside > 0 ? h / 2 + highOutside * (g_nTextHei + 2) + 2 : 0;
    DsCells::Layout layout;
    layout.flow = DsCells::Flow::Up;
    layout.left = left;
    layout.top = ContentTop() + edge;
    layout.widths = widths;
    layout.height = h;
    layout.pitch = h;
    // Without cells there is no rectangle for an arrow to point at, and n - 1 further down would
    // wrap round.
    if (n == 0) {
        srcList.addText(left, ContentTop(), "(no cells)", DsConfig::lineClr);
        return;
    }
    const DsCells* cells = AddCells(layout);
    m_Focus = Point{left, layout.top};

    for (const IndexMarks::Entry& e : m_Marks.entries()) {
        if (e.names.empty()) continue;
        const Rect r = cells->CellRect(e.cell);
        const int y = r.top + h / 2;
        // The tip stops 2 short of the index, which DsCells draws ending 4 left of the cell.
        const int tip = left - 4 - indexW - 2;
        AddNamed(Point{tip - kArrowLen, y}, Point{tip, y}, e.names, kMarkClr, DsPointerMark::Names::Left);
    }
    // The map is in ascending order, so the last cell to set m_Focus is the highest one pointed
    // to.
    for (const auto& cell : byCell) {
        const Rect r = cells->CellRect(cell.first);
        const int y = r.top + h / 2;
        AddNamed(Point{r.right + kArrowLen, y}, Point{r.right, y}, cell.second, DsConfig::lineClr,
                 DsPointerMark::Names::Right);
        // The first screen shows the highest of them: the top of the stack.
        m_Focus = Point{r.left, r.top};
    }
    // Beyond the top cell, or below the bottom one, one under another.
    const Rect top = cells->CellRect(n - 1);
    const Rect bottom = cells->CellRect(0);
    int above = top.top - h / 2;
    int below = bottom.bottom + h / 2;
    for (const ArrayModel::Pointer* p : outside) {
        const bool high = p->index >= 0;
        const int y = high ? above : below;
        AddEdgePointer(*p, Point{top.right + kArrowLen, y}, Point{top.right, y},
                       Point{top.right + kArrowLen + 3, y - g_nTextHei / 2});
        // A pointer above the top takes the focus from those on cells. On a full stack of 8 cells,
        // a top of 8 stands here, just over cell 7.
        if (high) {
            m_Focus = Point{top.left, y};
            above -= g_nTextHei + 2;
        } else {
            below += g_nTextHei + 2;
        }
    }
}

bool ColumnView::OpeningFocus(Point& focus) const {
    focus = m_Focus;
    return true;
}

}  // namespace dsview
