#include "dsview/tree/compacttree.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/draw/dstext.h"
#include "dsview/tree/tidylayout.h"
#include "dsview/tree/treemarks.h"
#include "dsview/view/callstate.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

// The width DsNodeRect gives a label with the tree's minimum of 12.
int boxWidth(const char* label) {
    const int textW = static_cast<int>(std::strlen(label)) * g_nTextWidth;
    return std::max(12, textW + 6);
}

int clampCoord(long long v) {
    return static_cast<int>(std::clamp(v, -kTreeCoordLimit, kTreeCoordLimit));
}

}  // namespace

CompactTree::CompactTree(const TreeModel& model, bool layoutKey) : m_LayoutKey(layoutKey) {
    if (m_LayoutKey && CallState::current() != nullptr) m_pHint->AddKey("t", "Widened", "switch to the widened levels");
    const std::size_t n = model.size();
    if (n == 0) {
        srcList.addText(20, 20, "the tree is empty", DsConfig::textClr);
        return;
    }
    // The call's marks: the header above the tree, and room above every
    // level for the pointer marks.
    const NodeMarks marks = ResolveNodeMarks(model.nodes);
    std::vector<int> widths(n);
    for (std::size_t i = 0; i < n; ++i)
        widths[i] = boxWidth(model.labels[i]);
    // A node with pointers onto it is laid out wider by the reach of its
    // arrow and names on either side, so that they stand clear of its
    // neighbours; its box keeps its own width.
    for (const NodeMarks::Entry& e : marks.entries()) {
        if (e.names.empty()) continue;
        int widest = 0;
        for (const std::string& name : e.names)
            widest = std::max(widest, DsPointerMark::NameWidth(name));
        widths[e.node] += 2 * (kTreeMarkSide + widest / 2 + 2);
    }
    const TidyLayout layout = layOutTidy(model, widths, kGap);
    const int band = treeMarkBand(marks.mostNames());
    // Each marked node's parent, which decides the side its marks come from.
    std::vector<int> parent;
    if (band > 0) {
        parent.assign(n, -1);
        for (std::size_t v = 0; v < n; ++v) {
            if (model.binary) {
                if (model.first[v] >= 0)
                    parent[static_cast<std::size_t>(model.first[v])] = static_cast<int>(v);
                if (model.second[v] >= 0)
                    parent[static_cast<std::size_t>(model.second[v])] = static_cast<int>(v);
            } else {
                for (int c = model.first[v]; c >= 0; c = model.second[static_cast<std::size_t>(c)])
                    parent[static_cast<std::size_t>(c)] = static_cast<int>(v);
            }
        }
    }
    m_Width = layout.maxRight - layout.minLeft;

    // The root at the top centre; a tree that fits the screen comes into
    // view whole.
    long long originX = m_MaxX / 2;
    const long long leftEdge = WinView::leftMargin;
    const long long rightEdge = m_MaxX - WinView::rightMargin;
    if (m_Width <= rightEdge - leftEdge) {
        if (originX + layout.minLeft < leftEdge) originX = leftEdge - layout.minLeft;
        if (originX + layout.maxRight > rightEdge) originX = rightEdge - layout.maxRight;
    }
    const int rectHei = g_nTextHei + 4;
    const long long levelStep = rectHei + kDrop + band;
    auto topOf = [&](std::size_t i) {
        return clampCoord(PictureTop() + band + static_cast<long long>(layout.depth[i]) * levelStep);
    };

    // Preorder, so that drawables near each other in the list lie near each
    // other in the picture: each box, then the lines to its children.
    std::vector<int> stack;
    auto pushChildren = [&](int v) {
        // Pushed right to left, so that the left child comes off first.
        int kids[2] = {model.first[static_cast<std::size_t>(v)], model.second[static_cast<std::size_t>(v)]};
        if (model.binary) {
            if (kids[1] >= 0) stack.push_back(kids[1]);
            if (kids[0] >= 0) stack.push_back(kids[0]);
        } else {
            const std::size_t mark = stack.size();
            for (int c = kids[0]; c >= 0; c = model.second[static_cast<std::size_t>(c)])
                stack.push_back(c);
            std::reverse(stack.begin() + static_cast<long>(mark), stack.end());
        }
    };
    if (model.binary) {
        stack.push_back(0);
    } else {
        for (int r = 0; r >= 0; r = model.second[static_cast<std::size_t>(r)])
            stack.push_back(r);
        std::reverse(stack.begin(), stack.end());
    }
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        const std::size_t i = static_cast<std::size_t>(v);
        const int cx = clampCoord(originX + layout.x[i]);
        const int top = topOf(i);
        DsNodeRect box(model.labels[i], cx, top, rectHei, 12, DsConfig::lineClr, DsConfig::textClr);
        const NodeMarks::Entry* mark = marks.empty() ? nullptr : marks.find(i);
        NodePlaced(i, box.GetRect().GetBounds());
        box.SetTextClr(AddHighlightOf(mark, box.GetRect().GetBounds()));
        srcList.add(box);
        if (mark != nullptr && !mark->names.empty()) {
            MarkSide side = MarkSide::Above;
            if (parent[i] >= 0)
                side = layout.x[i] < layout.x[static_cast<std::size_t>(parent[i])] ? MarkSide::Left
                                                                                   : MarkSide::Right;
            Point tail, tip;
            treeMarkArrow(box.GetRect().GetBounds(), side, tail, tip);
            AddPointersOf(mark, tail, tip);
        }
        const int left = box.GetStartX();
        const int right = box.GetRight();
        const int bottom = box.GetMaxY();
        // clr: the line colour, or a new link's in a scene that marks one.
        auto lineTo = [&](int c, int clr) {
            const std::size_t k = static_cast<std::size_t>(c);
            const int childX = clampCoord(originX + layout.x[k]);
            // From the point of the bottom edge nearest the child.
            const int fromX = std::clamp(childX, left, right);
            srcList.addLine(fromX, bottom, childX, topOf(k), clr);
        };
        if (model.binary) {
            if (model.first[i] >= 0) lineTo(model.first[i], LinkClr(i, 0));
            if (model.second[i] >= 0) lineTo(model.second[i], LinkClr(i, 1));
        } else {
            // Each child's line stands for the link that reaches it: the
            // first child's, then each next sibling's.
            for (int c = model.first[i], from = v, slot = 0; c >= 0;
                 from = c, slot = 1, c = model.second[static_cast<std::size_t>(c)])
                lineTo(c, LinkClr(static_cast<std::size_t>(from), slot));
        }
        pushChildren(v);
    }
}

void CompactTree::setConfig() {
    setWinConfig();
    DsConfig::setConfig(cfgInfoList, 4);
}

WinView::KeyAction CompactTree::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (ch != 't' || !m_LayoutKey || state == nullptr) return KeyAction::Ignored;
    state->treeLayout = 0;
    return KeyAction::Rebuild;
}

}  // namespace dsview
