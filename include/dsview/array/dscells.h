// The cells of an array model: one drawable for all of them, which draws
// only the cells that the target (the screen, an exported picture, the
// overview) shows, so an array of millions of cells lays out in one step
// and scrolls as fast as a small one. A cell is one field a column of the
// model side by side, its index beside it; a cell in use shows its values,
// an unused one is filled grey and shows none, a deleted one is crossed
// out; a wrong field's text is red, a highlighted cell filled in its mark's
// colour.
#pragma once

#include <vector>

#include "dsview/array/arraymodel.h"
#include "dsview/draw/dssrc.h"
#include "dsview/view/indexmarks.h"

namespace dsview {

class DsCells : public DsSrc {
public:
    // Row: the cells left to right, perLine to a line, a line every pitch
    // pixels, each cell's index above it. Down: one cell a line from the
    // top (a table); Up: cell 0 at the bottom (a stack); both with the
    // index left of the cell.
    enum class Flow : unsigned char { Row, Down, Up };
    struct Layout {
        Flow flow = Flow::Row;
        int left = 0;  // the cells' left edge
        int top = 0;   // the top of the first line of cells (Row, Down) or of the top cell (Up)
        std::vector<int> widths;  // of each column's field
        int height = 14;          // of a cell
        int perLine = 1;          // Row
        int pitch = 14;           // from one line of cells to the next
    };

    // The model and the marks must outlive the drawable; marks may be null.
    DsCells(const ArrayModel& model, const Layout& layout, const IndexMarks* marks, int lineClr, int textClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    // The rectangle of cell i (all its fields), and of its field in column c.
    Rect CellRect(std::size_t i) const;
    Rect FieldRect(std::size_t i, int column) const;
    int CellWidth() const { return m_CellW; }
    const Layout& GetLayout() const { return m_Layout; }
    // The first and last cell drawn when the target shows the rectangle
    // view of the picture (none: first > last).
    void VisibleCells(const Rect& view, std::size_t& first, std::size_t& last) const;
    // The text cell i's field c shows and its colour; text holds 64 bytes.
    void FieldText(std::size_t i, int column, char* text, int& clr) const;

private:
    // Cell i's fill, texts and index, and its outline when asked.
    void DrawCell(std::size_t i, int dispX, int dispY, bool outline) const;

    const ArrayModel& m_Model;
    Layout m_Layout;
    const IndexMarks* m_Marks;
    int m_LineClr;
    int m_TextClr;
    int m_CellW = 0;
    std::size_t m_Lines = 0;
    Rect m_Bounds;
};

// The text of index i, right-aligned before x or centred on it.
int indexTextWidth(std::size_t i);

}  // namespace dsview
