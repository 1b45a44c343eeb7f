#include "dsview/draw/dsdlrect.h"

namespace dsview {

DsDLRect::DsDLRect(int startX, int startY, int height, const char* text, int minLen, int lineClr, int textClr)
    : DsSLRect(startX + height, startY, height, text, minLen, lineClr, textClr),
      m_pPreLRect(std::make_unique<DsLinkRect>(startX, startY, height, lineClr)) {}

void DsDLRect::Draw(int dispX, int dispY) const {
    m_pPreLRect->Draw(dispX, dispY);
    DsSLRect::Draw(dispX, dispY);
}

void DsDLRect::ReSet(int dispX, int dispY) {
    m_pPreLRect->ReSet(dispX, dispY);
    DsSLRect::ReSet(dispX, dispY);
}

}  // namespace dsview
