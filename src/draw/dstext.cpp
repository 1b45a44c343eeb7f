#include "dsview/draw/dstext.h"

#include <cstring>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"

namespace dsview {

DsText::DsText(int textX, int textY, const char* pText, int textClr)
    : DsSrc(textX, textY), m_TextClr(textClr) {
    const std::size_t len = std::strlen(pText);
    m_pText.reset(new char[len + 1]);
    std::memcpy(m_pText.get(), pText, len + 1);
    m_TextWidth = static_cast<int>(len) * g_nTextWidth;
}

void DsText::Draw(int dispX, int dispY) const {
    setcolor(m_TextClr);
    if (m_StartX >= dispX) {
        outtextxy(m_StartX - dispX, m_StartY - dispY, m_pText.get());
        return;
    }
    // The text begins left of the screen: draw the shortest tail that
    // reaches from the left edge to the text's end, at the left edge (the
    // character cut by the edge is shown whole).
    if (m_StartY < dispY || GetMaxX() <= dispX) return;
    const std::size_t len = std::strlen(m_pText.get());
    std::size_t i = 1;
    int textW = 0;
    while (m_StartX + m_TextWidth - textW > dispX && i <= len) {
        textW = textwidth(m_pText.get() + (len - i));
        ++i;
    }
    outtextxy(0, m_StartY - dispY, m_pText.get() + (len - (i - 1)));
}

int DsText::GetMaxX() const { return m_StartX + m_TextWidth; }
int DsText::GetMaxY() const { return m_StartY + g_nTextHei; }

void DsText::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
}

}  // namespace dsview
