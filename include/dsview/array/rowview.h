// The cells of an array in a row, wrapped into lines at the screen's right
// edge, each with its index above it: a sequential list, a plain array, a
// string, a vector. The record's pointer to the cells comes down from its
// field onto cell 0; the record's named indices (front, rear) point up at
// their cells from below, the marks down from above.
#pragma once

#include "dsview/array/arrayview.h"

namespace dsview {

class RowView : public ArrayView {
public:
    explicit RowView(const ArrayModel& model);

protected:
    // Lays the row out; a subclass that adds to the picture calls it first.
    void Build();
};

}  // namespace dsview
