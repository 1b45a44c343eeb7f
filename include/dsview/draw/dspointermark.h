// A named pointer onto a box: an arrow from a tail point to its tip on the
// box's edge, and the names of the pointers stacked beyond the tail (above
// it, below it, or to its left or right), the first set on top, each on a
// patch of background so that lines behind it do not cross it.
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

    // Where the names stand: above the tail, each centred on it; below it;
    // left of it, each ending 2 pixels before it; right of it. Left and
    // right stacks are centred on the tail's height.
    enum class Names { Above, Below, Left, Right };

    DsPointerMark(int tailX, int tailY, int tipX, int tipY, const std::vector<std::string>& names, int clr,
                  Names place = Names::Above);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    const DsArrow& GetArrow() const { return m_Arrow; }
    const std::vector<std::string>& GetNames() const { return m_Names; }
    // Where name k (from 0, the top one) is drawn: its top-left corner.
    Point NameAt(std::size_t k) const;
    // The widest name as it is drawn (cut), in pixels.
    static int NameWidth(const std::string& name);
    // name as it is drawn: control characters as spaces, cut to kNameMax.
    static std::string CutName(const std::string& name);

private:
    DsArrow m_Arrow;
    std::vector<std::string> m_Names;
    int m_Clr;
    Names m_Place;
    Rect m_Bounds;
};

}  // namespace dsview
