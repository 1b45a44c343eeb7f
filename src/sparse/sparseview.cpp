/*
 * Draws a sparse matrix as a grid to the right of its triple table, with the triples that fall
 * outside it beside or below and the rpos row underneath. The constructor does it all in one pass:
 * text widths give the cell size, the base class's table gives the position, and the placed grid
 * tells where the arrows end. A running y coordinate moves down with each item put below the grid,
 * so that the next one starts clear of it.
 */
#include "dsview/sparse/sparseview.h"

#include <algorithm>
#include <memory>
#include <string>

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

SparseView::SparseView(const SparseModel& model) : TableView(model.triples), m_Sparse(model) {
    const SparseModel& m = m_Sparse;
    const int h = FieldHei();
    // As wide as the widest value and the widest column index.
    int widest = textwidth(std::to_string(m.first + std::max(m.cols, 0LL)).c_str());
    const LabelStore& values = m.triples.columns[2].labels;
    for (std::size_t k = 0; k < values.size(); ++k)
        widest = std::max(widest, textwidth(values[k]));
    const int cellW = std::max(widest + 8, h + 6);
    // Room for the row numbers: with first = 1 and 12 rows the text measured is "13", so two
    // characters.
    const int indexW = static_cast<int>(std::to_string(m.first + std::max(m.rows, 0LL)).size()) * g_nTextWidth;
    const int left = Right() + 24 + indexW + 6;
    // Level with the table's first line.
    const int top = Cells() != nullptr ? Cells()->GetLayout().top : ContentTop() + g_nTextHei + 4;
    auto grid = std::make_unique<DsMatrixGrid>(m, left, top, cellW, h, DsConfig::lineClr, DsConfig::textClr);
    // The raw pointer is taken before the move, which hands the grid to srcList; the arrows below
    // still need its cell rectangles.
    m_Grid = grid.get();
    srcList.add(std::move(grid));
    int below = top + static_cast<int>(std::max(m.rows, 0LL)) * h + 6;

    // The triples outside the matrix, beyond its edge with their place and value.
    for (std::size_t k = 0; k < m.triples.size(); ++k) {
        if (m.triples.states[k] != ArrayModel::State::Used || m.inMatrix(m.row[k], m.col[k])) continue;
        const std::string text = "(" + std::to_string(m.row[k]) + ", " + std::to_string(m.col[k]) + ") = " +
                                 std::string(m.triples.columns[2].labels[k]) + " outside";
        const bool rowIn = m.row[k] >= m.first && m.row[k] < m.first + m.rows;
        if (rowIn) {
            // Right of the matrix, on its row.
            const Rect r = m_Grid->CellRect(m.row[k], m.first + std::max(m.cols, 1LL) - 1);
            srcList.addArrow(r.right + 30, r.top + h / 2, r.right + 2, r.top + h / 2, colour::kFault);
            srcList.addText(r.right + 33, r.top + (h - g_nTextHei) / 2, text.c_str(), colour::kFault);
        } else {
            // Below it, under its column when it has one.
            const bool colIn = m.col[k] >= m.first && m.col[k] < m.first + m.cols;
            // With no rows the maximum of 1 makes this ask for row first, not for the row before
            // it.
            const Rect r = m_Grid->CellRect(m.first + std::max(m.rows, 1LL) - 1, colIn ? m.col[k] : m.first);
            const int x = r.left + (r.right - r.left) / 2;
            srcList.addArrow(x, below + 14, x, r.bottom + 2, colour::kFault);
            srcList.addText(x - 4, below + 16, text.c_str(), colour::kFault);
            below += 16 + g_nTextHei + 4;
        }
    }
    // rpos under the matrix.
    if (m.rpos.size() > 0) {
        below += g_nTextHei + 8;
        srcList.addText(left - indexW - 6 - 5 * g_nTextWidth, below, "rpos", DsConfig::lineClr);
        DsCells::Layout layout;
        layout.flow = DsCells::Flow::Row;
        // Cell 0 goes one width to the left of the grid, so cell 1 starts at the grid's left edge.
        layout.left = left - cellW;  // cell r under column r
        layout.top = below;
        layout.widths = {cellW};
        layout.height = h;
        layout.perLine = static_cast<int>(m.rpos.size());
        layout.pitch = h;
        auto rpos = std::make_unique<DsCells>(m.rpos, layout, nullptr, DsConfig::lineClr, DsConfig::textClr);
        m_Rpos = rpos.get();
        srcList.add(std::move(rpos));
    }
}

}  // namespace dsview
