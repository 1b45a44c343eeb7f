/*
 * Keeps an arrow as its start point and a head polygon worked out once at construction. Drawing
 * and bounds read that same stored polygon, whose first point is the tip the line runs to.
 */
#include "dsview/draw/dsarrow.h"

#include <algorithm>

#include "draw/drawprims.h"

namespace dsview {

DsArrow::DsArrow(int startX, int startY, int endX, int endY, int lineClr)
    : DsSrc(startX, startY), m_LineClr(lineClr) {
    prim::arrowHead(startX, startY, endX, endY, m_ArrowVex);
}

void DsArrow::Draw(int dispX, int dispY) const {
    prim::drawArrow(m_StartX, m_StartY, m_ArrowVex, m_LineClr, dispX, dispY);
}

int DsArrow::GetMaxX() const {
    return std::max(m_StartX, GetEndX());
}
int DsArrow::GetMaxY() const {
    return std::max(m_StartY, GetEndY());
}

Rect DsArrow::GetBounds() const {
    return prim::arrowBounds(m_StartX, m_StartY, m_ArrowVex);
}

}  // namespace dsview
