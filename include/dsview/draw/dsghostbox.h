// A node that is no longer there: its box as a dashed outline and its last
// value, in one grey, where the picture keeps its ghost.
#pragma once

#include <string>

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsGhostBox : public DsSrc {
public:
    // The box from (left, top) to (right, bottom), the label centred in it.
    DsGhostBox(int left, int top, int right, int bottom, const std::string& label, int clr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Box.right; }
    int GetMaxY() const override { return m_Box.bottom; }
    Rect GetBounds() const override { return m_Box; }

    const Rect& GetBox() const { return m_Box; }
    const std::string& GetLabel() const { return m_Label; }

private:
    Rect m_Box;
    std::string m_Label;
    int m_Clr;
};

}  // namespace dsview
