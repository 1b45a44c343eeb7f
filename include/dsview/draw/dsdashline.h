// A dashed line of one to three straight pieces with a small head at its
// end: a link that is no longer there, drawn as a ghost of itself.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsDashLine : public DsSrc {
public:
    // head: a small arrow head at (endX, endY).
    DsDashLine(int startX, int startY, int endX, int endY, int lineClr, bool head = true);
    // Through points[0] .. points[count - 1] (count 2 to 4).
    DsDashLine(const Point* points, int count, int lineClr, bool head = true);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    int GetCount() const { return m_Count; }
    Point GetPoint(int i) const { return m_Points[i]; }

    // The dashes: kDash pixels drawn, kGap left out, the pattern running on
    // round the corners.
    static constexpr int kDash = 4;
    static constexpr int kGap = 3;

private:
    Point m_Points[4];
    int m_Count;
    int m_LineClr;
    bool m_Head;
    int m_HeadXY[8];
    Rect m_Bounds;
};

}  // namespace dsview
