#include "dsview/draw/dstarrow.h"

#include "dsview/draw/dstline.h"

namespace dsview {

DsTextArrow::DsTextArrow(const char* weight, int startX, int startY, int endX, int endY, int lineClr,
                         int textClr)
    : DsSrc(startX, startY) {
    const Point p = labelPlace(weight, startX, startY, endX, endY);
    m_pArrow = std::make_unique<DsArrow>(startX, startY, endX, endY, lineClr);
    m_pWeight = std::make_unique<DsText>(p.x, p.y, weight, textClr);
}

void DsTextArrow::Draw(int dispX, int dispY) const {
    m_pArrow->Draw(dispX, dispY);
    m_pWeight->Draw(dispX, dispY);
}

int DsTextArrow::GetMaxX() const {
    return m_pArrow->GetMaxX();
}
int DsTextArrow::GetMaxY() const {
    return m_pArrow->GetMaxY();
}

}  // namespace dsview
