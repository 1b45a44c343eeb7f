/*
 * Draws a box with dashed edges and its label in the middle. The corners must come as left, top,
 * right, bottom in rising order, since the dashes are laid from the smaller coordinate to the
 * larger and a reversed edge would draw nothing.
 */
#include "dsview/draw/dsghostbox.h"

#include "draw/drawprims.h"
#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

// Dashes along one edge from (x0, y0) to (x1, y1), which share x or y.
void dashedEdge(int x0, int y0, int x1, int y1, int clr, int dispX, int dispY) {
    const bool across = y0 == y1;
    const int from = across ? x0 : y0, to = across ? x1 : y1;
    for (int p = from; p <= to; p += 6) {
        // Dashes cover 3 pixels with 3 between, the last one cut at the corner: an edge from 0 to
        // 13 gets 0 to 2, 6 to 8 and 12 to 13.
        const int q = p + 2 < to ? p + 2 : to;
        if (across)
            prim::drawLine(p, y0, q, y0, clr, dispX, dispY);
        else
            prim::drawLine(x0, p, x0, q, clr, dispX, dispY);
    }
}

}  // namespace

DsGhostBox::DsGhostBox(int left, int top, int right, int bottom, const std::string& label, int clr)
    : DsSrc(left, top), m_Box{left, top, right, bottom}, m_Label(label), m_Clr(clr) {}

void DsGhostBox::Draw(int dispX, int dispY) const {
    const Rect& b = m_Box;
    dashedEdge(b.left, b.top, b.right, b.top, m_Clr, dispX, dispY);
    dashedEdge(b.left, b.bottom, b.right, b.bottom, m_Clr, dispX, dispY);
    dashedEdge(b.left, b.top, b.left, b.bottom, m_Clr, dispX, dispY);
    dashedEdge(b.right, b.top, b.right, b.bottom, m_Clr, dispX, dispY);
    const int width = textwidth(m_Label.c_str());
    // The edges are inclusive, hence the 1 added to the box's width.
    const int x = b.left + (b.right - b.left + 1 - width) / 2;
    const int y = b.top + (b.bottom - b.top + 1 - g_nTextHei) / 2;
    prim::drawText(x, y, m_Label.c_str(), width, m_Clr, dispX, dispY);
}

}  // namespace dsview
