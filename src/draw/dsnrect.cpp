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

DsNodeRect::DsNodeRect(int startX, int startY, int height, const char* pText, int minLen, int lineClr,
                       int textClr)
    : DsSrc(startX, startY), m_NodeLen(nodeLen(pText, minLen)) {
    build(startX, startY, height, pText, lineClr, textClr);
}

DsNodeRect::DsNodeRect(const char* pText, int centerX, int topY, int height, int minLen, int lineClr,
                       int textClr)
    : m_NodeLen(nodeLen(pText, minLen)) {
    m_StartX = centerX - m_NodeLen / 2;
    m_StartY = topY;
    build(m_StartX, m_StartY, height, pText, lineClr, textClr);
}

void DsNodeRect::build(int left, int top, int height, const char* pText, int lineClr, int textClr) {
    const int textW = textWidthOf(pText);
    const int textX = left + (m_NodeLen - textW) / 2;
    const int textY = top + (height - g_nTextHei) / 2;
    m_pRect = std::make_unique<DsRectangle>(left, top, left + m_NodeLen, top + height, lineClr);
    m_pText = std::make_unique<DsText>(textX, textY, pText, textClr);
}

void DsNodeRect::Draw(int dispX, int dispY) const {
    m_pRect->Draw(dispX, dispY);
    m_pText->Draw(dispX, dispY);
}

void DsNodeRect::ReSet(int dispX, int dispY) {
    m_pRect->ReSet(dispX, dispY);
    m_pText->ReSet(dispX, dispY);
    m_StartX += dispX;
    m_StartY += dispY;
}

}  // namespace dsview
