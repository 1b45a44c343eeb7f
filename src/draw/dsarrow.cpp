#include "dsview/draw/dsarrow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

constexpr int kHeadLen = 15;   // length of the head on a long line
constexpr int kLongLine = 20;  // longer than this gets the full head
constexpr int kHalfBase = 3;   // half the width of the head's base

// Where the head's base sits on an axis-parallel line, along that axis: 15
// back from the tip, or halfway back on a short line.
int axisBase(int start, int end) {
    const int len = std::abs(end - start);
    const int back = len > kLongLine ? kHeadLen : len / 2;
    return end > start ? end - back : end + back;
}

}  // namespace

DsArrow::DsArrow(int startX, int startY, int endX, int endY, int lineClr)
    : DsSrc(startX, startY), m_LineClr(lineClr) {
    int vex1X, vex1Y, vex2X, vex2Y;
    if (startX == endX) {
        const int y = axisBase(startY, endY);
        vex1X = startX - kHalfBase;
        vex1Y = y;
        vex2X = startX + kHalfBase;
        vex2Y = y;
    } else if (startY == endY) {
        const int x = axisBase(startX, endX);
        vex1X = x;
        vex1Y = startY - kHalfBase;
        vex2X = x;
        vex2Y = startY + kHalfBase;
    } else {
        // Squared in double: far-apart layout points must not overflow.
        const double dx = static_cast<double>(endX) - startX;
        const double dy = static_cast<double>(endY) - startY;
        const long long len = static_cast<long long>(std::sqrt(dx * dx + dy * dy));
        const double angle = std::atan(std::fabs(dy) / std::fabs(dx));
        const double cosA = std::cos(angle);
        const double sinA = std::sin(angle);

        // Middle of the head's base, truncated before the vertices are taken.
        int cx, cy;
        if (len > kLongLine) {
            cx = static_cast<int>(endX < startX ? endX + kHeadLen * cosA : endX - kHeadLen * cosA);
            cy = static_cast<int>(endY < startY ? endY + kHeadLen * sinA : endY - kHeadLen * sinA);
        } else {
            cx = static_cast<int>((static_cast<long long>(startX) + endX) / 2);
            cy = static_cast<int>((static_cast<long long>(startY) + endY) / 2);
        }

        // The base vertices lie 3 pixels to each side, perpendicular to the
        // line; which one comes first depends on the direction of the arrow.
        const double s = kHalfBase * sinA;
        const double c = kHalfBase * cosA;
        const double signX = endX < startX ? -1.0 : 1.0;
        const double signY = endY < startY ? 1.0 : -1.0;
        const double x1 = cx + signX * s, y1 = cy + signY * c;
        const double x2 = cx - signX * s, y2 = cy - signY * c;
        vex1X = static_cast<int>(x1);
        vex1Y = static_cast<int>(y1);
        vex2X = static_cast<int>(x2);
        vex2Y = static_cast<int>(y2);
    }
    const int vex[8] = {endX, endY, vex1X, vex1Y, vex2X, vex2Y, endX, endY};
    std::copy(vex, vex + 8, m_ArrowVex);
}

void DsArrow::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    line(m_StartX - dispX, m_StartY - dispY, GetEndX() - dispX, GetEndY() - dispY);
    int nTempVex[8];
    for (int i = 0; i < 8; i += 2) {
        nTempVex[i] = m_ArrowVex[i] - dispX;
        nTempVex[i + 1] = m_ArrowVex[i + 1] - dispY;
    }
    setfillstyle(SOLID_FILL, m_LineClr);
    fillpoly(4, nTempVex);
}

int DsArrow::GetMaxX() const {
    return std::max(m_StartX, GetEndX());
}
int DsArrow::GetMaxY() const {
    return std::max(m_StartY, GetEndY());
}

Rect DsArrow::GetBounds() const {
    Rect r{m_StartX, m_StartY, m_StartX, m_StartY};
    for (int i = 0; i < 8; i += 2)
        r = boundsUnion(r, Rect{m_ArrowVex[i], m_ArrowVex[i + 1], m_ArrowVex[i], m_ArrowVex[i + 1]});
    return r;
}

}  // namespace dsview
