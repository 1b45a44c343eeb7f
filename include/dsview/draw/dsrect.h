// An outlined rectangle; the start point is its top-left corner.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsRectangle : public DsSrc {
public:
    DsRectangle(int left, int top, int right, int bottom, int lineClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Right; }
    int GetMaxY() const override { return m_Bottom; }
    Rect GetBounds() const override;

    int GetRight() const { return m_Right; }
    int GetLen() const { return m_Right - m_StartX; }
    int GetHei() const { return m_Bottom - m_StartY; }
    int GetLineClr() const { return m_LineClr; }

    // Moves both corners by (dispX, dispY).
    void ReSet(int dispX, int dispY);

protected:
    int m_Right;
    int m_Bottom;
    int m_LineClr;
};

}  // namespace dsview
