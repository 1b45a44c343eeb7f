// A straight line with a filled triangular head at its second end (the tip).
// The head is worked out once, when the arrow is made, so drawing is only
// a shift by the scroll offset.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsArrow : public DsSrc {
public:
    DsArrow(int startX, int startY, int endX, int endY, int lineClr);

    void Draw(int dispX, int dispY) const override;
    // The extent of the line; the head's base may reach 3 pixels beyond it.
    int GetMaxX() const override;
    int GetMaxY() const override;
    // The line and the head.
    Rect GetBounds() const override;

    // The tip of the head is the end point.
    int GetEndX() const { return m_ArrowVex[0]; }
    int GetEndY() const { return m_ArrowVex[1]; }
    // The head as a closed polygon of 4 points, x and y alternating: tip,
    // first base vertex, second base vertex, tip again.
    const int* GetArrowVex() const { return m_ArrowVex; }

private:
    int m_LineClr;
    int m_ArrowVex[8];
};

}  // namespace dsview
