/*
 * Draws a dashed path of two to four points, with a head at its end if asked. The constructor
 * copies the points and works out the bounds and the head; Draw then walks the pieces, carrying
 * the dash pattern round each bend.
 */
#include "dsview/draw/dsdashline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "draw/drawprims.h"

namespace dsview {

// The temporary array lives until the delegated constructor returns, which is long enough because
// that one copies the points.
DsDashLine::DsDashLine(int startX, int startY, int endX, int endY, int lineClr, bool head)
    : DsDashLine(std::array<Point, 2>{Point{startX, startY}, Point{endX, endY}}.data(), 2, lineClr, head) {}

// The count is forced into 2 to 4, so points must hold at least two entries even if count says
// fewer.
DsDashLine::DsDashLine(const Point* points, int count, int lineClr, bool head)
    : DsSrc(points[0].x, points[0].y), m_Points{}, m_Count(std::clamp(count, 2, 4)), m_LineClr(lineClr),
      m_Head(head), m_HeadXY{} {
    for (int i = 0; i < m_Count; ++i)
        m_Points[i] = points[i];
    m_Bounds = prim::lineBounds(m_Points[0].x, m_Points[0].y, m_Points[1].x, m_Points[1].y);
    for (int i = 2; i < m_Count; ++i)
        m_Bounds = boundsUnion(m_Bounds, prim::lineBounds(m_Points[i - 1].x, m_Points[i - 1].y, m_Points[i].x,
                                                          m_Points[i].y));
    const Point a = m_Points[m_Count - 2], b = m_Points[m_Count - 1];
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double len = std::hypot(dx, dy);
    // The head points along the last piece. A piece shorter than a pixel gives no usable
    // direction, so the head is dropped and Draw will not read its points.
    if (m_Head && len >= 1) {
        prim::smallArrowHead(b.x, b.y, dx / len, dy / len, 7, m_HeadXY);
        m_Bounds = prim::withPoints(m_Bounds, m_HeadXY, 4);
    } else {
        m_Head = false;
    }
}

void DsDashLine::Draw(int dispX, int dispY) const {
    // Where along the whole path the pattern stands at each piece's start.
    double phase = 0;
    for (int i = 1; i < m_Count; ++i) {
        const Point a = m_Points[i - 1], b = m_Points[i];
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        const double len = std::hypot(dx, dy);
        if (len < 1) continue;
        const double ux = dx / len, uy = dy / len;
        const double period = kDash + kGap;
        // Starting at -phase finishes the dash or gap that the bend interrupted. With a period of
        // 10, a first piece of length 23 leaves phase 3, so the next piece begins at t = -3.
        for (double t = -phase; t < len; t += period) {
            const double s = std::max(0.0, t), e = std::min(len, t + kDash - 1);
            // The dash ended before this piece began; only its gap reaches in.
            if (e < s) continue;
            prim::drawLine(static_cast<int>(std::lround(a.x + ux * s)), static_cast<int>(std::lround(a.y + uy * s)),
                           static_cast<int>(std::lround(a.x + ux * e)), static_cast<int>(std::lround(a.y + uy * e)),
                           m_LineClr, dispX, dispY);
        }
        phase = std::fmod(phase + len, period);
    }
    if (m_Head) prim::fillHead(m_HeadXY, m_LineClr, dispX, dispY);
}

}  // namespace dsview
