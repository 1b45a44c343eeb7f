// The view of a binary tree in the widened-levels layout (widenedlayout.h):
// a small box per node with its character, and a line from the bottom edge
// of each box down to each child's box. The root hangs at the top of the
// screen, centred. The drawables are made once, from the finished layout,
// and only when the layout is to be drawn.
#pragma once

#include <vector>

#include "dsview/structures.h"
#include "dsview/tree/treemodel.h"
#include "dsview/tree/widenedlayout.h"
#include "dsview/view/winview.h"

namespace dsview {

class DsBiTree : public WinView {
public:
    static constexpr double kStartAngle = WidenedLayout::kStartAngle;
    static constexpr double kAngleStep = WidenedLayout::kAngleStep;
    static constexpr double kMaxRootAngle = WidenedLayout::kMaxRootAngle;
    static constexpr long long kStartDrop = WidenedLayout::kStartDrop;
    static constexpr long long kMaxWiden = WidenedLayout::kMaxWiden;

    // Reads the tree from pRoot and lays it all out; a null root gives the
    // text "the bitree is empty".
    explicit DsBiTree(const BiTNode* pRoot);
    // Lays out a binary tree already read; the model is read while the view
    // is built and may go once it is.
    // With a widthLimit above 0 the layout stops as soon as the tree is
    // sure to be wider than that and the view is left without drawables:
    // tooWide() tells.
    explicit DsBiTree(const TreeModel& model, long long widthLimit = 0, bool layoutKey = false);
    ~DsBiTree() override;

    // The four window settings; the tree has none of its own.
    void setConfig() override;
    // t, in a display call that offers it: the compact layout instead.
    KeyAction OnKey(int ch, int scan) override;

    // The layout this view draws for model (not empty), as the
    // constructor made it: the root at the top centre of the screen, below
    // the call's marks.
    WidenedLayout layoutFor(const TreeModel& model, long long widthLimit = 0) const;

    // Whether the layout passed the width limit or piled boxes at the
    // coordinate bound (the passes' guard had to stop it).
    bool tooWide() const { return m_TooWide || m_StoppedByGuard; }
    // From the leftmost to the rightmost box of the last pass.
    long long pictureWidth() const { return m_Width; }

    // Read-only views of the layout, for tests and tools.
    int passCount() const { return m_PassCount; }
    // Levels the tree has (0 for an empty view).
    int levelCount() const { return m_LevelCount; }
    // Whether the pass guard stopped the layout (never with exact values).
    bool stoppedByGuard() const { return m_StoppedByGuard; }
    long long rowInterval(int levelNo) const;
    double lineAngle(int levelNo) const;
    int tableSize() const { return static_cast<int>(m_RowInterval.size()); }
    int rectHei() const { return m_RectHei; }

private:
    void build(const TreeModel& model, long long widthLimit);
    // Hands the boxes and lines to srcList: for a node, the left subtree,
    // the line to it, the right subtree, the line to it, then its own box.
    void addSrcList(const TreeModel& model, const WidenedLayout& layout, const NodeMarks& marks);

    bool m_LayoutKey = false;
    bool m_TooWide = false;
    bool m_StoppedByGuard = false;
    long long m_Width = 0;
    int m_RectHei = 0;
    int m_Top = 0;  // of the root's box
    int m_PassCount = 0;
    int m_LevelCount = 0;
    // The level tables of the finished layout.
    std::vector<long long> m_RowInterval;
    std::vector<double> m_LineAngle;
};

}  // namespace dsview
