// A one-line text with its top-left corner at the start point, drawn with
// no background. It keeps its own copy of the characters: a short one (every
// number is short) inside the object, a longer one in a block of its own.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsText : public DsSrc {
public:
    // Copies pText; the caller keeps its own buffer.
    DsText(int textX, int textY, const char* pText, int textClr);
    ~DsText() override;

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override;
    int GetMaxY() const override;
    // The character cells, and one cell more on the right: a text that
    // begins left of the screen is drawn from the left edge, its cut
    // character whole.
    Rect GetBounds() const override;

    // Moves the text by (dispX, dispY).
    void ReSet(int dispX, int dispY);

    const char* GetText() const;
    int GetTextWidth() const { return m_TextWidth; }
    int GetTextClr() const { return m_TextClr; }
    // A text that stands on a fill takes a colour that reads there.
    void SetTextClr(int textClr) { m_TextClr = textClr; }

private:
    // Texts up to 15 characters are kept in m_Store itself, whose last byte
    // is then 0; a longer one is a new[] block whose address m_Store holds,
    // and its last byte is 1.
    static constexpr int kStore = 16;
    bool onHeap() const { return m_Store[kStore - 1] != 0; }

    int m_TextClr;
    int m_TextWidth;
    alignas(char*) char m_Store[kStore];
};

}  // namespace dsview
