/*
 * Puts m_PreLRect in front of a DsSLRect, which is shifted right by height to leave it room;
 * drawing and moving must reach both parts.
 */
#include "dsview/draw/dsdlrect.h"

namespace dsview {

DsDLRect::DsDLRect(int startX, int startY, int height, const char* text, int minLen, int lineClr, int textClr)
    : DsSLRect(startX + height, startY, height, text, minLen, lineClr, textClr),
      m_PreLRect(startX, startY, height, lineClr) {}

void DsDLRect::Draw(int dispX, int dispY) const {
    m_PreLRect.Draw(dispX, dispY);
    DsSLRect::Draw(dispX, dispY);
}

void DsDLRect::ReSet(int dispX, int dispY) {
    m_PreLRect.ReSet(dispX, dispY);
    DsSLRect::ReSet(dispX, dispY);
}

}  // namespace dsview
