/*
 * Draws and moves two adjoining parts as one, the second starting at the right edge of the first.
 */
#include "dsview/draw/dsslrect.h"

namespace dsview {

// m_LRect asks m_NRect for its right edge, so m_NRect must stay declared before it in the class.
DsSLRect::DsSLRect(int startX, int startY, int height, const char* text, int minLen, int lineClr, int textClr)
    : DsSrc(startX, startY),
      m_NRect(startX, startY, height, text, minLen, lineClr, textClr),
      m_LRect(m_NRect.GetRight(), startY, height, lineClr) {}

void DsSLRect::Draw(int dispX, int dispY) const {
    m_NRect.Draw(dispX, dispY);
    m_LRect.Draw(dispX, dispY);
}

void DsSLRect::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
    m_NRect.ReSet(dispX, dispY);
    m_LRect.ReSet(dispX, dispY);
}

}  // namespace dsview
