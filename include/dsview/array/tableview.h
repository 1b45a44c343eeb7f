// The cells of an array as a table, one line a cell with its index on the
// left and a column a field, the fields' names over the columns: a static
// linked list's slots, a matrix's triples. Chains linked by index (a static
// list's list and free list, each in its colour) run as arrows in lanes
// right of the table from a cell's link field to the line it leads to; a
// chain's head has its name on the left. A link that loops back, leads
// past the table or into the other chain is red.
#pragma once

#include "dsview/array/arrayview.h"

namespace dsview {

class TableView : public ArrayView {
public:
    explicit TableView(const ArrayModel& model);

protected:
    // Lays the table out from (left, top) of its first line, under the
    // columns' names; a subclass beside it calls this first.
    void Build(int left);
    // Right of the table and its lanes.
    int Right() const { return m_Right; }

private:
    void AddChains();
    int m_Right = 0;
};

}  // namespace dsview
