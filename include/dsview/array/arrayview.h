// What the array views share: the record's own fields across the top with
// the notes under them, the display call's marks resolved against the
// cells, and the named arrows of the record (front, rear, top) and of the
// marks. A pointer outside the cells is red, at the edge it lies beyond,
// with its value.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dsview/array/arraymodel.h"
#include "dsview/array/dscells.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/view/indexmarks.h"
#include "dsview/view/winview.h"

namespace dsview {

class ArrayView : public WinView {
public:
    // Room between two lines of cells, and below the record's fields.
    static int lineInterval;

    explicit ArrayView(const ArrayModel& model);

    // The window's four entries, then the line interval.
    void setConfig() override;

    const ArrayModel& GetModel() const { return m_Model; }
    // The drawable of the cells, once laid out.
    const DsCells* Cells() const { return m_Cells; }

protected:
    // The record's fields (none: nothing) from the picture's top, the first
    // field's cell centred on firstCenterX, and the notes below. Returns
    // each field's cell; ContentTop() is below them afterwards.
    std::vector<Rect> AddFields(int firstCenterX);
    int ContentTop() const { return m_ContentTop; }
    int FieldHei() const { return m_FieldHei; }

    // The widths of the model's columns: each its widest label (and its
    // name, in a table, headed: namesOver) with 4 pixels on each side, and
    // at least minimum.
    std::vector<int> ColumnWidths(int minimum, bool namesOver) const;
    // The cells' drawable, taken into the picture.
    const DsCells* AddCells(const DsCells::Layout& layout);

    // A straight arrow down from a field's pointer cell to (x, y).
    void AddDownArrow(const Rect& cell, int y);
    // Arrows with the names stacked at the tail (DsPointerMark): the
    // record's in the line colour, a mark's in the marks' colour.
    void AddNamed(Point tail, Point tip, const std::vector<std::string>& names, int colour,
                  DsPointerMark::Names place);
    // The record's pointers by cell, in the order of the model (the ones
    // inside the cells), and those outside them.
    std::map<std::size_t, std::vector<std::string>> PointersByCell(std::vector<const ArrayModel::Pointer*>& outside) const;
    // An edge's arrow from tail to tip with "name = index" at textAt
    // (left-aligned): red when the pointer is wrong.
    void AddEdgePointer(const ArrayModel::Pointer& p, Point tail, Point tip, Point textAt);
    static std::string EdgeText(const ArrayModel::Pointer& p);
    // The most record pointers on one cell.
    int MostPointers() const;

    const ArrayModel& m_Model;
    IndexMarks m_Marks;

private:
    int m_FieldHei;
    int m_ContentTop;
    const DsCells* m_Cells = nullptr;
};

}  // namespace dsview
