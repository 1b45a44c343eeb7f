// An arrow with a text label (an arc's weight) centred on its middle.
#pragma once

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dstext.h"

namespace dsview {

class DsTextArrow : public DsSrc {
public:
    // Copies weight.
    DsTextArrow(const char* weight, int startX, int startY, int endX, int endY, int lineClr, int textClr);

    // The arrow, then the label over it.
    void Draw(int dispX, int dispY) const override;
    // Those of the arrow; the label is not counted.
    int GetMaxX() const override;
    int GetMaxY() const override;
    // The arrow and the label.
    Rect GetBounds() const override;

    const DsArrow& GetArrow() const { return m_Arrow; }
    const DsText& GetWeight() const { return m_Weight; }

private:
    DsTextArrow(const char* weight, Point labelAt, int startX, int startY, int endX, int endY, int lineClr,
                int textClr);

    DsArrow m_Arrow;
    DsText m_Weight;
};

}  // namespace dsview
