#include "dsview/draw/dsrect.h"

#include <algorithm>

#include "dsview/platform/graphics.h"

namespace dsview {

DsRectangle::DsRectangle(int left, int top, int right, int bottom, int lineClr)
    : DsSrc(left, top), m_Right(right), m_Bottom(bottom), m_LineClr(lineClr) {}

void DsRectangle::Draw(int dispX, int dispY) const {
    setcolor(m_LineClr);
    rectangle(m_StartX - dispX, m_StartY - dispY, m_Right - dispX, m_Bottom - dispY);
}

Rect DsRectangle::GetBounds() const {
    // The corners may come in either order.
    return Rect{std::min(m_StartX, m_Right), std::min(m_StartY, m_Bottom), std::max(m_StartX, m_Right),
                std::max(m_StartY, m_Bottom)};
}

void DsRectangle::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
    m_Right += dispX;
    m_Bottom += dispY;
}

}  // namespace dsview
