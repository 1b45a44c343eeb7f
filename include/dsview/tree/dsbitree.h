// The view of a binary tree: a small box per node with its character, and a
// line from the bottom edge of each box down to each child's box. The root
// hangs at the top of the screen, centred. Every level has an angle and a
// drop for the lines that leave it; the tree is placed breadth first, and
// while two neighbouring boxes of a level overlap, the levels from their
// nearest common ancestor up to the root are widened and the tree is
// placed again.
#pragma once

#include <memory>
#include <queue>
#include <vector>

#include "dsview/structures.h"
#include "dsview/tree/dsbtnode.h"
#include "dsview/tree/treemodel.h"
#include "dsview/view/winview.h"

namespace dsview {

class DsBiTree : public WinView {
public:
    // The first angle (40 degrees, with pi as 3.1416), the root level's
    // widening step (10 degrees) and its largest angle (60 degrees).
    static constexpr double kStartAngle = 2 * 3.1416 / 9;
    static constexpr double kAngleStep = 0.17453333333333332;
    static constexpr double kMaxRootAngle = 1.0472;
    static constexpr long long kStartDrop = 30;
    // Bound on one widening and on a level's drop: keeps every position
    // within 64 bits; far beyond anything the screen can show.
    static constexpr long long kMaxWiden = 1LL << 40;

    // Reads the tree from pRoot and lays it all out; a null root gives the
    // text "the bitree is empty".
    explicit DsBiTree(const BiTNode* pRoot);
    // Lays out a binary tree already read; the model is read while the view
    // is built and may go once it is.
    // With a widthLimit above 0 the layout stops as soon as the tree is
    // wider than that (widening never narrows it) and the view is left
    // without drawables: tooWide() tells.
    explicit DsBiTree(const TreeModel& model, long long widthLimit = 0, bool layoutKey = false);
    ~DsBiTree() override;

    // The four window settings; the tree has none of its own.
    void setConfig() override;
    // t, in a display call that offers it: the compact layout instead.
    KeyAction OnKey(int ch, int scan) override;

    // Whether the layout passed the width limit or piled boxes at the
    // coordinate bound (the passes' guard had to stop it).
    bool tooWide() const { return m_TooWide || m_StoppedByGuard; }
    // From the leftmost to the rightmost box of the last pass.
    long long pictureWidth() const { return m_Right - m_Left; }

    // Both tables with their start values for levels 1 to 19; deeper
    // levels get the same values when the tree first reaches them.
    void setLevelInfo();
    // The root's record, with its box, at the top centre of the screen.
    DsBTNode* setRoot();
    // Runs layout passes until one finds no overlap.
    void getBTImage();
    // Widens the levels after a pass with overlaps, from the deepest common
    // ancestor of an overlapping pair up to the root, and clears the pass's
    // findings. Returns 0 when no table value could change any more.
    int reSet();
    // Widens the sideways reach of one level's lines by adjustVal pixels.
    void adjustRowInterval(int levelNo, long long adjustVal);
    // (Re)makes a record's two lines from its level's angle and drop.
    void setLine(DsBTNode* pCurBTNode);
    // Hands the boxes and lines of a subtree to srcList: for a node, the
    // left subtree, the line to it, the right subtree, the line to it, then
    // its own box.
    void addSrcList(DsBTNode* pBTNode);

    // Read-only views of the layout, for tests and tools.
    int passCount() const { return m_PassCount; }
    // Levels the tree has (0 for an empty view).
    int levelCount() const { return m_LevelCount; }
    // Whether the pass guard stopped the layout (never with exact values).
    bool stoppedByGuard() const { return m_StoppedByGuard; }
    long long rowInterval(int levelNo) const;
    double lineAngle(int levelNo) const;
    int tableSize() const { return static_cast<int>(m_RowInterval.size()); }
    const DsBTNode* rootRecord() const { return m_pBTRoot.get(); }
    int rectHei() const { return m_RectHei; }

private:
    // One breadth-first placement of the whole tree.
    void layoutPass();
    // Makes sure the tables have an entry for levelNo.
    void coverLevel(int levelNo);

    void build();

    // Only while the view is built.
    const TreeModel* m_Model;
    long long m_WidthLimit = 0;
    bool m_LayoutKey = false;
    bool m_TooWide = false;
    long long m_Left = 0;
    long long m_Right = 0;
    std::queue<DsBTNode*> queue;
    std::vector<long long> m_RowInterval;
    int m_MaxLapLevel = 0;
    long long m_LapVal = 0;
    std::vector<double> m_LineAngle;
    std::unique_ptr<DsBTNode> m_pBTRoot;
    int m_RectHei = 0;
    // The call's marks on the tree's nodes, and where the root hangs.
    NodeMarks m_Marks;
    int m_Top = 0;

    int m_PassCount = 0;
    int m_LevelCount = 0;
    bool m_StoppedByGuard = false;
};

}  // namespace dsview
