// The cells of an array standing in a column, cell 0 at the bottom and its
// index beside each: a sequential stack. The record's named indices (top,
// base) point at their cells from the right, the marks from the left; the
// first screen stands at the top of the stack.
#pragma once

#include "dsview/array/arrayview.h"

namespace dsview {

class ColumnView : public ArrayView {
public:
    explicit ColumnView(const ArrayModel& model);

protected:
    bool OpeningFocus(Point& focus) const override;

private:
    Point m_Focus{0, 0};
};

}  // namespace dsview
