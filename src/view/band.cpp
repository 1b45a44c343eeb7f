/*
 * Keeps the boxes of placed nodes and the links and arcs marked as new. Arcs are appended
 * unsorted, so finishMarks has to run after the last markNewArc and before newArc, which searches
 * by halves.
 */
#include "dsview/view/band.h"

#include <algorithm>

namespace dsview {

namespace {

constexpr Rect kNoBox{0, 0, -1, -1};

std::uint64_t arcKey(int from, int to) {
    // The inner cast stops a negative to from spreading its sign over the upper half. arcKey(1, 2)
    // gives 0x100000002.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}

}  // namespace

void Band::expect(std::size_t nodes, bool all) {
    m_All = all;
    m_Boxes.assign(all ? nodes : std::min<std::size_t>(nodes, 1), kNoBox);
}

void Band::placed(std::size_t node, const Rect& box) {
    if (node >= m_Boxes.size()) {
        // Without m_All only node 0 can have a box.
        if (!m_All) return;
        m_Boxes.resize(node + 1, kNoBox);
    }
    m_Boxes[node] = box;
}

void Band::markNewLink(std::size_t node, int slot) {
    if (node >= m_NewSlots.size()) m_NewSlots.resize(node + 1, 0);
    // One bit per slot, so slots 0 to 7 fit.
    m_NewSlots[node] = static_cast<std::uint8_t>(m_NewSlots[node] | (1u << slot));
}

void Band::markNewArc(int from, int to) { m_NewArcs.push_back(arcKey(from, to)); }

void Band::finishMarks() { std::sort(m_NewArcs.begin(), m_NewArcs.end()); }

bool Band::newArc(int from, int to) const {
    return !m_NewArcs.empty() && std::binary_search(m_NewArcs.begin(), m_NewArcs.end(), arcKey(from, to));
}

}  // namespace dsview
