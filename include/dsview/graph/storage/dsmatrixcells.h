// The cells of an adjacency matrix: a grid of n x n cells, each with its
// value, a no-arc cell of a network shown as infinity. One drawable for the
// whole grid, which draws only the cells that the screen (or the exported
// picture) shows, so a matrix of millions of cells scrolls as fast as a
// small one.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "dsview/draw/dssrc.h"
#include "dsview/graph/graphmodel.h"

namespace dsview {

class DsMatrixCells : public DsSrc {
public:
    // The grid's top-left corner at (left, top); the model must outlive it.
    // Null rows of the model are left empty.
    DsMatrixCells(const GraphModel& model, int left, int top, int cellWidth, int cellHeight, int lineClr,
                  int textClr, int noArcClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Right; }
    int GetMaxY() const override { return m_Bottom; }
    Rect GetBounds() const override { return Rect{m_StartX, m_StartY, m_Right, m_Bottom}; }

    // The cell at (row, column).
    Rect CellRect(int row, int column) const;
    // What the cell shows and in which colour; text holds 24 characters.
    void CellText(int row, int column, char* text, int& colour) const;
    // The arc cells that stand on a fill (a highlight drawn under them),
    // with the text colour that reads there.
    void SetFilled(std::vector<std::pair<std::size_t, int>> cells);

private:
    const GraphModel& m_Model;
    int m_N;
    int m_CellW;
    int m_CellH;
    int m_Right;
    int m_Bottom;
    int m_LineClr;
    int m_TextClr;
    int m_NoArcClr;
    std::vector<std::pair<std::size_t, int>> m_Filled;  // (cell index, text colour), sorted
};

}  // namespace dsview
