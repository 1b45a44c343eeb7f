/*
 * Works out where a label sits on the middle of a line, and draws a line with its weight over it.
 * DsTextArrow uses the same placement.
 */
#include "dsview/draw/dstline.h"

#include <cstring>

namespace dsview {

// Returns the top left corner that centres the text on the midpoint. With characters 8 by 16, a
// two-character text on a line from (0, 0) to (100, 40) goes to (42, 12).
Point labelPlace(const char* text, int startX, int startY, int endX, int endY) {
    const int textW = static_cast<int>(std::strlen(text)) * g_nTextWidth;
    return Point{(startX + endX) / 2 - textW / 2, (startY + endY) / 2 - g_nTextHei / 2};
}

DsTextLine::DsTextLine(const char* weight, int startX, int startY, int endX, int endY, int lineClr,
                       int textClr)
    : DsTextLine(weight, labelPlace(weight, startX, startY, endX, endY), startX, startY, endX, endY, lineClr,
                 textClr) {}

DsTextLine::DsTextLine(const char* weight, Point labelAt, int startX, int startY, int endX, int endY,
                       int lineClr, int textClr)
    : DsSrc(startX, startY),
      m_Line(startX, startY, endX, endY, lineClr),
      m_Weight(labelAt.x, labelAt.y, weight, textClr) {}

void DsTextLine::Draw(int dispX, int dispY) const {
    m_Line.Draw(dispX, dispY);
    m_Weight.Draw(dispX, dispY);
}

// As in DsTextArrow, the weight is left out here and counted in GetBounds.
int DsTextLine::GetMaxX() const {
    return m_Line.GetMaxX();
}
int DsTextLine::GetMaxY() const {
    return m_Line.GetMaxY();
}

Rect DsTextLine::GetBounds() const {
    return boundsUnion(m_Line.GetBounds(), m_Weight.GetBounds());
}

}  // namespace dsview
