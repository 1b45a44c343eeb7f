#include "dsview/draw/dstext.h"

#include <climits>
#include <cstring>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"

namespace dsview {

DsText::DsText(int textX, int textY, const char* pText, int textClr)
    : DsSrc(textX, textY), m_TextClr(textClr), m_Store{} {
    const std::size_t len = std::strlen(pText);
    if (len < static_cast<std::size_t>(kStore)) {
        std::memcpy(m_Store, pText, len + 1);
    } else {
        char* heap = new char[len + 1];
        std::memcpy(heap, pText, len + 1);
        std::memcpy(m_Store, &heap, sizeof heap);
        m_Store[kStore - 1] = 1;
    }
    m_TextWidth = static_cast<int>(len) * g_nTextWidth;
}

DsText::~DsText() {
    if (onHeap()) delete[] GetText();
}

const char* DsText::GetText() const {
    if (!onHeap()) return m_Store;
    char* heap;
    std::memcpy(&heap, m_Store, sizeof heap);
    return heap;
}

void DsText::Draw(int dispX, int dispY) const {
    const char* text = GetText();
    setcolor(m_TextClr);
    if (m_StartX >= dispX) {
        outtextxy(m_StartX - dispX, m_StartY - dispY, text);
        return;
    }
    // The text begins left of the screen: draw the shortest tail that
    // reaches from the left edge to the text's end, at the left edge (the
    // character cut by the edge is shown whole).
    if (m_StartY < dispY || GetMaxX() <= dispX) return;
    const std::size_t len = std::strlen(text);
    std::size_t i = 1;
    int textW = 0;
    while (m_StartX + m_TextWidth - textW > dispX && i <= len) {
        textW = textwidth(text + (len - i));
        ++i;
    }
    outtextxy(0, m_StartY - dispY, text + (len - (i - 1)));
}

int DsText::GetMaxX() const {
    return m_StartX + m_TextWidth;
}
int DsText::GetMaxY() const {
    return m_StartY + g_nTextHei;
}

Rect DsText::GetBounds() const {
    // Measured with the font itself, not the width kept for the layout,
    // which is 0 for a text made before the font was measured.
    const char* text = GetText();
    const long long right = static_cast<long long>(m_StartX) + textwidth(text) + textwidth("H");
    const long long bottom = static_cast<long long>(m_StartY) + textheight(text);
    return Rect{m_StartX, m_StartY, right > INT_MAX ? INT_MAX : static_cast<int>(right),
                bottom > INT_MAX ? INT_MAX : static_cast<int>(bottom)};
}

void DsText::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
}

}  // namespace dsview
