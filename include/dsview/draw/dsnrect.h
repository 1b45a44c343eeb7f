// A data box: an outline with a text centred in it, wide enough for the
// text with 3 pixels on each side and never narrower than a given minimum.
#pragma once

#include <memory>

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
    int GetMaxX() const override { return m_pRect->GetMaxX(); }
    int GetMaxY() const override { return m_pRect->GetMaxY(); }

    int GetRight() const { return m_pRect->GetRight(); }
    int GetLen() const { return m_NodeLen; }
    int GetHei() const { return m_pRect->GetHei(); }

    // Moves the whole box by (dispX, dispY).
    void ReSet(int dispX, int dispY);

    const DsRectangle& GetRect() const { return *m_pRect; }
    const DsText& GetText() const { return *m_pText; }

private:
    void build(int left, int top, int height, const char* pText, int lineClr, int textClr);

    std::unique_ptr<DsRectangle> m_pRect;
    std::unique_ptr<DsText> m_pText;
    int m_NodeLen;
};

}  // namespace dsview
