/*
 * Lays out a generalized list as rows of field boxes, each chain running right and each sublist
 * hanging below its node. The constructor sizes the fields, then runs Place, AddNode and AddLinks
 * in that order, as each reads what the one before stored. m_PlacedBy ties them together: -2 for a
 * node without a place, -1 for the root, otherwise the node that placed it. A link to a node
 * placed from elsewhere becomes a short arrow to a #k label.
 */
#include "dsview/glist/glistview.h"

#include <algorithm>
#include <memory>
#include <string>

#include "dsview/draw/dsbar.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

constexpr int kGap = 20;     // between two nodes of a chain
constexpr int kRowGap = 30;  // between a node and its head below

}  // namespace

GListView::GListView(const GListModel& model) : m_Model(model), m_FieldHei(g_nTextHei + 6) {
    const GListModel& m = m_Model;
    const std::size_t n = m.nodes.size();
    m_Marks = ResolveNodeMarks(m.addresses);
    const int h = m_FieldHei;
    m_TagW = h;
    m_AtomW = 2 * h;
    for (const GListModel::Node& node : m.nodes) {
        // The widths are the largest over all nodes, so tags and atoms line up from box to box.
        m_TagW = std::max(m_TagW, textwidth(std::to_string(node.tag).c_str()) + 6);
        m_AtomW = std::max(m_AtomW, textwidth(node.atom.c_str()) + 6);
    }
    const std::string text = m.text;
    srcList.addText(WinView::leftMargin, PictureTop(), text.c_str(), DsConfig::lineClr);
    const int top = PictureTop() + g_nTextHei + 12 + g_nTextHei + 4;  // room for a #k above the first row
    m_At.assign(n, Point{0, 0});
    m_PlacedBy.assign(n, -2);
    m_Referenced.assign(n, false);
    m_Boxes.assign(n, nullptr);
    // The rest of the constructor relies on a root at index 0, so an empty list gets its message
    // and stops here.
    if (n == 0) {
        srcList.addText(WinView::leftMargin, top, "NULL: the empty list", DsConfig::lineClr);
        return;
    }
    m_PlacedBy[0] = -1;
    Place(0, WinView::leftMargin + 16, top, 0);
    // Nodes that Place never reached, because no link leads to them or they lie too deep, get no
    // box.
    for (std::size_t k = 0; k < n; ++k)
        if (m_PlacedBy[k] != -2) AddNode(static_cast<int>(k));
    // A separate loop, because a reference may point to a node with a higher index, whose box must
    // exist before it can be labelled.
    for (std::size_t k = 0; k < n; ++k)
        if (m_PlacedBy[k] != -2) AddLinks(static_cast<int>(k));
    // The root's own pointer, as the textbook draws L.
    srcList.addText(WinView::leftMargin, top + (h - g_nTextHei) / 2, "L", DsConfig::lineClr);
    // The arrow ends where Place was told to put the root's left edge; change the two together.
    srcList.addArrow(WinView::leftMargin + g_nTextWidth + 1, top + h / 2, WinView::leftMargin + 16, top + h / 2,
                     DsConfig::lineClr);
}

void GListView::setConfig() {
    setWinConfig();
    DsConfig::setConfig(cfgInfoList, 4);
}

// Must agree with the fields AddNode puts in the box, as the spacing and the highlight rely on it.
// With fields 22 high and narrow contents, a list node is 66 wide and an atom of the extended form
// 88.
int GListView::BoxWidth(int k) const {
    const GListModel::Node& n = m_Model.nodes[static_cast<std::size_t>(k)];
    const int h = m_FieldHei;
    if (n.tagWrong) return m_TagW + 2 * h;
    if (n.tag == GListModel::kAtom) return m_TagW + m_AtomW + (m_Model.extended ? h : 0);
    return m_TagW + 2 * h;
}

// Returns the right edge of all that was placed from k on, sublists included. The caller marks k
// in m_PlacedBy, and every further node is marked before it is entered, so shared nodes and cycles
// are placed once.
int GListView::Place(int k, int x, int y, int depth) {
    const GListModel& m = m_Model;
    int right = x;
    // Along the chain: each node, its head below it, then the next one right
    // of both.
    for (int p = k; m.hasNode(p); ) {
        const std::size_t pi = static_cast<std::size_t>(p);
        m_At[pi] = Point{right, y};
        const int left = m_At[pi].x;
        int end = left + BoxWidth(p);
        const GListModel::Node& node = m.nodes[pi];
        if (!node.tagWrong && node.tag == GListModel::kList && m.hasNode(node.hp) &&
            m_PlacedBy[static_cast<std::size_t>(node.hp)] == -2) {
            // Only sublists add to the depth, as the tp chain is a loop. A head beyond the limit
            // keeps -2, and unless it is placed by another link it shows up only as a #k label.
            if (depth + 1 < kMostDepth) {
                m_PlacedBy[static_cast<std::size_t>(node.hp)] = p;
                // The next node must clear the whole sublist below: a box ending at 106 over a
                // sublist that ends at 200 puts the next one at 220.
                end = std::max(end, Place(node.hp, left, y + m_FieldHei + kRowGap, depth + 1));
            }
        }
        right = end + kGap;
        const int next = node.tagWrong ? -1 : node.tp;
        if (!m.hasNode(next) || m_PlacedBy[static_cast<std::size_t>(next)] != -2) break;
        m_PlacedBy[static_cast<std::size_t>(next)] = p;
        p = next;
    }
    // The loop adds a gap after the last node as well, which is taken off here.
    return right - kGap;
}

void GListView::AddNode(int k) {
    const GListModel::Node& n = m_Model.nodes[static_cast<std::size_t>(k)];
    const Point at = m_At[static_cast<std::size_t>(k)];
    const int h = m_FieldHei;
    const NodeMarks::Entry* mark = m_Marks.find(static_cast<std::size_t>(k));
    // The fill is added before the box, so that the outline and the values lie over it. A negative
    // colour means a mark without a highlight.
    if (mark != nullptr && mark->colour >= 0)
        srcList.add(new DsBar(at.x, at.y, at.x + BoxWidth(k), at.y + h, mark->colour));
    const int text = mark != nullptr && mark->colour >= 0 ? colour::textOnFill(mark->colour) : DsConfig::textClr;
    auto box = std::make_unique<DsFieldBox>(at.x, at.y, h, DsConfig::lineClr);
    box->AddValue(m_TagW, std::to_string(n.tag).c_str(), n.tagWrong ? colour::kFault : text);
    if (n.tagWrong) {
        box->AddBlank(h);
        box->AddBlank(h);
    } else if (n.tag == GListModel::kAtom) {
        box->AddValue(m_AtomW, n.atom.c_str(), text);
        if (m_Model.extended) {
            if (n.tp < 0)
                box->AddNull(h);
            else
                box->AddPointer(h);
        }
    } else {
        // The fields follow in the order hp, tp, which AddLinks counts on. Only a negative link is
        // shown as null.
        for (int link : {n.hp, n.tp}) {
            if (link < 0)
                box->AddNull(h);
            else
                box->AddPointer(h);
        }
    }
    // The list takes over the box in the next line. The plain pointer kept here lets AddReference
    // and AddLinks ask for its geometry later.
    m_Boxes[static_cast<std::size_t>(k)] = box.get();
    srcList.add(std::move(box));
    if (mark != nullptr && !mark->names.empty()) {
        const int cx = at.x + m_TagW / 2;
        srcList.add(new DsPointerMark(cx, at.y - 10, cx, at.y, mark->names, kMarkClr, DsPointerMark::Names::Above));
    }
}

// Draws a 16 pixel arrow from a link field to the target's number, so index 4 reads #5, downwards
// for hp and to the right for tp.
void GListView::AddReference(Point from, bool down, int target, int clr) {
    const std::string mark = "#" + std::to_string(target + 1);
    if (down) {
        srcList.addArrow(from.x, from.y, from.x, from.y + 16, clr);
        srcList.addText(from.x - g_nTextWidth / 2, from.y + 17, mark.c_str(), clr);
    } else {
        srcList.addArrow(from.x, from.y, from.x + 16, from.y, clr);
        srcList.addText(from.x + 17, from.y - g_nTextHei / 2, mark.c_str(), clr);
    }
    // The target's own label is added on the first reference only, however many links lead to it.
    // A target without a box gets none.
    if (!m_Referenced[static_cast<std::size_t>(target)] && m_Boxes[static_cast<std::size_t>(target)] != nullptr) {
        m_Referenced[static_cast<std::size_t>(target)] = true;
        const Rect r = m_Boxes[static_cast<std::size_t>(target)]->GetRect();
        srcList.addText(r.left, r.top - g_nTextHei - 2, mark.c_str(), clr);
    }
}

void GListView::AddLinks(int k) {
    const GListModel& m = m_Model;
    const GListModel::Node& n = m.nodes[static_cast<std::size_t>(k)];
    if (n.tagWrong) return;
    const DsFieldBox& box = *m_Boxes[static_cast<std::size_t>(k)];
    const int y = box.CenterY();
    const bool atom = n.tag == GListModel::kAtom;
    if (!atom && m.hasNode(n.hp)) {
        // Field 0 is the tag, which makes hp field 1. The tp field is the last one, in a list node
        // as in an atom of the extended form.
        const int x = box.FieldCenterX(1);
        if (m_PlacedBy[static_cast<std::size_t>(n.hp)] == k)
            srcList.addArrow(x, y, x, m_At[static_cast<std::size_t>(n.hp)].y, DsConfig::lineClr);
        else
            AddReference(Point{x, y}, true, n.hp, DsConfig::lineClr);
    }
    if ((!atom || m.extended) && m.hasNode(n.tp)) {
        const int x = box.FieldCenterX(box.FieldCount() - 1);
        // A link that closes a cycle is drawn as a reference in the fault colour, never as a plain
        // arrow.
        if (m_PlacedBy[static_cast<std::size_t>(n.tp)] == k && !n.tpLoops)
            srcList.addArrow(x, y, m_At[static_cast<std::size_t>(n.tp)].x, y, DsConfig::lineClr);
        else
            AddReference(Point{x, y}, false, n.tp, n.tpLoops ? colour::kFault : DsConfig::lineClr);
    }
}

}  // namespace dsview
