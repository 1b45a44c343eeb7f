#include "dsview/tree/dsbitree.h"

#include <algorithm>
#include <cmath>

#include "dsview/draw/dstext.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/treemarks.h"
#include "dsview/view/callstate.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

long long widenedBy(long long lapVal) {
    return std::min(lapVal, DsBiTree::kMaxWiden) + 1;
}

long long doubled(long long lapVal) {
    return lapVal > DsBiTree::kMaxWiden / 2 ? DsBiTree::kMaxWiden : 2 * lapVal;
}

}  // namespace

DsBiTree::DsBiTree(const BiTNode* pRoot) : m_Model(nullptr) {
    TreeModel model;
    readBiTree(pRoot, model);
    m_Model = &model;
    build();
    m_Model = nullptr;
}

DsBiTree::DsBiTree(const TreeModel& model, long long widthLimit, bool layoutKey)
    : m_Model(&model), m_WidthLimit(widthLimit), m_LayoutKey(layoutKey) {
    build();
    m_Model = nullptr;
}

void DsBiTree::build() {
    if (m_LayoutKey && CallState::current() != nullptr) m_pHint->AddKey("t", "Compact", "switch to the compact layout");
    if (m_Model->size() == 0) {
        srcList.addText(20, 20, "the bitree is empty", DsConfig::textClr);
        return;
    }
    // The call's marks: the header above the tree, and room above the root
    // for its pointer marks (deeper ones stand in the drop above their level).
    m_Marks = ResolveNodeMarks(m_Model->nodes);
    m_Top = PictureTop() + treeMarkBand(m_Marks.mostNames());
    m_RectHei = g_nTextHei + 4;
    m_MaxLapLevel = 0;
    m_LapVal = 0;
    setLevelInfo();
    m_pBTRoot.reset(setRoot());
    getBTImage();
    if (m_TooWide) return;
    addSrcList(m_pBTRoot.get());
}

DsBiTree::~DsBiTree() = default;

void DsBiTree::setConfig() {
    setWinConfig();
    DsConfig::setConfig(cfgInfoList, 4);
}

WinView::KeyAction DsBiTree::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (ch != 't' || !m_LayoutKey || state == nullptr) return KeyAction::Ignored;
    state->treeLayout = 1;
    return KeyAction::Rebuild;
}

void DsBiTree::setLevelInfo() {
    m_RowInterval.assign(20, kStartDrop);
    m_LineAngle.assign(20, kStartAngle);
}

void DsBiTree::coverLevel(int levelNo) {
    if (levelNo >= static_cast<int>(m_RowInterval.size())) {
        m_RowInterval.resize(static_cast<std::size_t>(levelNo) + 1, kStartDrop);
        m_LineAngle.resize(static_cast<std::size_t>(levelNo) + 1, kStartAngle);
    }
}

long long DsBiTree::rowInterval(int levelNo) const {
    return levelNo < tableSize() ? m_RowInterval[static_cast<std::size_t>(levelNo)] : kStartDrop;
}

double DsBiTree::lineAngle(int levelNo) const {
    return levelNo < tableSize() ? m_LineAngle[static_cast<std::size_t>(levelNo)] : kStartAngle;
}

DsBTNode* DsBiTree::setRoot() {
    DsBTNode* root = new DsBTNode(m_Model, 0);
    root->setTopCenter(m_MaxX / 2, m_Top);
    root->setNRect(m_RectHei);
    return root;
}

// Why the passes end. Let r(k) be the sideways reach of the lines of level
// k, trunc(tan(angle) * drop); widening never lowers a reach. Two neighbours
// of a level whose nearest common ancestor lies on level M stand 2 * r(M)
// apart plus amounts that depend only on the levels below M and on box
// sizes. Let L be the deepest such M with an overlap in a pass and v the
// largest overlap there. reSet widens levels L to 1 only, so the pairs
// whose ancestor lies deeper than L keep their distance and stay apart.
// Level L is widened by v + 1: on levels 2 and below (tan 40 degrees < 1)
// the drop grows by at least v + 1 and the reach by at least v; at the root
// at 60 degrees the reach grows by at least max(1, v - 1). Either way every
// pair of level L moves apart by at least the overlap it had, so the next
// pass's deepest overlap lies above L. Only in the two passes where the root
// angle grows can an overlap of 1 survive at the root. With H levels that
// makes at most H + 2 passes, each placing every record once at constant
// cost. The bound holds while no value meets kMaxWiden; beyond it the
// guard below ends the layout: it stops when a pass could change no table
// value (each further pass would repeat the last) or at 2H + 8 passes,
// which exact values never reach.
void DsBiTree::getBTImage() {
    for (;;) {
        layoutPass();
        if (m_WidthLimit > 0 && m_Right - m_Left > m_WidthLimit) {
            m_TooWide = true;
            return;
        }
        if (m_MaxLapLevel == 0) return;
        if (m_PassCount >= 2 * m_LevelCount + 8 || reSet() == 0) {
            m_StoppedByGuard = true;
            m_MaxLapLevel = 0;
            m_LapVal = 0;
            return;
        }
    }
}

void DsBiTree::layoutPass() {
    ++m_PassCount;
    m_Left = m_pBTRoot->getBoxLeft();
    m_Right = m_pBTRoot->getBoxRight();
    DsBTNode* pPreBTNode = nullptr;
    queue.push(m_pBTRoot.get());
    while (!queue.empty()) {
        DsBTNode* pCurBTNode = queue.front();
        queue.pop();
        if (pCurBTNode != m_pBTRoot.get()) {
            pCurBTNode->setTopCenter();
            pCurBTNode->setNRect(m_RectHei);
        }
        pCurBTNode->setBTChild();
        pCurBTNode->setPre(pPreBTNode);

        const long long lapVal = pCurBTNode->isOverlap();
        if (lapVal > 0) {
            // A shallower ancestor never replaces a deeper one.
            const int nMaxLevel = pCurBTNode->seekAncestor()->getLevelNo();
            if (nMaxLevel > m_MaxLapLevel) {
                m_MaxLapLevel = nMaxLevel;
                m_LapVal = lapVal;
            } else if (nMaxLevel == m_MaxLapLevel && lapVal > m_LapVal) {
                m_LapVal = lapVal;
            }
        }

        m_LevelCount = std::max(m_LevelCount, pCurBTNode->getLevelNo());
        m_Left = std::min(m_Left, pCurBTNode->getBoxLeft());
        m_Right = std::max(m_Right, pCurBTNode->getBoxRight());
        setLine(pCurBTNode);
        if (pCurBTNode->getLChild() != nullptr) queue.push(pCurBTNode->getLChild());
        if (pCurBTNode->getRChild() != nullptr) queue.push(pCurBTNode->getRChild());
        pPreBTNode = pCurBTNode;
    }
}

int DsBiTree::reSet() {
    int changed = 0;
    for (int n = m_MaxLapLevel; n >= 1; --n) {
        const long long oldDrop = rowInterval(n);
        const double oldAngle = lineAngle(n);
        adjustRowInterval(n, widenedBy(m_LapVal));
        if (rowInterval(n) != oldDrop || lineAngle(n) != oldAngle) changed = 1;
        m_LapVal = doubled(m_LapVal);
    }
    m_MaxLapLevel = 0;
    m_LapVal = 0;
    return changed;
}

void DsBiTree::adjustRowInterval(int levelNo, long long adjustVal) {
    coverLevel(levelNo);
    double& angle = m_LineAngle[static_cast<std::size_t>(levelNo)];
    long long& drop = m_RowInterval[static_cast<std::size_t>(levelNo)];
    const double ratio = std::tan(angle);
    double ratio2 = ratio;
    if (levelNo == 1 && angle < kMaxRootAngle) {
        angle = std::min(angle + kAngleStep, kMaxRootAngle);
        ratio2 = std::tan(angle);
    }
    // The reach at the (new) angle becomes the old reach plus adjustVal.
    const double widened = (static_cast<double>(drop) * ratio + static_cast<double>(adjustVal)) / ratio2;
    drop = widened >= static_cast<double>(kMaxWiden) ? kMaxWiden : static_cast<long long>(widened);
}

void DsBiTree::setLine(DsBTNode* pCurBTNode) {
    const int level = pCurBTNode->getLevelNo();
    coverLevel(level);
    const double angle = m_LineAngle[static_cast<std::size_t>(level)];
    const long long drop = m_RowInterval[static_cast<std::size_t>(level)];
    pCurBTNode->setLLine(angle, drop);
    pCurBTNode->setRLine(angle, drop);
}

// An explicit stack instead of one call per level: a chain of any depth.
void DsBiTree::addSrcList(DsBTNode* pBTNode) {
    if (pBTNode == nullptr) return;
    struct Frame {
        DsBTNode* node;
        int stage;  // 0: left subtree next, 1: right subtree next, 2: own box next
    };
    std::vector<Frame> stack;
    stack.push_back(Frame{pBTNode, 0});
    // Copied into the list's blocks (the record lets its own go), in the
    // colour of a new link where the scene marks one.
    auto addLink = [&](const DsBTNode* node, const std::unique_ptr<DsLine>& line, int slot) {
        srcList.addLine(line->GetStartX(), line->GetStartY(), line->GetEndX(), line->GetEndY(),
                        LinkClr(static_cast<std::size_t>(node->getCurrent()), slot));
    };
    while (!stack.empty()) {
        Frame& top = stack.back();
        DsBTNode* node = top.node;
        if (top.stage == 0) {
            top.stage = 1;
            if (node->getLChild() != nullptr) stack.push_back(Frame{node->getLChild(), 0});
        } else if (top.stage == 1) {
            top.stage = 2;
            if (node->getLChild() != nullptr) addLink(node, node->takeLLine(), 0);
            if (node->getRChild() != nullptr) stack.push_back(Frame{node->getRChild(), 0});
        } else {
            if (node->getRChild() != nullptr) addLink(node, node->takeRLine(), 1);
            const NodeMarks::Entry* mark =
                m_Marks.empty() ? nullptr : m_Marks.find(static_cast<std::size_t>(node->getCurrent()));
            const Rect box = node->getNRect()->GetRect().GetBounds();
            NodePlaced(static_cast<std::size_t>(node->getCurrent()), box);
            AddHighlightOf(mark, box);
            srcList.add(*node->takeNRect());
            if (mark != nullptr && !mark->names.empty()) {
                // Away from the parent: a left child's marks from its left.
                const MarkSide side = node->getParent() == nullptr ? MarkSide::Above
                                      : node->getLOrRChild() == 0  ? MarkSide::Left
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
