/*
 * Draws a name inside an outline. The start point is the text's top-left corner, and the box is
 * laid around it, so it begins 3 pixels further left and up.
 */
#include "dsview/draw/dsnamebox.h"

#include "dsview/draw/dspointermark.h"
#include "draw/drawprims.h"

namespace dsview {

// With a name 40 wide at x = 100, the sides stand at 97 and 142.
Rect DsNameBox::BoxFor(int x, int y, const std::string& name) {
    const int width = DsPointerMark::NameWidth(name);
    return Rect{x - 3, y - 3, x + width + 2, y + g_nTextHei + 1};
}

DsNameBox::DsNameBox(int x, int y, const std::string& name, int lineClr, int textClr)
    : DsSrc(x, y), m_Name(DsPointerMark::CutName(name)), m_Box(BoxFor(x, y, name)), m_LineClr(lineClr),
      m_TextClr(textClr) {}

void DsNameBox::Draw(int dispX, int dispY) const {
    prim::drawRectangle(m_Box.left, m_Box.top, m_Box.right, m_Box.bottom, m_LineClr, dispX, dispY);
    prim::drawText(m_StartX, m_StartY, m_Name.c_str(), static_cast<int>(m_Name.size()) * g_nTextWidth, m_TextClr,
                   dispX, dispY);
}

}  // namespace dsview
