/*
 * A straight line kept by its two ends in the order given, so the maxima and bounds have to
 * compare them.
 */
#include "dsview/draw/dsline.h"

#include <algorithm>

#include "draw/drawprims.h"

namespace dsview {

DsLine::DsLine(int startX, int startY, int endX, int endY, int lineClr)
    : DsSrc(startX, startY), m_LineClr(lineClr), m_EndX(endX), m_EndY(endY) {}

void DsLine::Draw(int dispX, int dispY) const {
    prim::drawLine(m_StartX, m_StartY, m_EndX, m_EndY, m_LineClr, dispX, dispY);
}

int DsLine::GetMaxX() const { return std::max(m_StartX, m_EndX); }
int DsLine::GetMaxY() const { return std::max(m_StartY, m_EndY); }

Rect DsLine::GetBounds() const {
    return prim::lineBounds(m_StartX, m_StartY, m_EndX, m_EndY);
}

// Takes the new start point itself; the end must be shifted first, while the old start is still
// there to measure from.
void DsLine::ReSet(int newX, int newY) {
    m_EndX += newX - m_StartX;
    m_EndY += newY - m_StartY;
    m_StartX = newX;
    m_StartY = newY;
}

}  // namespace dsview
