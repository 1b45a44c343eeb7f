/*
 * Draws a binary tree from the positions that a WidenedLayout works out. Both constructors end in
 * build, which resolves the marks, runs the layout, copies its measures and per-level tables into
 * the object for later queries and then has addSrcList add the lines and boxes to srcList. A
 * layout that is too wide stops before the drawing, and the caller can ask for that and choose
 * another view. The t key stores the other layout's number in the call state and asks for a
 * rebuild.
 */
#include "dsview/tree/dsbitree.h"

#include <algorithm>

#include "dsview/draw/dsnrect.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/treemarks.h"
#include "dsview/view/callstate.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

// Clamps before the cast, since positions in a wide layout are computed in long long and may not
// fit an int.
int toCoord(long long v) {
    return static_cast<int>(std::clamp(v, -kTreeCoordLimit, kTreeCoordLimit));
}

// The node boxes' height: the font's and two pixels of room above and below.
int boxHeight() { return g_nTextHei + 4; }

}  // namespace

DsBiTree::DsBiTree(const BiTNode* pRoot) {
    TreeModel model;
    readBiTree(pRoot, model);
    build(model, 0);
}

DsBiTree::DsBiTree(const TreeModel& model, long long widthLimit, bool layoutKey) : m_LayoutKey(layoutKey) {
    build(model, widthLimit);
}

DsBiTree::~DsBiTree() = default;

// Measures each label with the same call and minimum of 12 that addSrcList uses for its box, so
// the layout reserves the width that is drawn. It reads m_Top, which must be set before.
WidenedLayout DsBiTree::layoutFor(const TreeModel& model, long long widthLimit) const {
    std::vector<int> widths(model.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = DsNodeRect::LenFor(model.labels[i], 12);
    return WidenedLayout(model, widths, m_MaxX / 2, m_Top, boxHeight(), widthLimit);
}

void DsBiTree::build(const TreeModel& model, long long widthLimit) {
    if (m_LayoutKey && CallState::current() != nullptr) m_pHint->AddKey("t", "Compact", "switch to the compact layout");
    // An empty tree keeps these twenty starting values; otherwise the tables are resized to the
    // layout's and overwritten.
    m_RowInterval.assign(20, kStartDrop);
    m_LineAngle.assign(20, kStartAngle);
    if (model.size() == 0) {
        srcList.addText(20, 20, "the bitree is empty", DsConfig::textClr);
        return;
    }
    // The call's marks: the header above the tree, and room above the root
    // for its pointer marks (deeper ones stand in the drop above their level).
    const NodeMarks marks = ResolveNodeMarks(model.nodes);
    m_Top = PictureTop() + treeMarkBand(marks.mostNames());
    m_RectHei = boxHeight();
    const WidenedLayout layout = layoutFor(model, widthLimit);
    m_TooWide = layout.tooWide();
    m_StoppedByGuard = layout.stoppedByGuard();
    m_PassCount = layout.passes();
    m_LevelCount = layout.levels();
    m_Width = layout.right() - layout.left();
    m_RowInterval.resize(static_cast<std::size_t>(layout.tableSize()));
    m_LineAngle.resize(m_RowInterval.size());
    for (int level = 0; level < layout.tableSize(); ++level) {
        m_RowInterval[static_cast<std::size_t>(level)] = layout.rowInterval(level);
        m_LineAngle[static_cast<std::size_t>(level)] = layout.lineAngle(level);
    }
    // The measures above stay available, but no node is drawn; makeBinaryTreeView drops such a
    // view and builds a CompactTree.
    if (m_TooWide) return;
    addSrcList(model, layout, marks);
}

void DsBiTree::setConfig() {
    setWinConfig();
    DsConfig::setConfig(cfgInfoList, 4);
}

WinView::KeyAction DsBiTree::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    // The key counts only if the view was built with it and a call state exists to keep the
    // choice. The 1 stored next is what makeBinaryTreeView reads as compact.
    if (ch != 't' || !m_LayoutKey || state == nullptr) return KeyAction::Ignored;
    state->treeLayout = 1;
    return KeyAction::Rebuild;
}

// A level past the table's end gives the starting drop. levelNo must not be negative.
long long DsBiTree::rowInterval(int levelNo) const {
    return levelNo < tableSize() ? m_RowInterval[static_cast<std::size_t>(levelNo)] : kStartDrop;
}

double DsBiTree::lineAngle(int levelNo) const {
    return levelNo < tableSize() ? m_LineAngle[static_cast<std::size_t>(levelNo)] : kStartAngle;
}

// An explicit stack instead of one call per level: a chain of any depth.
void DsBiTree::addSrcList(const TreeModel& model, const WidenedLayout& layout, const NodeMarks& marks) {
    const int lineClr = DsConfig::lineClr;
    // In the colour of a new link where a scene marks one.
    auto addLine = [&](std::size_t k, bool right) {
        const WidenedLayout::Line l = layout.line(k, right);
        srcList.addLine(toCoord(l.startX), toCoord(l.startY), toCoord(l.endX), toCoord(l.endY),
                        LinkClr(static_cast<std::size_t>(layout.node(k)), right ? 1 : 0));
    };
    struct Frame {
        int node;
        int stage;  // 0: left subtree next, 1: right subtree next, 2: own box next
    };
    // Each frame is seen three times, so a root with two leaves adds the left box, left line,
    // right box, right line and last its own box.
    std::vector<Frame> stack;
    stack.push_back(Frame{0, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        const std::size_t k = static_cast<std::size_t>(top.node);
        if (top.stage == 0) {
            // The stage moves on before the push, because push_back may move the frames and leave
            // top dangling.
            top.stage = 1;
            if (layout.leftChild(k) >= 0) stack.push_back(Frame{layout.leftChild(k), 0});
        } else if (top.stage == 1) {
            top.stage = 2;
            if (layout.leftChild(k) >= 0) addLine(k, false);
            if (layout.rightChild(k) >= 0) stack.push_back(Frame{layout.rightChild(k), 0});
        } else {
            if (layout.rightChild(k) >= 0) addLine(k, true);
            // k numbers the layout's nodes, while labels, marks and links go by the model's index.
            const std::size_t node = static_cast<std::size_t>(layout.node(k));
            const char* label = model.labels[node];
            // The box as DsNodeRect centres it under its clamped top centre.
            const int len = DsNodeRect::LenFor(label, 12);
            const int cx = toCoord(layout.topX(k));
            const int cy = toCoord(layout.topY(k));
            // The right edge is counted from the left one, so an odd length keeps its full width:
            // cx = 100 and len = 15 give 93 to 108.
            const Rect box{cx - len / 2, cy, cx - len / 2 + len, cy + m_RectHei};
            const NodeMarks::Entry* mark = marks.empty() ? nullptr : marks.find(node);
            NodePlaced(node, box);
            const int text = AddHighlightOf(mark, box);
            srcList.addBox(SrcList::Box::Node, box.left, box.top, box.right, box.bottom, label, lineClr, text);
            if (mark != nullptr && !mark->names.empty()) {
                // Away from the parent: a left child's marks from its left.
                const MarkSide side = layout.parent(k) < 0 ? MarkSide::Above
                                      : !layout.isRight(k) ? MarkSide::Left
                                                           : MarkSide::Right;
                Point tail, tip;
                treeMarkArrow(box, side, tail, tip);
                AddPointersOf(mark, tail, tip);
            }
            stack.pop_back();
        }
    }
}

}  // namespace dsview
