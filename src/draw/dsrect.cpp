#include "dsview/draw/dsrect.h"

#include "dsview/platform/graphics.h"

namespace dsview {

DsRectangle::DsRectangle(int left, int top, int right, int bottom, int lineClr)
    : DsSrc(left, top), m_Right(right), m_Bottom(bottom), m_LineClr(lineClr) {}

void DsRectangle::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    rectangle(m_StartX - dispX, m_StartY - dispY, m_Right - dispX, m_Bottom - dispY);
}

void DsRectangle::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
    m_Right += dispX;
    m_Bottom += dispY;
}

}  // namespace dsview
