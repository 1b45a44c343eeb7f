#include "dsview/draw/dstline.h"

#include <cstring>

namespace dsview {

Point labelPlace(const char* text, int startX, int startY, int endX, int endY) {
    const int textW = static_cast<int>(std::strlen(text)) * g_nTextWidth;
    return Point{(startX + endX) / 2 - textW / 2, (startY + endY) / 2 - g_nTextHei / 2};
}

DsTextLine::DsTextLine(const char* weight, int startX, int startY, int endX, int endY, int lineClr,
                       int textClr)
    : DsSrc(startX, startY) {
    const Point p = labelPlace(weight, startX, startY, endX, endY);
    m_pLine = std::make_unique<DsLine>(startX, startY, endX, endY, lineClr);
    m_pWeight = std::make_unique<DsText>(p.x, p.y, weight, textClr);
}

void DsTextLine::Draw(int dispX, int dispY) const {
    m_pLine->Draw(dispX, dispY);
    m_pWeight->Draw(dispX, dispY);
}

int DsTextLine::GetMaxX() const {
    return m_pLine->GetMaxX();
}
int DsTextLine::GetMaxY() const {
    return m_pLine->GetMaxY();
}

}  // namespace dsview
