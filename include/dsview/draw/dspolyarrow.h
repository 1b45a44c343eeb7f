// An arrow along a path of up to six points joined by straight lines, with
// a small filled head at the last point: a pointer that runs around boxes.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsPolyArrow : public DsSrc {
public:
    static constexpr int kMaxPoints = 6;

    // count points (2 to kMaxPoints) of xy, x and y alternating.
    DsPolyArrow(const int* xy, int count, int lineClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    int PointCount() const { return m_Count; }
    Point PointAt(int i) const { return Point{m_Points[2 * i], m_Points[2 * i + 1]}; }
    int GetLineClr() const { return m_LineClr; }

private:
    int m_LineClr;
    int m_Count;
    int m_Points[2 * kMaxPoints];
    int m_Head[8];
    Rect m_Bounds;
};

}  // namespace dsview
