/*
 * Draws a circle as a closed polygon of kSides points, with an arrow head if one was given. All
 * points are rounded and stored at construction, so Draw only shifts them by the display offset.
 * The inherited start is the top-left corner of the circle's box, not its centre.
 */
#include "dsview/draw/dsloop.h"

#include <cmath>

#include "draw/drawprims.h"
#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHeadLen = 6;

int rounded(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

DsLoop::DsLoop(int centerX, int centerY, int radius, int lineClr)
    : DsSrc(centerX - radius, centerY - radius), m_LineClr(lineClr), m_Head{}, m_HasHead(false) {
    for (int k = 0; k < kSides; ++k) {
        const double a = kTwoPi * k / kSides;
        m_Circle[2 * k] = rounded(centerX + radius * std::cos(a));
        m_Circle[2 * k + 1] = rounded(centerY + radius * std::sin(a));
    }
    m_Bounds = Rect{centerX - radius, centerY - radius, centerX + radius, centerY + radius};
}

DsLoop::DsLoop(int centerX, int centerY, int radius, int lineClr, double tipX, double tipY, double dirX,
               double dirY)
    : DsLoop(centerX, centerY, radius, lineClr) {
    const double len = std::hypot(dirX, dirY);
    // Without a direction the loop stays a plain circle. Any other length will do, as it is
    // divided out: (3, 4) becomes (0.6, 0.8).
    if (len == 0) return;
    prim::smallArrowHead(tipX, tipY, dirX / len, dirY / len, kHeadLen, m_Head);
    // The head may stick out of the circle, so the bounds grow to hold it.
    m_Bounds = prim::withPoints(m_Bounds, m_Head, 4);
    m_HasHead = true;
}

void DsLoop::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    for (int k = 0; k < kSides; ++k) {
        // Wraps round so that the last side ends at the first point.
        const int n = (k + 1) % kSides;
        line(m_Circle[2 * k] - dispX, m_Circle[2 * k + 1] - dispY, m_Circle[2 * n] - dispX,
             m_Circle[2 * n + 1] - dispY);
    }
    if (m_HasHead) prim::fillHead(m_Head, m_LineClr, dispX, dispY);
}

}  // namespace dsview
