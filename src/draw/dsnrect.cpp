/*
 * A rectangle with a text centred in it, widened to fit the text. Both public ways of placing it,
 * by left edge or by centre, first settle left, top and length in a Place, from which one
 * constructor sets the rectangle and the text. Widths come from g_nTextWidth, so the font must be
 * measured before a node is made.
 */
#include "dsview/draw/dsnrect.h"

#include <cstring>

#include "dsview/common.h"

namespace dsview {

namespace {

int textWidthOf(const char* pText) {
    return static_cast<int>(std::strlen(pText)) * g_nTextWidth;
}

// At least 3 pixels of room each side of the text, and never below minLen.
int nodeLen(const char* pText, int minLen) {
    const int textW = textWidthOf(pText);
    return textW + 6 > minLen ? textW + 6 : minLen;
}

}  // namespace

// Gives the length a node would get without building it, by the same rule as the constructors.
int DsNodeRect::LenFor(const char* pText, int minLen) {
    return nodeLen(pText, minLen);
}

DsNodeRect::DsNodeRect(int startX, int startY, int height, const char* pText, int minLen, int lineClr,
                       int textClr)
    : DsNodeRect(Place{startX, startY, nodeLen(pText, minLen)}, height, pText, lineClr, textClr) {}

DsNodeRect::DsNodeRect(const char* pText, int centerX, int topY, int height, int minLen, int lineClr,
                       int textClr)
    : DsNodeRect(centred(pText, centerX, topY, minLen), height, pText, lineClr, textClr) {}

// A text 24 wide with minLen 40 gives length 40; centred on 100, the box starts at 80 and its text
// at 88.
DsNodeRect::Place DsNodeRect::centred(const char* pText, int centerX, int topY, int minLen) {
    const int len = nodeLen(pText, minLen);
    return Place{centerX - len / 2, topY, len};
}

DsNodeRect::DsNodeRect(const Place& place, int height, const char* pText, int lineClr, int textClr)
    : DsSrc(place.left, place.top),
      m_Rect(place.left, place.top, place.left + place.len, place.top + height, lineClr),
      m_Text(place.left + (place.len - textWidthOf(pText)) / 2, place.top + (height - g_nTextHei) / 2, pText,
             textClr) {}

void DsNodeRect::Draw(int dispX, int dispY) const {
    m_Rect.Draw(dispX, dispY);
    m_Text.Draw(dispX, dispY);
}

// The rectangle and the text hold screen positions of their own, so each is moved along with the
// node's start.
void DsNodeRect::ReSet(int dispX, int dispY) {
    m_Rect.ReSet(dispX, dispY);
    m_Text.ReSet(dispX, dispY);
    m_StartX += dispX;
    m_StartY += dispY;
}

}  // namespace dsview
