// The record the binary tree view keeps for one node of the caller's tree
// while it lays the tree out: where the node's box hangs, the box, the two
// lines down to the children, the records of the children and the record
// placed just before it, breadth first.
//
// Positions are kept exactly in 64 bits: a widened tree can reach far
// beyond the int coordinates of drawables, and the overlap tests must see
// the real distances. The box and the lines get the positions clamped to
// +-kCoordLimit, so that a drawable minus any scroll offset still fits in
// an int.
#pragma once

#include <memory>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/tree/treemodel.h"

namespace dsview {

class DsBTNode {
public:
    // Largest distance from the origin of any coordinate handed to a drawable.
    static constexpr long long kCoordLimit = 1000000000LL;

    // A root record (level 1, no parent) for node `node` of a binary tree
    // model. The model is read by setBTChild and setNRect, the steps of
    // the layout, and must last as long as they are called.
    DsBTNode(const TreeModel* model, int node);
    // Releases the records below this one without recursing per level.
    ~DsBTNode();

    DsBTNode(const DsBTNode&) = delete;
    DsBTNode& operator=(const DsBTNode&) = delete;

    // Fresh records for the children current has, the left one first; the
    // records made by an earlier call are released first.
    void setBTChild();
    // Also works out, in constant time when the records above were placed
    // breadth first, the nearest ancestor shared with preBTNode.
    void setPre(DsBTNode* preBTNode);
    // The box hangs from the end of the parent's line to this child.
    // Requires a parent.
    void setTopCenter();
    // The root's top centre, which hangs from no line.
    void setTopCenter(long long x, long long y);
    // The box centred under the top centre: the node's label, at least 12
    // pixels wide, rectHei high.
    void setNRect(int rectHei);
    // The line to the left (right) child, leaving the box's bottom edge at
    // angle (radians from the vertical) and falling rowInterval pixels;
    // null without that child.
    void setLLine(double angle, long long rowInterval);
    void setRLine(double angle, long long rowInterval);
    // How far this box overlaps the box placed before it on the same level
    // (negative: the gap); -2 when it is the first of its level.
    long long isOverlap() const;
    // The nearest ancestor shared with pre. Stops the program with "ERROR"
    // for the root or a pre on another level.
    DsBTNode* seekAncestor() const;

    // Hand the drawables over to the view's drawable list.
    std::unique_ptr<DsNodeRect> takeNRect() { return std::move(nRect); }
    std::unique_ptr<DsLine> takeLLine() { return std::move(lLine); }
    std::unique_ptr<DsLine> takeRLine() { return std::move(rLine); }

    int getCurrent() const { return current; }
    const DsLine* getLLine() const { return lLine.get(); }
    const DsLine* getRLine() const { return rLine.get(); }
    const DsNodeRect* getNRect() const { return nRect.get(); }
    Point getTopCenter() const { return nodeTopCenter; }
    long long getTopX() const { return m_TopX; }
    long long getTopY() const { return m_TopY; }
    long long getBoxLeft() const { return m_BoxLeft; }
    long long getBoxRight() const { return m_BoxRight; }
    DsBTNode* getParent() const { return parent; }
    DsBTNode* getPre() const { return pre; }
    DsBTNode* getLChild() const { return lchild.get(); }
    DsBTNode* getRChild() const { return rchild.get(); }
    int getLevelNo() const { return levelNo; }
    int getLOrRChild() const { return lOrRChild; }

private:
    DsBTNode(const TreeModel* model, int node, DsBTNode* parentNode, int side);
    int leftOf() const { return m_Model->first[static_cast<std::size_t>(current)]; }
    int rightOf() const { return m_Model->second[static_cast<std::size_t>(current)]; }

    // Climbs from this record and pre one level a step until they meet.
    DsBTNode* climbToAncestor() const;
    void releaseChildren();

    const TreeModel* m_Model;
    int current;
    std::unique_ptr<DsLine> lLine;
    std::unique_ptr<DsLine> rLine;
    Point nodeTopCenter;
    std::unique_ptr<DsNodeRect> nRect;
    DsBTNode* parent;
    DsBTNode* pre;
    std::unique_ptr<DsBTNode> lchild;
    std::unique_ptr<DsBTNode> rchild;
    int levelNo;
    int lOrRChild;

    // Exact geometry behind the clamped drawables.
    long long m_TopX = 0;
    long long m_TopY = 0;
    long long m_BoxLeft = 0;
    long long m_BoxRight = 0;
    long long m_BoxBottom = 0;
    long long m_LEndX = 0;
    long long m_LEndY = 0;
    long long m_REndX = 0;
    long long m_REndY = 0;

    // Set by setPre: the nearest ancestor shared with pre (null when pre is
    // not on this level), and the shallowest such ancestor over the records
    // of this level from just after the last earlier one with children up
    // to this one. A child whose pre has another parent meets it there.
    bool m_Placed = false;
    DsBTNode* m_pPreAncestor = nullptr;
    DsBTNode* m_pSpanAncestor = nullptr;
};

}  // namespace dsview
