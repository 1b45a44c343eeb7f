/*
 * Holds one node of a binary tree while it is laid out: its place, its box, the lines to its
 * children and its left neighbour on the level. A record reads the TreeModel and owns its child
 * records. Order matters: the top centre comes before setNRect, setNRect before the line setters,
 * and the parent's line before a child's setTopCenter(), which hangs the child from that line's
 * end. Places are kept in long long and saturate, and only drawn coordinates are narrowed to int.
 * Once setPre has linked neighbours, isOverlap measures their overlap and seekAncestor finds the
 * ancestor they share.
 */
#include "dsview/tree/dsbtnode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <vector>

#include "dsview/view/dsconfig.h"
#include "platform/message.h"

// Checked in every build: a record without a parent has no line to hang from.
#define DSVIEW_TREE_ASSERT(expr)                                                                   \
    do {                                                                                           \
        if (!(expr)) {                                                                             \
            dsview::platform::message("Assertion failed: %s, file %s, line %d\n", #expr, __FILE__, \
                                      __LINE__);                                                   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace dsview {

namespace {

constexpr long long kLLMax = std::numeric_limits<long long>::max();
constexpr long long kLLMin = std::numeric_limits<long long>::min();

// A sum can overflow upward only when b is positive, so b's sign picks the end to stop at.
long long addSat(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kLLMax : kLLMin;
    return sum;
}

// Here a negative b is what overflows upward, so the test is the other way round.
long long subSat(long long a, long long b) {
    long long diff = 0;
    if (__builtin_sub_overflow(a, b, &diff)) return b < 0 ? kLLMax : kLLMin;
    return diff;
}

// The fraction dropped, toward zero, within the range of long long.
long long truncSat(double v) {
    if (!(v == v)) return 0;
    // The bounds lie just inside the range of long long, about 9.22e18, so a value that reaches
    // the cast fits.
    if (v >= 9.2e18) return kLLMax;
    if (v <= -9.2e18) return kLLMin;
    return static_cast<long long>(v);
}

int toCoord(long long v) {
    if (v > DsBTNode::kCoordLimit) return static_cast<int>(DsBTNode::kCoordLimit);
    if (v < -DsBTNode::kCoordLimit) return static_cast<int>(-DsBTNode::kCoordLimit);
    return static_cast<int>(v);
}

// Of two ancestors, the one nearer the root; null stands for none.
DsBTNode* shallower(DsBTNode* a, DsBTNode* b) {
    if (a == nullptr) return b;
    if (b == nullptr) return a;
    return b->getLevelNo() < a->getLevelNo() ? b : a;
}

}  // namespace

DsBTNode::DsBTNode(const TreeModel* model, int node) : DsBTNode(model, node, nullptr, 0) {}

DsBTNode::DsBTNode(const TreeModel* model, int node, DsBTNode* parentNode, int side)
    : m_Model(model),
      current(node),
      nodeTopCenter{0, 0},
      parent(parentNode),
      pre(nullptr),
      levelNo(parentNode == nullptr ? 1 : parentNode->levelNo + 1),
      lOrRChild(side) {}

DsBTNode::~DsBTNode() {
    releaseChildren();
}

// Each record is destroyed after its children have been taken from it, so
// no destructor runs another: a chain of any length costs no stack.
void DsBTNode::releaseChildren() {
    if (!lchild && !rchild) return;
    std::vector<std::unique_ptr<DsBTNode>> stack;
    if (lchild) stack.push_back(std::move(lchild));
    if (rchild) stack.push_back(std::move(rchild));
    while (!stack.empty()) {
        std::unique_ptr<DsBTNode> node = std::move(stack.back());
        stack.pop_back();
        if (node->lchild) stack.push_back(std::move(node->lchild));
        if (node->rchild) stack.push_back(std::move(node->rchild));
    }
}

// Makes one level only: the new records have no children until their own setBTChild runs. Records
// from an earlier call are destroyed first, so pointers to them become invalid.
void DsBTNode::setBTChild() {
    releaseChildren();
    if (leftOf() != TreeModel::kNone) lchild.reset(new DsBTNode(m_Model, leftOf(), this, 0));
    if (rightOf() != TreeModel::kNone) rchild.reset(new DsBTNode(m_Model, rightOf(), this, 1));
}

// Call it along a level from left to right, after pre's children have been made: it reads pre's
// m_pSpanAncestor and whether pre has children. The shared ancestor is taken from the parents
// where possible and climbed for only otherwise.
void DsBTNode::setPre(DsBTNode* preBTNode) {
    pre = preBTNode;
    m_pPreAncestor = nullptr;
    if (pre != nullptr && pre->levelNo == levelNo && parent != nullptr && pre->parent != nullptr) {
        if (pre->parent == parent)
            m_pPreAncestor = parent;
        else if (parent->m_Placed && pre->parent->m_Placed && parent->m_pSpanAncestor != nullptr)
            // The records of the level above between pre's parent and ours
            // have no children; the shallowest ancestor that neighbours
            // among them share is the one pre's parent shares with ours.
            m_pPreAncestor = parent->m_pSpanAncestor;
        else
            m_pPreAncestor = climbToAncestor();
    }
    // Take neighbours A, B and C, where only B is childless. C keeps the shallower of what A
    // shares with B and what B shares with C, which is what A shares with C. C's first child,
    // whose pre is A's last child, then needs no climb.
    const bool spanGoesOn = pre != nullptr && pre->levelNo == levelNo && !pre->lchild && !pre->rchild;
    m_pSpanAncestor = spanGoesOn ? shallower(pre->m_pSpanAncestor, m_pPreAncestor) : m_pPreAncestor;
    m_Placed = true;
}

void DsBTNode::setTopCenter() {
    // clang-format off
    DSVIEW_TREE_ASSERT(parent !=NULL);
    // clang-format on
    if (lOrRChild == 0)
        setTopCenter(parent->m_LEndX, parent->m_LEndY);
    else
        setTopCenter(parent->m_REndX, parent->m_REndY);
}

// The exact place is kept beside the clamped point, because the box edges and lines are computed
// from it; clamped values would pile up at the limit and distort the overlaps.
void DsBTNode::setTopCenter(long long x, long long y) {
    m_TopX = x;
    m_TopY = y;
    nodeTopCenter = Point{toCoord(x), toCoord(y)};
}

void DsBTNode::setNRect(int rectHei) {
    nRect = std::make_unique<DsNodeRect>(m_Model->labels[static_cast<std::size_t>(current)], nodeTopCenter.x, nodeTopCenter.y, rectHei, 12,
                                         DsConfig::lineClr, DsConfig::textClr);
    // The edges come from the exact place and not from the DsNodeRect, which was built on clamped
    // coordinates.
    m_BoxLeft = subSat(m_TopX, nRect->GetLen() / 2);
    m_BoxRight = addSat(m_BoxLeft, nRect->GetLen());
    m_BoxBottom = addSat(m_TopY, nRect->GetHei());
}

void DsBTNode::setLLine(double angle, long long rowInterval) {
    if (leftOf() == TreeModel::kNone) {
        lLine.reset();
        return;
    }
    // The line leaves the bottom edge where a ray at this angle from the top centre would cross
    // it. With the top centre at (100, 0), height 20, ratio 1 and interval 30 it starts at (80,
    // 20) and ends at (50, 50), the left child's top centre. If the start is held at the box's
    // edge, the end moves with it.
    const double ratio = std::tan(angle);
    const long long startY = m_BoxBottom;
    long long startX = subSat(m_TopX, truncSat(nRect->GetHei() * ratio));
    // The line never starts outside the box's bottom edge.
    if (startX < m_BoxLeft) startX = m_BoxLeft;
    m_LEndX = subSat(startX, truncSat(ratio * static_cast<double>(rowInterval)));
    m_LEndY = addSat(startY, rowInterval);
    lLine = std::make_unique<DsLine>(toCoord(startX), toCoord(startY), toCoord(m_LEndX), toCoord(m_LEndY),
                                     DsConfig::lineClr);
}

void DsBTNode::setRLine(double angle, long long rowInterval) {
    if (rightOf() == TreeModel::kNone) {
        rLine.reset();
        return;
    }
    const double ratio = std::tan(angle);
    const long long startY = m_BoxBottom;
    long long startX = addSat(m_TopX, truncSat(nRect->GetHei() * ratio));
    if (startX > m_BoxRight) startX = m_BoxRight;
    m_REndX = addSat(startX, truncSat(ratio * static_cast<double>(rowInterval)));
    m_REndY = addSat(startY, rowInterval);
    rLine = std::make_unique<DsLine>(toCoord(startX), toCoord(startY), toCoord(m_REndX), toCoord(m_REndY),
                                     DsConfig::lineClr);
}

// Pixels by which the left neighbour's box reaches past this one's left edge: 0 when they touch,
// negative for a gap. Without a neighbour on the level it gives -2, which reads as a gap too.
long long DsBTNode::isOverlap() const {
    if (pre == nullptr || pre->levelNo != levelNo) return -2;
    return subSat(pre->m_BoxRight, m_BoxLeft);
}

// Needs a left neighbour on the same level and ends the program without one. The ancestor stored
// by setPre is used if there is one.
DsBTNode* DsBTNode::seekAncestor() const {
    if (levelNo == 1 || pre == nullptr || pre->levelNo != levelNo) {
        std::cout << "ERROR" << std::flush;
        std::exit(1);
    }
    return m_pPreAncestor != nullptr ? m_pPreAncestor : climbToAncestor();
}

// Both sides climb in step, which works because they start on the same level, so they meet at the
// deepest shared ancestor. Null means that they share none.
DsBTNode* DsBTNode::climbToAncestor() const {
    DsBTNode* thisParent = parent;
    DsBTNode* preParent = pre->parent;
    while (thisParent != preParent && thisParent != nullptr && preParent != nullptr) {
        preParent = preParent->parent;
        thisParent = thisParent->parent;
    }
    return thisParent == preParent ? thisParent : nullptr;
}

}  // namespace dsview
