/*
 * Keeps its own copy of a string and draws it at a movable position. A short text sits in m_Store
 * itself; a longer one is on the heap, with the pointer's bytes in m_Store, and GetText hides the
 * difference.
 */
#include "dsview/draw/dstext.h"

#include <cstring>

#include "draw/drawprims.h"
#include "dsview/common.h"

namespace dsview {

DsText::DsText(int textX, int textY, const char* pText, int textClr)
    : DsSrc(textX, textY), m_TextClr(textClr), m_Store{} {
    const std::size_t len = std::strlen(pText);
    // An inline text leaves the last byte of m_Store zero, as its terminator or from the zero
    // fill. That tells it apart from a heap text, which sets the byte to 1.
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
    prim::drawText(m_StartX, m_StartY, GetText(), m_TextWidth, m_TextClr, dispX, dispY);
}

int DsText::GetMaxX() const {
    return m_StartX + m_TextWidth;
}
int DsText::GetMaxY() const {
    return m_StartY + g_nTextHei;
}

Rect DsText::GetBounds() const {
    return prim::textBounds(m_StartX, m_StartY, GetText());
}

void DsText::ReSet(int dispX, int dispY) {
    m_StartX += dispX;
    m_StartY += dispY;
}

}  // namespace dsview
