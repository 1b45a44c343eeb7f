// A one-line text with its top-left corner at the start point, drawn with
// no background. It keeps its own copy of the characters.
#pragma once

#include <memory>

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsText : public DsSrc {
public:
    // Copies pText; the caller keeps its own buffer.
    DsText(int textX, int textY, const char* pText, int textClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override;
    int GetMaxY() const override;

    // Moves the text by (dispX, dispY).
    void ReSet(int dispX, int dispY);

    const char* GetText() const { return m_pText.get(); }
    int GetTextWidth() const { return m_TextWidth; }

private:
    int m_TextClr;
    std::unique_ptr<char[]> m_pText;
    int m_TextWidth;
};

}  // namespace dsview
