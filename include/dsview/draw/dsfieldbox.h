// A record drawn the way textbooks draw it: one box split into fields, each
// a value centred in its cell or a pointer (a null pointer shows the red ^
// of the lists). The storage views and the array views make one for every
// record.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsFieldBox : public DsSrc {
public:
    static constexpr int kMaxFields = 6;
    enum class Field : unsigned char { Value, Pointer, Null, Blank };

    // Top-left corner at (left, top); fields are added left to right.
    DsFieldBox(int left, int top, int height, int lineClr);

    // A value (cut to 15 characters), a pointer, a null pointer, or a field
    // left empty (one that was not read).
    void AddValue(int width, const char* text, int textClr);
    void AddPointer(int width);
    void AddNull(int width);
    void AddBlank(int width);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Right; }
    int GetMaxY() const override { return m_Bottom; }
    Rect GetBounds() const override { return Rect{m_StartX, m_StartY, m_Right, m_Bottom}; }

    int FieldCount() const { return m_Count; }
    Field KindOf(int i) const { return m_Fields[i].kind; }
    const char* TextOf(int i) const { return m_Fields[i].text; }
    int TextColourOf(int i) const { return m_Fields[i].textClr; }
    void SetTextColour(int i, int textClr) { m_Fields[i].textClr = static_cast<unsigned char>(textClr & 0xFF); }
    int FieldLeft(int i) const { return m_Fields[i].left; }
    int FieldRight(int i) const { return m_Fields[i].right; }
    int FieldCenterX(int i) const { return m_Fields[i].left + (m_Fields[i].right - m_Fields[i].left) / 2; }
    int CenterY() const { return m_StartY + (m_Bottom - m_StartY) / 2; }
    Rect GetRect() const { return Rect{m_StartX, m_StartY, m_Right, m_Bottom}; }
    int GetLineClr() const { return m_LineClr; }

private:
    struct Cell {
        int left;
        int right;
        char text[16];
        Field kind;
        unsigned char textClr;
    };
    void add(int width, Field kind, const char* text, int textClr);

    Cell m_Fields[kMaxFields];
    int m_Count = 0;
    int m_Right;
    int m_Bottom;
    int m_LineClr;
};

}  // namespace dsview
