// A data box: an outline with a text centred in it, wide enough for the
// text with 3 pixels on each side and never narrower than a given minimum.
#pragma once

#include "dsview/draw/dsrect.h"
#include "dsview/draw/dstext.h"

namespace dsview {

class DsNodeRect : public DsSrc {
public:
    // Top-left corner at (startX, startY). Copies pText.
    DsNodeRect(int startX, int startY, int height, const char* pText, int minLen, int lineClr, int textClr);
    // The middle of the top edge at (centerX, topY); the text comes first.
    DsNodeRect(const char* pText, int centerX, int topY, int height, int minLen, int lineClr, int textClr);

    // The outline, then the text.
    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Rect.GetMaxX(); }
    int GetMaxY() const override { return m_Rect.GetMaxY(); }
    Rect GetBounds() const override { return boundsUnion(m_Rect.GetBounds(), m_Text.GetBounds()); }

    int GetRight() const { return m_Rect.GetRight(); }
    // The outline's width, which the text and the minimum decided.
    int GetLen() const { return m_Rect.GetLen(); }
    int GetHei() const { return m_Rect.GetHei(); }

    // Moves the whole box by (dispX, dispY).
    void ReSet(int dispX, int dispY);

    const DsRectangle& GetRect() const { return m_Rect; }

    // The width a box of pText gets: the text and 3 pixels on each side,
    // and never below minLen.
    static int LenFor(const char* pText, int minLen);
    const DsText& GetText() const { return m_Text; }
    void SetTextClr(int textClr) { m_Text.SetTextClr(textClr); }

private:
    // The parts are held in place, not in blocks of their own: a picture
    // has a box per node of the structure.
    struct Place {
        int left, top, len;
    };
    DsNodeRect(const Place& place, int height, const char* pText, int lineClr, int textClr);
    static Place centred(const char* pText, int centerX, int topY, int minLen);

    DsRectangle m_Rect;
    DsText m_Text;
};

}  // namespace dsview
