#include "dsview/draw/dsslrect.h"

namespace dsview {

DsSLRect::DsSLRect(int startX, int startY, int height, const char* text, int minLen, int lineClr, int textClr)
    : DsSrc(startX, startY),
      m_pNRect(std::make_unique<DsNodeRect>(startX, startY, height, text, minLen, lineClr, textClr)),
      m_pLRect(std::make_unique<DsLinkRect>(m_pNRect->GetRight(), startY, height, lineClr)) {}

void DsSLRect::Draw(int dispX, int dispY) const {
    m_pNRect->Draw(dispX, dispY);
    m_pLRect->Draw(dispX, dispY);
}

void DsSLRect::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
    m_pNRect->ReSet(dispX, dispY);
    m_pLRect->ReSet(dispX, dispY);
}

}  // namespace dsview
