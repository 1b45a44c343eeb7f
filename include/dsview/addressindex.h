// Where each address of a growing array of node addresses stands, for a
// reader that must tell a node met before from a new one: a table of
// positions in the array, open addressing with linear probing, at most 8
// bytes a node and no allocation per node (a hash map would make one a
// node, and that was most of reading a large tree).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dsview {

class AddressIndex {
public:
    // Indexes into nodes, which the caller appends to and which must outlive
    // the index.
    explicit AddressIndex(const std::vector<const void*>& nodes) : m_Nodes(nodes) {}

    // The position of node in the array when it was added before; else -1,
    // and the caller appends node next (the index counts on it).
    long long findOrAddNext(const void* node) {
        if (2 * (m_Count + 1) > m_Slots.size()) grow();
        std::size_t at = slotOf(node);
        for (;;) {
            const std::uint32_t slot = m_Slots[at];
            if (slot == 0) break;
            if (m_Nodes[slot - 1] == node) return static_cast<long long>(slot - 1);
            at = (at + 1) & (m_Slots.size() - 1);
        }
        m_Slots[at] = static_cast<std::uint32_t>(m_Count + 1);
        ++m_Count;
        return -1;
    }

private:
    std::size_t slotOf(const void* node) const {
        // Fibonacci hashing of the address: nodes from one allocator differ
        // in their middle bits.
        const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node)) *
                                0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h >> m_Shift);
    }

    void grow() {
        const std::size_t size = m_Slots.empty() ? 64 : 2 * m_Slots.size();
        m_Shift = 64;
        for (std::size_t s = size; s > 1; s >>= 1) --m_Shift;
        m_Slots.assign(size, 0);
        for (std::size_t i = 0; i < m_Count; ++i) {
            std::size_t at = slotOf(m_Nodes[i]);
            while (m_Slots[at] != 0) at = (at + 1) & (size - 1);
            m_Slots[at] = static_cast<std::uint32_t>(i + 1);
        }
    }

    const std::vector<const void*>& m_Nodes;
    std::vector<std::uint32_t> m_Slots;  // a position + 1, or 0 for an empty slot
    std::size_t m_Count = 0;
    unsigned m_Shift = 64;
};

}  // namespace dsview
