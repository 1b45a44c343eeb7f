// A circular queue's cells as the textbook draws them, a ring with cell 0
// at the top and the indices outside, front and rear pointing out from the
// middle at their cells (an index outside the cells in red in the middle,
// with its value). r goes back to the row. Rings of up to kMostCells cells;
// a larger queue stays a row.
#pragma once

#include "dsview/array/arrayview.h"

namespace dsview {

class RingView : public ArrayView {
public:
    static constexpr std::size_t kMostCells = 256;

    explicit RingView(const ArrayModel& model);

    KeyAction OnKey(int ch, int scan) override;

    // The box of cell i.
    Rect CellBox(std::size_t i) const;
    Point Centre() const { return m_Centre; }

private:
    Point At(std::size_t i, double radius) const;

    Point m_Centre{0, 0};
    int m_Radius = 0;
    int m_CellW = 0;
};

}  // namespace dsview
