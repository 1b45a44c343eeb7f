// A straight line in one colour.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsLine : public DsSrc {
public:
    DsLine(int startX, int startY, int endX, int endY, int lineClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override;
    int GetMaxY() const override;
    Rect GetBounds() const override;

    int GetEndX() const { return m_EndX; }
    int GetEndY() const { return m_EndY; }
    int GetLineClr() const { return m_LineClr; }

    // Moves the line so that its first end comes to (newX, newY), keeping
    // its direction and length. Takes a point, not a distance.
    void ReSet(int newX, int newY);

private:
    int m_LineClr;
    int m_EndX;
    int m_EndY;
};

}  // namespace dsview
