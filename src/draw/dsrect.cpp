/*
 * Outlines a rectangle in one colour, with the drawing and the bounds both worked out by shared
 * primitives from the same corners.
 */
#include "dsview/draw/dsrect.h"

#include "draw/drawprims.h"

namespace dsview {

DsRectangle::DsRectangle(int left, int top, int right, int bottom, int lineClr)
    : DsSrc(left, top), m_Right(right), m_Bottom(bottom), m_LineClr(lineClr) {}

void DsRectangle::Draw(int dispX, int dispY) const {
    prim::drawRectangle(m_StartX, m_StartY, m_Right, m_Bottom, m_LineClr, dispX, dispY);
}

Rect DsRectangle::GetBounds() const {
    return prim::rectangleBounds(m_StartX, m_StartY, m_Right, m_Bottom);
}

// All four edges shift together; moving the start alone would change the size.
void DsRectangle::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
    m_Right += dispX;
    m_Bottom += dispY;
}

}  // namespace dsview
