#include "dsview/draw/dsdashline.h"

#include <cmath>

#include "draw/drawprims.h"

namespace dsview {

DsDashLine::DsDashLine(int startX, int startY, int endX, int endY, int lineClr, bool head)
    : DsSrc(startX, startY), m_EndX(endX), m_EndY(endY), m_LineClr(lineClr), m_Head(head), m_HeadXY{} {
    m_Bounds = prim::lineBounds(startX, startY, endX, endY);
    const double dx = static_cast<double>(endX) - startX, dy = static_cast<double>(endY) - startY;
    const double len = std::hypot(dx, dy);
    if (m_Head && len >= 1) {
        prim::smallArrowHead(endX, endY, dx / len, dy / len, 7, m_HeadXY);
        m_Bounds = prim::withPoints(m_Bounds, m_HeadXY, 4);
    } else {
        m_Head = false;
    }
}

void DsDashLine::Draw(int dispX, int dispY) const {
    const double dx = static_cast<double>(m_EndX) - m_StartX, dy = static_cast<double>(m_EndY) - m_StartY;
    const double len = std::hypot(dx, dy);
    if (len < 1) return;
    const double ux = dx / len, uy = dy / len;
    for (double t = 0; t < len; t += kDash + kGap) {
        const double e = std::min(len, t + kDash - 1);
        prim::drawLine(static_cast<int>(std::lround(m_StartX + ux * t)), static_cast<int>(std::lround(m_StartY + uy * t)),
                       static_cast<int>(std::lround(m_StartX + ux * e)), static_cast<int>(std::lround(m_StartY + uy * e)),
                       m_LineClr, dispX, dispY);
    }
    if (m_Head) prim::fillHead(m_HeadXY, m_LineClr, dispX, dispY);
}

}  // namespace dsview
