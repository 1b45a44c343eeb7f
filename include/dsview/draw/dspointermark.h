// A named pointer onto a box: an arrow from a tail point to its tip on the
// box's edge, and the names of the pointers stacked above the tail, the
// first set on top, each centred on the tail and on a patch of background
// so that lines behind it do not cross it.
#pragma once

#include <string>
#include <vector>

#include "dsview/draw/dsarrow.h"

namespace dsview {

class DsPointerMark : public DsSrc {
public:
    // Names longer than kNameMax characters are cut to kNameMax - 1 and
    // the ellipsis.
    static constexpr std::size_t kNameMax = 12;
    // Height of one name's line in the stack.
    static int LineHeight();
    // The room a stack of count names takes above the tail.
    static int StackHeight(int count);

    DsPointerMark(int tailX, int tailY, int tipX, int tipY, const std::vector<std::string>& names, int clr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    const DsArrow& GetArrow() const { return m_Arrow; }
    const std::vector<std::string>& GetNames() const { return m_Names; }
    // Where name k (from 0, the top one) is drawn: its top-left corner.
    Point NameAt(std::size_t k) const;

private:
    DsArrow m_Arrow;
    std::vector<std::string> m_Names;
    int m_Clr;
    Rect m_Bounds;
};

}  // namespace dsview
