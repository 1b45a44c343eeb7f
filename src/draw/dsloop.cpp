#include "dsview/draw/dsloop.h"

#include <cmath>

#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHeadLen = 6;
constexpr double kHalfBase = 3;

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
    if (len == 0) return;
    const double ux = dirX / len, uy = dirY / len;
    const double bx = tipX - ux * kHeadLen, by = tipY - uy * kHeadLen;
    const int head[8] = {rounded(tipX),
                         rounded(tipY),
                         rounded(bx - uy * kHalfBase),
                         rounded(by + ux * kHalfBase),
                         rounded(bx + uy * kHalfBase),
                         rounded(by - ux * kHalfBase),
                         rounded(tipX),
                         rounded(tipY)};
    for (int i = 0; i < 8; i += 2) {
        m_Head[i] = head[i];
        m_Head[i + 1] = head[i + 1];
        m_Bounds = boundsUnion(m_Bounds, Rect{head[i], head[i + 1], head[i], head[i + 1]});
    }
    m_HasHead = true;
}

void DsLoop::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    for (int k = 0; k < kSides; ++k) {
        const int n = (k + 1) % kSides;
        line(m_Circle[2 * k] - dispX, m_Circle[2 * k + 1] - dispY, m_Circle[2 * n] - dispX,
             m_Circle[2 * n + 1] - dispY);
    }
    if (!m_HasHead) return;
    int head[8];
    for (int i = 0; i < 8; i += 2) {
        head[i] = m_Head[i] - dispX;
        head[i + 1] = m_Head[i + 1] - dispY;
    }
    setfillstyle(SOLID_FILL, m_LineClr);
    fillpoly(4, head);
}

}  // namespace dsview
