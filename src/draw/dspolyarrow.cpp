/*
 * Draws a polyline with a filled arrowhead at its last point. The constructor copies the points
 * and works out the head and bounds once, and Draw only shifts them by the display offset.
 */
#include "dsview/draw/dspolyarrow.h"

#include <algorithm>
#include <cmath>

#include "draw/drawprims.h"
#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

constexpr double kHeadLen = 7;

}  // namespace

// The count is clamped upwards too, so xy must hold at least two x, y pairs whatever count says.
DsPolyArrow::DsPolyArrow(const int* xy, int count, int lineClr)
    : DsSrc(xy[0], xy[1]), m_LineClr(lineClr), m_Count(std::clamp(count, 2, kMaxPoints)), m_Points{}, m_Head{} {
    std::copy(xy, xy + 2 * m_Count, m_Points);
    m_Bounds = prim::withPoints(Rect{xy[0], xy[1], xy[0], xy[1]}, xy + 2, m_Count - 1);

    // The head lies along the last segment, whatever its length.
    const int tipX = m_Points[2 * m_Count - 2], tipY = m_Points[2 * m_Count - 1];
    const double dx = tipX - m_Points[2 * m_Count - 4], dy = tipY - m_Points[2 * m_Count - 3];
    const double len = std::hypot(dx, dy);
    // The direction is a unit vector: a last step of (3, 4) gives (0.6, 0.8). A step of no length
    // gives (0, 1) instead of dividing by zero.
    prim::smallArrowHead(tipX, tipY, len > 0 ? dx / len : 0, len > 0 ? dy / len : 1, kHeadLen, m_Head);
    m_Bounds = prim::withPoints(m_Bounds, m_Head, 4);
}

void DsPolyArrow::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    for (int i = 1; i < m_Count; ++i)
        line(m_Points[2 * i - 2] - dispX, m_Points[2 * i - 1] - dispY, m_Points[2 * i] - dispX,
             m_Points[2 * i + 1] - dispY);
    prim::fillHead(m_Head, m_LineClr, dispX, dispY);
}

}  // namespace dsview
