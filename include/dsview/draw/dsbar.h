// A solid bar, edges included. Drawn just before a box, it fills the box
// behind its outline and text: how a highlighted node shows.
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsBar : public DsSrc {
public:
    DsBar(int left, int top, int right, int bottom, int fillClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Right; }
    int GetMaxY() const override { return m_Bottom; }
    Rect GetBounds() const override { return Rect{m_StartX, m_StartY, m_Right, m_Bottom}; }

private:
    int m_Right;
    int m_Bottom;
    int m_FillClr;
};

}  // namespace dsview
