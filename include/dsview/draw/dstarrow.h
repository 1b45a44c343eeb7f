// An arrow with a text label (an arc's weight) centred on its middle.
#pragma once

#include <memory>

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

    const DsArrow& GetArrow() const { return *m_pArrow; }
    const DsText& GetWeight() const { return *m_pWeight; }

private:
    std::unique_ptr<DsArrow> m_pArrow;
    std::unique_ptr<DsText> m_pWeight;
};

}  // namespace dsview
