// The widened-levels layout of a binary tree, the one the binary tree view
// draws: every level has an angle and a drop for the lines that leave it;
// the tree is placed breadth first, the root's box hanging at a given top
// centre, each child's box from the end of its parent's line; while two
// neighbouring boxes of a level overlap, the levels from their nearest
// common ancestor up to the root are widened and the tree is placed again.
//
// The nodes are kept in breadth-first order in flat arrays, so a pass is
// one walk over them and makes nothing: the structure (parents, children,
// the ancestor each node shares with its left neighbour) is worked out
// once, and a pass only moves the boxes. Positions are exact in 64 bits: a
// widened tree can reach far beyond the int coordinates of drawables, and
// the overlap tests must see the real distances.
#pragma once

#include <cstdint>
#include <vector>

#include "dsview/tree/treemodel.h"

namespace dsview {

class WidenedLayout {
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

    // Lays out the binary tree of model (not empty), node i's box
    // widths[i] wide and rectHei high, the root's top centre at (rootX,
    // rootY). With a widthLimit above 0 the layout stops as soon as it is
    // sure the tree is wider than that (widening never narrows it, and no
    // finished layout is narrower than its widest level's boxes side by
    // side): tooWide() tells.
    WidenedLayout(const TreeModel& model, const std::vector<int>& widths, long long rootX, long long rootY,
                  int rectHei, long long widthLimit = 0);

    // Passes run, levels the tree has, and whether the pass guard stopped
    // the layout (never with exact values).
    int passes() const { return m_Passes; }
    int levels() const { return static_cast<int>(m_LevelStart.size()) - 2; }
    bool stoppedByGuard() const { return m_StoppedByGuard; }
    // Whether the layout passed the width limit (then it was left unfinished).
    bool tooWide() const { return m_TooWide; }
    // From the leftmost to the rightmost box of the last pass.
    long long left() const { return m_Left; }
    long long right() const { return m_Right; }

    // The level tables, levels 1 to 19 at least (the start values where no
    // widening reached).
    long long rowInterval(int levelNo) const;
    double lineAngle(int levelNo) const;
    int tableSize() const { return static_cast<int>(m_RowInterval.size()); }

    // The nodes, breadth first (k = 0 is the root): the model's node, its
    // level (from 1), whether it is its parent's right child, its parent
    // (-1 for the root) and its children (-1 for none).
    std::size_t size() const { return m_Node.size(); }
    int node(std::size_t k) const { return m_Node[k]; }
    int levelOf(std::size_t k) const;
    bool isRight(std::size_t k) const { return (m_Flags[k] & kRightChild) != 0; }
    int parent(std::size_t k) const { return m_Parent[k]; }
    int leftChild(std::size_t k) const { return (m_Flags[k] & kHasLeft) ? m_FirstChild[k] : -1; }
    int rightChild(std::size_t k) const {
        return (m_Flags[k] & kHasRight) ? m_FirstChild[k] + ((m_Flags[k] & kHasLeft) ? 1 : 0) : -1;
    }
    // The nearest ancestor that node k shares with node k - 1 when that is
    // its left neighbour on the same level, else -1.
    int neighbourAncestor(std::size_t k) const { return m_Ancestor[k]; }

    // Where the last pass put node k: its box's top centre and its edges.
    long long topX(std::size_t k) const { return m_TopX[k]; }
    long long topY(std::size_t k) const { return m_LevelTop[static_cast<std::size_t>(levelOf(k))]; }
    long long boxLeft(std::size_t k) const;
    long long boxRight(std::size_t k) const;
    // The line from node k's box down to its left (right) child: from the
    // box's bottom edge at its level's angle, falling its level's drop, to
    // the child's top centre.
    struct Line {
        long long startX, startY, endX, endY;
    };
    Line line(std::size_t k, bool right) const;

private:
    static constexpr std::uint8_t kHasLeft = 1;
    static constexpr std::uint8_t kHasRight = 2;
    static constexpr std::uint8_t kRightChild = 4;

    void pass();
    int reSet();
    void adjustRowInterval(int levelNo, long long adjustVal);

    // Per node, breadth first.
    std::vector<int> m_Node;
    std::vector<int> m_Parent;
    std::vector<int> m_FirstChild;
    std::vector<int> m_Ancestor;
    std::vector<int> m_AncestorLevel;  // the level of m_Ancestor, for the passes
    std::vector<int> m_Width;
    std::vector<std::uint8_t> m_Flags;
    std::vector<long long> m_TopX;
    // Per level (index = level): the first node of each, with one past the
    // last at the end (index 0 unused), and the top of its boxes.
    std::vector<std::size_t> m_LevelStart;
    std::vector<long long> m_LevelTop;

    std::vector<long long> m_RowInterval;
    std::vector<double> m_LineAngle;
    int m_RectHei;
    int m_Passes = 0;
    int m_MaxLapLevel = 0;
    long long m_LapVal = 0;
    long long m_Left = 0;
    long long m_Right = 0;
    bool m_TooWide = false;
    bool m_StoppedByGuard = false;
};

}  // namespace dsview
