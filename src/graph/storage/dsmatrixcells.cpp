/*
 * Draws an adjacency matrix as one object instead of one per cell, so the cost of drawing follows
 * what is visible and not the square of the vertex count. Cells are numbered row by row, and the
 * model's arc cells, its other no-arc cells and the fill colours are lists sorted by that number.
 * CellText looks up a single cell, while Draw searches once per row and then moves along the
 * lists. Both choose text and colour by the same rules, so a change to one belongs in the other.
 */
#include "dsview/graph/storage/dsmatrixcells.h"

#include <algorithm>
#include <cstring>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "platform/platform_state.h"

namespace dsview {

// Cell sizes are raised to at least 1 because Draw divides by them.
DsMatrixCells::DsMatrixCells(const GraphModel& model, int left, int top, int cellWidth, int cellHeight,
                             int lineClr, int textClr, int noArcClr)
    : DsSrc(left, top),
      m_Model(model),
      m_N(model.vertexCount()),
      m_CellW(std::max(cellWidth, 1)),
      m_CellH(std::max(cellHeight, 1)),
      m_Right(left + m_N * m_CellW),
      m_Bottom(top + m_N * m_CellH),
      m_LineClr(lineClr),
      m_TextClr(textClr),
      m_NoArcClr(noArcClr) {}

Rect DsMatrixCells::CellRect(int row, int column) const {
    const int left = m_StartX + column * m_CellW;
    const int top = m_StartY + row * m_CellH;
    return Rect{left, top, left + m_CellW, top + m_CellH};
}

// Sorted here because CellText and Draw search the list by binary search. If a cell is given
// twice, the lower colour number comes first and is the one used.
void DsMatrixCells::SetFilled(std::vector<std::pair<std::size_t, int>> cells) {
    std::sort(cells.begin(), cells.end());
    m_Filled = std::move(cells);
}

// A wrong cell is red even if it has a fill colour; a fill colour in turn goes before the normal
// text colour, and is ignored for a cell without an arc.
void DsMatrixCells::CellText(int row, int column, char* text, int& colour) const {
    if (const GraphModel::Cell* cell = m_Model.cellAt(row, column)) {
        formatCellValue(cell->value, text);
        colour = cell->wrong ? RED : m_TextClr;
        const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_N) +
                                  static_cast<std::size_t>(column);
        // The -1 sorts before any colour number from 0 up, so the search lands on the cell's first
        // entry.
        const auto f = std::lower_bound(m_Filled.begin(), m_Filled.end(), std::make_pair(index, -1));
        if (!cell->wrong && f != m_Filled.end() && f->first == index) colour = f->second;
        return;
    }
    colour = m_NoArcClr;
    // A network's no-arc cell is infinity, as textbooks write it; a graph's
    // is 0, unless it holds something else that means no arc.
    const bool infinity = m_Model.network() || m_Model.otherNoArcAt(row, column);
    text[0] = infinity ? kInfinityChar : '0';
    text[1] = '\0';
}

void DsMatrixCells::Draw(int dispX, int dispY) const {
    if (m_N == 0) return;
    // Only the cells on the target: the screen, or an exported picture.
    const platform::Canvas& target = platform::drawTarget();
    // Wider than int, so that adding the target's size to a large scroll offset cannot overflow.
    const long long viewLeft = dispX, viewTop = dispY;
    const long long viewRight = viewLeft + target.width, viewBottom = viewTop + target.height;
    if (viewRight < m_StartX || viewLeft > m_Right || viewBottom < m_StartY || viewTop > m_Bottom) return;
    // With cells 40 wide starting at 10, a view from 100 to 400 gives columns 90 / 40 = 2 to 390 /
    // 40 = 9, partly visible ones included. The bounds 0 and m_N - 1 cover a view that reaches
    // past the matrix.
    const int c0 = static_cast<int>(std::max<long long>(0, (viewLeft - m_StartX) / m_CellW));
    const int c1 = static_cast<int>(std::min<long long>(m_N - 1, (viewRight - m_StartX) / m_CellW));
    const int r0 = static_cast<int>(std::max<long long>(0, (viewTop - m_StartY) / m_CellH));
    const int r1 = static_cast<int>(std::min<long long>(m_N - 1, (viewBottom - m_StartY) / m_CellH));
    const int x0 = m_StartX + c0 * m_CellW - dispX;
    const int x1 = m_StartX + (c1 + 1) * m_CellW - dispX;
    const std::size_t n = static_cast<std::size_t>(m_N);
    const int textTop = (m_CellH - g_nTextHei) / 2;
    char text[24];
    for (int r = r0; r <= r1; ++r) {
        // A row that was not read leaves a gap, without grid lines. That is why each row draws
        // both its top and its bottom line: its neighbour may not be there to do it.
        if (!m_Model.rowRead(r)) continue;
        const int top = m_StartY + r * m_CellH - dispY;
        setcolor(m_LineClr);
        line(x0, top, x1, top);
        line(x0, top + m_CellH, x1, top + m_CellH);
        // One step beyond the last column, for the line that closes it on the right.
        for (int c = c0; c <= c1 + 1; ++c) {
            const int x = m_StartX + c * m_CellW - dispX;
            line(x, top, x, top + m_CellH);
        }
        // The row's arc cells and other no-arc cells, found once, then walked
        // along with the columns.
        const std::size_t first = static_cast<std::size_t>(r) * n + static_cast<std::size_t>(c0);
        // Searched anew for every row, since the columns drawn may end before the row does and
        // leave the positions short of the next row.
        auto arc = std::lower_bound(m_Model.arcCells.begin(), m_Model.arcCells.end(), first,
                                    [](const GraphModel::Cell& cell, std::size_t i) { return cell.index < i; });
        auto other = std::lower_bound(m_Model.otherNoArcCells.begin(), m_Model.otherNoArcCells.end(), first);
        auto filled = std::lower_bound(m_Filled.begin(), m_Filled.end(), std::make_pair(first, -1));
        for (int c = c0; c <= c1; ++c) {
            const std::size_t index = static_cast<std::size_t>(r) * n + static_cast<std::size_t>(c);
            int colour;
            if (arc != m_Model.arcCells.end() && arc->index == index) {
                formatCellValue(arc->value, text);
                colour = arc->wrong ? RED : m_TextClr;
                // Entries for cells without an arc are not passed in the other branch, so they are
                // skipped here before comparing.
                while (filled != m_Filled.end() && filled->first < index)
                    ++filled;
                if (!arc->wrong && filled != m_Filled.end() && filled->first == index) colour = filled->second;
                ++arc;
            } else {
                bool infinity = m_Model.network();
                if (other != m_Model.otherNoArcCells.end() && *other == index) {
                    infinity = true;
                    ++other;
                }
                text[0] = infinity ? kInfinityChar : '0';
                text[1] = '\0';
                colour = m_NoArcClr;
            }
            const int width = static_cast<int>(std::strlen(text)) * g_nTextWidth;
            setcolor(colour);
            // Centred in the cell: a text 24 wide in a cell of 40 starts 8 from its left line. A
            // text wider than the cell gives a negative offset and sticks out on both sides.
            outtextxy(m_StartX + c * m_CellW + (m_CellW - width) / 2 - dispX, top + textTop, text);
        }
    }
}

}  // namespace dsview
