#include "dsview/draw/dspolyarrow.h"

#include <algorithm>
#include <cmath>

#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

constexpr double kHeadLen = 7;
constexpr double kHalfBase = 3;

}  // namespace

DsPolyArrow::DsPolyArrow(const int* xy, int count, int lineClr)
    : DsSrc(xy[0], xy[1]), m_LineClr(lineClr), m_Count(std::clamp(count, 2, kMaxPoints)), m_Points{}, m_Head{} {
    std::copy(xy, xy + 2 * m_Count, m_Points);
    m_Bounds = Rect{xy[0], xy[1], xy[0], xy[1]};
    for (int i = 1; i < m_Count; ++i)
        m_Bounds = boundsUnion(m_Bounds, Rect{xy[2 * i], xy[2 * i + 1], xy[2 * i], xy[2 * i + 1]});

    // The head lies along the last segment, whatever its length.
    const int tipX = m_Points[2 * m_Count - 2], tipY = m_Points[2 * m_Count - 1];
    const double dx = tipX - m_Points[2 * m_Count - 4], dy = tipY - m_Points[2 * m_Count - 3];
    const double len = std::hypot(dx, dy);
    const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 1;
    const double bx = tipX - ux * kHeadLen, by = tipY - uy * kHeadLen;
    const int head[8] = {tipX,
                         tipY,
                         static_cast<int>(std::lround(bx - uy * kHalfBase)),
                         static_cast<int>(std::lround(by + ux * kHalfBase)),
                         static_cast<int>(std::lround(bx + uy * kHalfBase)),
                         static_cast<int>(std::lround(by - ux * kHalfBase)),
                         tipX,
                         tipY};
    for (int i = 0; i < 8; i += 2) {
        m_Head[i] = head[i];
        m_Head[i + 1] = head[i + 1];
        m_Bounds = boundsUnion(m_Bounds, Rect{head[i], head[i + 1], head[i], head[i + 1]});
    }
}

void DsPolyArrow::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    for (int i = 1; i < m_Count; ++i)
        line(m_Points[2 * i - 2] - dispX, m_Points[2 * i - 1] - dispY, m_Points[2 * i] - dispX,
             m_Points[2 * i + 1] - dispY);
    int head[8];
    for (int i = 0; i < 8; i += 2) {
        head[i] = m_Head[i] - dispX;
        head[i + 1] = m_Head[i + 1] - dispY;
    }
    setfillstyle(SOLID_FILL, m_LineClr);
    fillpoly(4, head);
}

}  // namespace dsview
