// The view of a tree in the compact layout (tidylayout.h): a box per node
// with its label, levels a fixed distance apart, a line from the bottom
// edge of each box to the top of each child's box. The root stands at the
// top centre; a tree narrower than the screen is moved the least that
// brings it all into view. Binary trees and general trees (forests too).
#pragma once

#include "dsview/tree/treemodel.h"
#include "dsview/view/winview.h"

namespace dsview {

class CompactTree : public WinView {
public:
    // Room between two boxes of a level, and the drop from the bottom of one
    // level's boxes to the top of the next.
    static constexpr int kGap = 8;
    static constexpr int kDrop = 30;

    // The model is read while the view is built and may go once it is.
    // layoutKey: t switches to the widened-levels layout (binary trees in a
    // display call).
    CompactTree(const TreeModel& model, bool layoutKey);

    void setConfig() override;
    KeyAction OnKey(int ch, int scan) override;

    // The width of the laid-out tree, from its leftmost to its rightmost box.
    long long pictureWidth() const { return m_Width; }

private:
    bool m_LayoutKey;
    long long m_Width = 0;
};

}  // namespace dsview
