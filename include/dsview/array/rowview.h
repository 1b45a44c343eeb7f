// The cells of an array in a row, wrapped into lines at the screen's right
// edge, each with its index above it: a sequential list, a plain array, a
// string, a vector. The record's pointer to the cells comes down from its
// field onto cell 0; the record's named indices (front, rear) point up at
// their cells from below, the marks down from above. A circular queue's
// row turns into a ring with r.
#pragma once

#include "dsview/array/arrayview.h"

namespace dsview {

class RowView : public ArrayView {
public:
    explicit RowView(const ArrayModel& model);

    // r shows a circular queue's cells as a ring.
    KeyAction OnKey(int ch, int scan) override;

protected:
    // Lays the row out; a subclass that adds to the picture calls it first.
    void Build();

private:
    // Whether r turns the row into a ring.
    bool HasRing() const;
};

}  // namespace dsview
