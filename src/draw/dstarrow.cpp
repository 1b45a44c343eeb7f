/*
 * Pairs an arrow with a weight text, drawn second so that it lies over the line. A caller may give
 * the label's position; otherwise labelPlace supplies it.
 */
#include "dsview/draw/dstarrow.h"

#include "dsview/draw/dstline.h"

namespace dsview {

DsTextArrow::DsTextArrow(const char* weight, int startX, int startY, int endX, int endY, int lineClr,
                         int textClr)
    : DsTextArrow(weight, labelPlace(weight, startX, startY, endX, endY), startX, startY, endX, endY, lineClr,
                  textClr) {}

DsTextArrow::DsTextArrow(const char* weight, Point labelAt, int startX, int startY, int endX, int endY,
                         int lineClr, int textClr)
    : DsSrc(startX, startY),
      m_Arrow(startX, startY, endX, endY, lineClr),
      m_Weight(labelAt.x, labelAt.y, weight, textClr) {}

void DsTextArrow::Draw(int dispX, int dispY) const {
    m_Arrow.Draw(dispX, dispY);
    m_Weight.Draw(dispX, dispY);
}

// GetMaxX and GetMaxY answer for the arrow alone. A label that reaches further counts only in
// GetBounds.
int DsTextArrow::GetMaxX() const {
    return m_Arrow.GetMaxX();
}
int DsTextArrow::GetMaxY() const {
    return m_Arrow.GetMaxY();
}

Rect DsTextArrow::GetBounds() const {
    return boundsUnion(m_Arrow.GetBounds(), m_Weight.GetBounds());
}

}  // namespace dsview
