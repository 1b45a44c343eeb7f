/*
 * Draws a row of labelled fields in one outline. The box starts with no width, and each Add call
 * appends a field at the right edge and moves that edge on, so the order of calls is the order on
 * screen. Draw works from the stored cells alone.
 */
#include "dsview/draw/dsfieldbox.h"

#include <cstring>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"

namespace dsview {

DsFieldBox::DsFieldBox(int left, int top, int height, int lineClr)
    : DsSrc(left, top), m_Fields{}, m_Right(left), m_Bottom(top + height), m_LineClr(lineClr) {}

void DsFieldBox::add(int width, Field kind, const char* text, int textClr) {
    // Fields beyond kMaxFields are dropped without notice, and the box does not widen for them.
    if (m_Count == kMaxFields) return;
    Cell& c = m_Fields[m_Count++];
    // Neighbours share a border: in a box at left 100, widths 40 and 20 give fields from 100 to
    // 140 and from 140 to 160.
    c.left = m_Right;
    c.right = m_Right + width;
    c.kind = kind;
    c.textClr = static_cast<unsigned char>(textClr & 0xFF);
    const std::size_t len = std::strlen(text);
    if (len < sizeof c.text) {
        std::memcpy(c.text, text, len + 1);
    } else {
        // A long label keeps its start and says that it was cut.
        std::memcpy(c.text, text, sizeof c.text - 2);
        // The last two bytes are kept for the mark and the terminator.
        c.text[sizeof c.text - 2] = kEllipsisChar;
        c.text[sizeof c.text - 1] = '\0';
    }
    m_Right = c.right;
}

void DsFieldBox::AddValue(int width, const char* text, int textClr) {
    add(width, Field::Value, text, textClr);
}
void DsFieldBox::AddPointer(int width) {
    // The empty text makes Draw leave the field blank.
    add(width, Field::Pointer, "", 0);
}
void DsFieldBox::AddNull(int width) {
    add(width, Field::Null, "^", RED);
}
void DsFieldBox::AddBlank(int width) {
    add(width, Field::Blank, "", 0);
}

void DsFieldBox::Draw(int dispX, int dispY) const {
    const int top = m_StartY - dispY;
    const int bottom = m_Bottom - dispY;
    setcolor(m_LineClr);
    rectangle(m_StartX - dispX, top, m_Right - dispX, bottom);
    // Starts at 1 because the outline already draws the left edge of field 0.
    for (int i = 1; i < m_Count; ++i)
        line(m_Fields[i].left - dispX, top, m_Fields[i].left - dispX, bottom);
    const int textTop = top + (m_Bottom - m_StartY - g_nTextHei) / 2;
    for (int i = 0; i < m_Count; ++i) {
        const Cell& c = m_Fields[i];
        if (c.text[0] == '\0') continue;
        setcolor(c.textClr);
        if (c.kind == Field::Null) {
            // Just below the middle, as in the lists' pointer fields.
            outtextxy(FieldCenterX(i) - g_nTextWidth / 2 - dispX, CenterY() - dispY, c.text);
        } else {
            const int width = static_cast<int>(std::strlen(c.text)) * g_nTextWidth;
            outtextxy(c.left + (c.right - c.left - width) / 2 - dispX, textTop, c.text);
        }
    }
}

}  // namespace dsview
