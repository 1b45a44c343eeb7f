// A patch of the background colour under a label or inside a box, so that
// no line drawn before it runs through the text.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsPatch : public DsSrc {
public:
    // The rectangle from (left, top) to (right, bottom), edges included.
    DsPatch(int left, int top, int right, int bottom);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Right; }
    int GetMaxY() const override { return m_Bottom; }
    Rect GetBounds() const override { return Rect{m_StartX, m_StartY, m_Right, m_Bottom}; }

private:
    int m_Right;
    int m_Bottom;
};

}  // namespace dsview
