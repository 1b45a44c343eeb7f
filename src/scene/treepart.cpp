/*
 * Turns a tree into a part of a scene: a reader fills m_Model from the caller's nodes, and the
 * part then answers for its links, its view and where each link leaves a box. Nodes are known by
 * index, with first and second holding the index of each linked node or a negative value. cutAt
 * takes out what another part has already drawn, and target still finds the address behind a link
 * cut that way through m_Cuts.
 */
#include "dsview/scene/treepart.h"

#include "dsview/scene/addresstable.h"
#include "dsview/dsview.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/compacttree.h"
#include "dsview/tree/maketreeview.h"
#include "dsview/view/callstate.h"

namespace dsview {

std::unique_ptr<ScenePart> makeTreePart(const void* root, bool binary, TreeReader read, bool report) {
    return std::make_unique<TreePart>(root, binary, read, report);
}

std::unique_ptr<ScenePart> readBiTreePart(const void* root, bool report) {
    return std::make_unique<TreePart>(root, report);
}

// The report flag goes into the model before the read, so that the reader finds it there.
TreePart::TreePart(const void* root, bool binary, TreeReader read, bool report) {
    m_Model.binary = binary;
    m_Model.reportLeftOut = report;
    read(root, m_Model);
}

TreePart::TreePart(const void* root, bool report) {
    m_Model.reportLeftOut = report;
    readBiTree(static_cast<const BiTNode*>(root), m_Model);
}

// Slot 0 is the first link and any other slot the second. A link still in the model gives its
// node's address, a cut one the address kept in its Cut, and an empty one null.
const void* TreePart::target(std::size_t i, int slot) const {
    const int k = (slot == 0 ? m_Model.first : m_Model.second)[i];
    if (k >= 0) return m_Model.nodes[static_cast<std::size_t>(k)];
    const Cut* cut = cutOf(i, slot);
    return cut != nullptr ? cut->target : nullptr;
}

void TreePart::cutAt(const AddressTable& drawn) {
    const std::size_t n = m_Model.size();
    if (drawn.size() == 0 || n == 0) return;
    // A drawn root leaves nothing of its own to show, so only its address is kept, in m_CutRoot.
    if (drawn.contains(m_Model.nodes[0])) {
        m_CutRoot = m_Model.nodes[0];
        m_Model.nodes.clear();
        m_Model.first.clear();
        m_Model.second.clear();
        return;
    }
    // Every node has one link into it (the reader left out the others), so
    // cutting the links into drawn nodes leaves out exactly their subtrees.
    bool any = false;
    for (std::size_t v = 0; v < n; ++v) {
        int* links[2] = {&m_Model.first[v], &m_Model.second[v]};
        for (int slot = 0; slot < 2; ++slot) {
            const int c = *links[slot];
            if (c < 0 || !drawn.contains(m_Model.nodes[static_cast<std::size_t>(c)])) continue;
            // The address is stored and not the index, as the target may have no index once the
            // model is rebuilt.
            m_Cuts.push_back(Cut{v, slot, m_Model.nodes[static_cast<std::size_t>(c)]});
            *links[slot] = TreeModel::kNone;
            any = true;
        }
    }
    if (!any) return;
    // What the root still reaches, numbered again in the order read.
    std::vector<int> keep(n, -1);
    // A stack and not recursion, so a deep tree does not use up the call stack. In keep, -1 means
    // not reached and 0 reached, until the numbering below.
    std::vector<int> stack{0};
    keep[0] = 0;
    while (!stack.empty()) {
        const std::size_t v = static_cast<std::size_t>(stack.back());
        stack.pop_back();
        for (int c : {m_Model.first[v], m_Model.second[v]})
            if (c >= 0 && keep[static_cast<std::size_t>(c)] < 0) {
                keep[static_cast<std::size_t>(c)] = 0;
                stack.push_back(c);
            }
    }
    int next = 0;
    // Numbers go up in the old order, so the root stays 0. If node 0 links to 1 and 2, and the
    // link to 1 is cut, keep becomes 0, -1, 1.
    for (std::size_t v = 0; v < n; ++v)
        if (keep[v] >= 0) keep[v] = next++;
    TreeModel cut;
    cut.binary = m_Model.binary;
    cut.leftOut = m_Model.leftOut;
    cut.reportLeftOut = m_Model.reportLeftOut;
    cut.nodes.reserve(static_cast<std::size_t>(next));
    cut.labels.reserve(static_cast<std::size_t>(next));
    for (std::size_t v = 0; v < n; ++v) {
        if (keep[v] < 0) continue;
        // A link left in a kept node leads to a kept node, since the walk followed it, so the new
        // number is valid.
        auto renumber = [&](int c) { return c >= 0 ? keep[static_cast<std::size_t>(c)] : TreeModel::kNone; };
        cut.nodes.push_back(m_Model.nodes[v]);
        cut.labels.addText(m_Model.labels[v]);
        cut.first.push_back(renumber(m_Model.first[v]));
        cut.second.push_back(renumber(m_Model.second[v]));
    }
    // A cut inside a subtree that went with another cut goes too.
    std::vector<Cut> cuts;
    for (const Cut& c : m_Cuts)
        if (keep[c.node] >= 0) cuts.push_back(Cut{static_cast<std::size_t>(keep[c.node]), c.slot, c.target});
    m_Cuts = std::move(cuts);
    m_Model = std::move(cut);
}

std::unique_ptr<WinView> TreePart::makeView(CallState& state) const {
    if (m_Model.binary) return makeBinaryTreeView(m_Model, state);
    return std::make_unique<CompactTree>(m_Model, false);
}

// A left link from the left half of the bottom edge, a right one from the
// right half.
Point TreePart::linkStart(const Rect& box, int slot) const {
    const int w = box.right - box.left;
    if (!m_Model.binary && slot == 1) return Point{box.right, box.top + (box.bottom - box.top) / 2};
    return Point{slot == 0 ? box.left + w / 4 : box.right - w / 4, box.bottom};
}

}  // namespace dsview
