// A plain line with a text label (an edge's weight) centred on its middle.
#pragma once

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"

namespace dsview {

class DsTextLine : public DsSrc {
public:
    // Copies weight.
    DsTextLine(const char* weight, int startX, int startY, int endX, int endY, int lineClr, int textClr);

    // The line, then the label over it.
    void Draw(int dispX, int dispY) const override;
    // Those of the line; the label is not counted.
    int GetMaxX() const override;
    int GetMaxY() const override;
    // The line and the label.
    Rect GetBounds() const override;

    const DsLine& GetLine() const { return m_Line; }
    const DsText& GetWeight() const { return m_Weight; }

private:
    DsTextLine(const char* weight, Point labelAt, int startX, int startY, int endX, int endY, int lineClr,
               int textClr);

    DsLine m_Line;
    DsText m_Weight;
};

// Top-left corner of a label of the given text centred on the middle of the
// line from (startX, startY) to (endX, endY). Shared with DsTextArrow.
Point labelPlace(const char* text, int startX, int startY, int endX, int endY);

}  // namespace dsview
