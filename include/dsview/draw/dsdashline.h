// A dashed line with a small head at its end: a link that is no longer
// there, drawn as a ghost of itself.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsDashLine : public DsSrc {
public:
    // head: a small arrow head at (endX, endY).
    DsDashLine(int startX, int startY, int endX, int endY, int lineClr, bool head = true);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    int GetEndX() const { return m_EndX; }
    int GetEndY() const { return m_EndY; }

    // The dashes: kDash pixels drawn, kGap left out.
    static constexpr int kDash = 4;
    static constexpr int kGap = 3;

private:
    int m_EndX;
    int m_EndY;
    int m_LineClr;
    bool m_Head;
    int m_HeadXY[8];
    Rect m_Bounds;
};

}  // namespace dsview
