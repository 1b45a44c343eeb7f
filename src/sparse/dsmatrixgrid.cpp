/*
 * Draws a sparse matrix as a full grid with row and column indices, showing 0 where no triple is
 * stored. Draw works out which cells the current target can show and asks CellText for those
 * alone, so the cost follows the size of the view and not that of the matrix. Draw counts rows and
 * columns from 0, while CellText and CellRect take the matrix's own numbering, which starts at
 * m_Model.first.
 */
#include "dsview/sparse/dsmatrixgrid.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "platform/platform_state.h"

namespace dsview {

// Cells are at least 1 wide and high because Draw divides by both. Negative sizes count as 0.
// m_Right and m_Bottom use m_CellW and m_CellH, so the class must declare those two earlier.
DsMatrixGrid::DsMatrixGrid(const SparseModel& model, int left, int top, int cellWidth, int cellHeight, int lineClr,
                           int textClr)
    : DsSrc(left, top),
      m_Model(model),
      m_CellW(std::max(cellWidth, 1)),
      m_CellH(std::max(cellHeight, 1)),
      m_Right(left + static_cast<int>(std::max(model.cols, 0LL)) * m_CellW),
      m_Bottom(top + static_cast<int>(std::max(model.rows, 0LL)) * m_CellH),
      m_LineClr(lineClr),
      m_TextClr(textClr) {}

Rect DsMatrixGrid::GetBounds() const {
    // The row indices left of the grid, the column indices above it.
    const long long last = m_Model.first + std::max(m_Model.rows, m_Model.cols);
    // Room for the digits of the longest index: with first 1 and 99 rows, last is 100 and three
    // digits are allowed for.
    const int indexW = static_cast<int>(std::to_string(last).size()) * g_nTextWidth;
    return Rect{m_StartX - indexW - 6, m_StartY - g_nTextHei - 4, m_Right, m_Bottom};
}

// With first 1 and cells of 40 by 20, the place (2, 3) starts 80 right of and 20 below the grid's
// corner.
Rect DsMatrixGrid::CellRect(long long r, long long c) const {
    const int left = m_StartX + static_cast<int>(c - m_Model.first) * m_CellW;
    const int top = m_StartY + static_cast<int>(r - m_Model.first) * m_CellH;
    return Rect{left, top, left + m_CellW, top + m_CellH};
}

// text must have room for 64 characters, the terminator included.
void DsMatrixGrid::CellText(long long r, long long c, char* text, int& clr) const {
    bool repeated = false;
    const long long k = m_Model.at(r, c, &repeated);
    if (k < 0) {
        std::strcpy(text, "0");
        clr = colour::kQuiet;
        return;
    }
    const std::size_t cell = static_cast<std::size_t>(k);
    // strncpy writes no terminator when the label has 63 characters or more, hence the next line.
    std::strncpy(text, m_Model.triples.columns[2].labels[cell], 63);
    text[63] = '\0';
    // Two triples for one place: red (the first one's value shows).
    clr = repeated ? colour::kFault : m_TextClr;
}

void DsMatrixGrid::Draw(int dispX, int dispY) const {
    const SparseModel& m = m_Model;
    if (m.rows <= 0 || m.cols <= 0) return;
    const platform::Canvas& target = platform::drawTarget();
    const long long scale = target.scale;
    // The visible window in the grid's own coordinates, in long long so that the products do not
    // overflow an int.
    const long long viewLeft = dispX - target.originX * scale;
    const long long viewTop = dispY - target.originY * scale;
    const long long viewRight = viewLeft + target.width * scale;
    const long long viewBottom = viewTop + target.height * scale;
    const Rect b = GetBounds();
    if (viewRight < b.left || viewLeft > b.right || viewBottom < b.top || viewTop > b.bottom) return;
    // The first and last visible column, clamped to the matrix. With m_StartX 50, cells 40 wide
    // and a view from 100 to 300, these are 1 and 6. The -1 gives an empty range when the view
    // ends well left of the grid.
    const long long c0 = std::max<long long>(0, (viewLeft - m_StartX) / m_CellW);
    const long long c1 = std::min<long long>(m.cols - 1, std::max<long long>(-1, (viewRight - m_StartX) / m_CellW));
    const long long r0 = std::max<long long>(0, (viewTop - m_StartY) / m_CellH);
    const long long r1 = std::min<long long>(m.rows - 1, std::max<long long>(-1, (viewBottom - m_StartY) / m_CellH));
    char text[64];
    const int textTop = (m_CellH - g_nTextHei) / 2 + 1;
    // The column indices above, the row indices left.
    setcolor(m_LineClr);
    for (long long c = c0; c <= c1; ++c) {
        const std::string s = std::to_string(c + m.first);
        const int x = m_StartX + static_cast<int>(c) * m_CellW + (m_CellW - textwidth(s.c_str())) / 2 - dispX;
        outtextxy(x, m_StartY - g_nTextHei - 3 - dispY, s.c_str());
    }
    for (long long r = r0; r <= r1; ++r) {
        const std::string s = std::to_string(r + m.first);
        outtextxy(m_StartX - 4 - textwidth(s.c_str()) - dispX, m_StartY + static_cast<int>(r) * m_CellH + textTop - dispY,
                  s.c_str());
    }
    // Tested only after the indices, which may be in view when no cell is.
    if (c0 > c1 || r0 > r1) return;
    const int x0 = m_StartX + static_cast<int>(c0) * m_CellW - dispX;
    const int x1 = m_StartX + static_cast<int>(c1 + 1) * m_CellW - dispX;
    for (long long r = r0; r <= r1; ++r) {
        const int top = m_StartY + static_cast<int>(r) * m_CellH - dispY;
        // Set again for each row, since the cell texts of the row before have changed the colour.
        setcolor(m_LineClr);
        line(x0, top, x1, top);
        line(x0, top + m_CellH, x1, top + m_CellH);
        // One line more than there are cells, to close the last one on the right.
        for (long long c = c0; c <= c1 + 1; ++c) {
            const int x = m_StartX + static_cast<int>(c) * m_CellW - dispX;
            line(x, top, x, top + m_CellH);
        }
        for (long long c = c0; c <= c1; ++c) {
            int clr;
            CellText(r + m.first, c + m.first, text, clr);
            setcolor(clr);
            outtextxy(m_StartX + static_cast<int>(c) * m_CellW + (m_CellW - textwidth(text)) / 2 - dispX, top + textTop,
                      text);
        }
    }
}

}  // namespace dsview
