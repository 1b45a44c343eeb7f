/*
 * Settles which back links of a doubly linked list are wrong and reports them in words.
 * finishBacks judges the first node, then turns the pending pointers into node indexes in
 * badBacks. badBackOf and reportBacks only read that result, so they have to run after it.
 */
#include "dsview/list/listmodel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "dsview/printable.h"
#include "platform/message.h"

namespace dsview {

const ListModel::BadBack* ListModel::badBackOf(std::size_t i) const {
    // The binary search needs badBacks in ascending node order, so finishBacks puts node 0 in
    // front of the other pending entries.
    const auto it = std::lower_bound(badBacks.begin(), badBacks.end(), i,
                                     [](const BadBack& b, std::size_t n) { return b.node < n; });
    return it != badBacks.end() && it->node == i ? &*it : nullptr;
}

void ListModel::finishBacks(const void* firstPrior) {
    // What the first node should point back to depends on how the list ends, so it is judged here:
    // the last node if circular, otherwise null.
    const void* expected = end == End::Circular ? nodes.back() : nullptr;
    if (firstPrior != expected) m_Pending.insert(m_Pending.begin(), Pending{0, firstPrior});
    badBacks.clear();
    if (m_Pending.empty()) return;
    // Only a list with wrong back links pays for the address index.
    std::unordered_map<const void*, std::size_t> index;
    index.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        index.emplace(nodes[i], i);
    for (const Pending& p : m_Pending) {
        long long target = kNull;
        if (p.prior != nullptr) {
            const auto it = index.find(p.prior);
            target = it != index.end() ? static_cast<long long>(it->second) : kOffList;
        }
        badBacks.push_back(BadBack{p.node, target});
    }
    m_Pending.clear();
    m_Pending.shrink_to_fit();
}

void ListModel::reportBacks() const {
    if (badBacks.empty()) return;
    // Nodes are numbered from 1, as the loop marks number the boxes.
    std::string line = "dsview: the doubly linked list has ";
    line += std::to_string(badBacks.size());
    line += " wrong ";
    line += backName;
    line += badBacks.size() == 1 ? " link, drawn in red: " : " links, drawn in red: ";
    constexpr std::size_t kNamed = 4;
    for (std::size_t k = 0; k < badBacks.size() && k < kNamed; ++k) {
        const BadBack& b = badBacks[k];
        if (k > 0) line += "; ";
        line += "node " + std::to_string(b.node + 1) + " (" + printable(labels[b.node]) + ") ";
        if (b.target == kNull)
            line += "has a null " + std::string(backName);
        else if (b.target == kOffList)
            line += "points back to a node that is not on the list";
        else
            line += "points back to node " + std::to_string(b.target + 1);
        // b.node counts from 0, so it is also the printed number of the node before: index 4 is
        // named node 5 and is expected to point back to node 4.
        if (b.node > 0)
            line += ", not node " + std::to_string(b.node);
        else if (end == End::Circular)
            line += ", not the last node";
        else
            line += ", not null";
    }
    if (badBacks.size() > kNamed) line += "; and " + std::to_string(badBacks.size() - kNamed) + " more";
    platform::messageText(line + "\n");
}

}  // namespace dsview
