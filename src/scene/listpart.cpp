/*
 * Makes a scene part from a linked list that a reader function has put into a model. cutAt()
 * shortens the list at its first node that is already drawn and notes where the link went;
 * target() answers from the nodes, the kind of end and that note. The views and the box geometry
 * depend on whether the list is doubly linked.
 */
#include "dsview/scene/listpart.h"

#include <algorithm>

#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/scene/addresstable.h"
#include "dsview/scene/sceneroot.h"

namespace dsview {

std::unique_ptr<ScenePart> makeListPart(const void* head, ListReader read, bool report) {
    return std::make_unique<ListPart>(head, read, report);
}

ListPart::ListPart(const void* head, ListReader read, bool report) {
    read(head, m_Model);
    if (report) m_Model.reportBacks();
}

const char* ListPart::kind() const { return m_Model.doubly ? "doubly linked list" : "singly linked list"; }

const void* ListPart::target(std::size_t i, int slot) const {
    (void)slot;
    const std::size_t n = m_Model.size();
    if (i + 1 < n) return m_Model.nodes[i + 1];
    switch (m_Model.end) {
        case ListModel::End::Null:
            return nullptr;
        case ListModel::End::Circular:
            return m_Model.nodes[0];
        case ListModel::End::Loop:
            return m_Model.nodes[m_Model.loopTo];
        case ListModel::End::Elsewhere:
            break;
    }
    // The last node's link leaves the list; the cut noted for it, if there is one, says where to.
    const Cut* cut = cutOf(i, 0);
    return cut != nullptr ? cut->target : nullptr;
}

void ListPart::cutAt(const AddressTable& drawn) {
    if (drawn.size() == 0) return;
    const std::size_t n = m_Model.size();
    std::size_t k = 0;
    while (k < n && !drawn.contains(m_Model.nodes[k])) ++k;
    if (k == n) return;
    // The head itself is already drawn: no node of this list remains, and m_CutRoot keeps the
    // address.
    if (k == 0) {
        m_CutRoot = m_Model.nodes[0];
        m_Model.nodes.clear();
        m_Model.badBacks.clear();
        return;
    }
    // A chain: everything from node k on is reached from there as well.
    m_Cuts.push_back(Cut{k - 1, 0, m_Model.nodes[k]});
    // With nodes A B C D and C already drawn, k is 2: the cut is noted at node 1 with target C,
    // and A and B stay. The cut must be noted first, since nodes[k] is gone after this.
    m_Model.nodes.resize(k);
    m_Model.end = ListModel::End::Elsewhere;
    m_Model.badBacks.erase(std::remove_if(m_Model.badBacks.begin(), m_Model.badBacks.end(),
                                          [k](const ListModel::BadBack& b) { return b.node >= k; }),
                           m_Model.badBacks.end());
    // A remaining node may point back at a removed one, whose index is no longer valid; with k at
    // 2, target 3 becomes kOffList.
    for (ListModel::BadBack& b : m_Model.badBacks)
        if (b.target >= static_cast<long long>(k)) b.target = ListModel::kOffList;
}

std::unique_ptr<WinView> ListPart::makeView(CallState& state) const {
    (void)state;
    if (m_Model.doubly) return std::make_unique<DuLink>(m_Model);
    return std::make_unique<SLink>(m_Model);
}

// The band is told the data field; the pointer fields are squares of its
// height beside it.
Rect ListPart::wholeBox(const Rect& told) const {
    // A field from 100 to 160 that is 20 high becomes 100 to 180 in a singly linked list and 80 to
    // 180 in a doubly linked one.
    const int h = told.bottom - told.top;
    return Rect{m_Model.doubly ? told.left - h : told.left, told.top, told.right + h, told.bottom};
}

Point ListPart::linkStart(const Rect& box, int slot) const {
    (void)slot;
    const int h = box.bottom - box.top;
    // The link starts in the middle of the right-hand square. At height 20 it is 10 below the top
    // for a singly linked list, and 4 for a doubly linked one.
    return Point{box.right - h / 2, m_Model.doubly ? box.top + h / 5 : box.top + h / 2};
}

}  // namespace dsview
