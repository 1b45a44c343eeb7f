// The matrix a sparse matrix's triples stand for: a grid of rows x cols
// cells with the row indices left and the column indices above, each cell
// the value of its triple or a quiet 0, a place that two triples give red.
// One drawable for the whole grid, which draws only the cells the target
// shows, so a matrix of a million cells scrolls as fast as a small one.
#pragma once

#include "dsview/draw/dssrc.h"
#include "dsview/sparse/sparsemodel.h"

namespace dsview {

class DsMatrixGrid : public DsSrc {
public:
    // The grid's top-left corner at (left, top); the model must outlive it.
    DsMatrixGrid(const SparseModel& model, int left, int top, int cellWidth, int cellHeight, int lineClr,
                 int textClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Right; }
    int GetMaxY() const override { return m_Bottom; }
    Rect GetBounds() const override;

    // The cell of row r and column c, counted as the matrix counts them.
    Rect CellRect(long long r, long long c) const;
    // What the cell shows, and its colour; text holds 64 bytes.
    void CellText(long long r, long long c, char* text, int& clr) const;

private:
    const SparseModel& m_Model;
    int m_CellW;
    int m_CellH;
    int m_Right;
    int m_Bottom;
    int m_LineClr;
    int m_TextClr;
};

}  // namespace dsview
