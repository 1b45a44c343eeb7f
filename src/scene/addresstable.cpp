/*
 * Maps addresses to places in a hash table with linear probing. The number of slots is a power of
 * two, so a mask can wrap the index, and add() keeps at most half of them taken, so each probe
 * meets an empty slot and ends. A null address marks an empty slot and must not be added.
 */
#include "dsview/scene/addresstable.h"

#include <utility>

namespace dsview {

std::size_t AddressTable::slotOf(const void* address) const {
    // Fibonacci hashing of the address without its alignment bits.
    const std::uint64_t a = reinterpret_cast<std::uintptr_t>(address) >> 3;
    return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) >> 20) & (m_Slots.size() - 1);
}

// For 20 addresses the slots double from 16 to 64, as 32 is less than 40. The table never shrinks.
void AddressTable::reserve(std::size_t count) {
    std::size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    if (slots > m_Slots.size()) grow(slots);
}

void AddressTable::grow(std::size_t slots) {
    std::vector<Slot> old = std::move(m_Slots);
    // The new size must be in place before the loop, because slotOf() masks with it.
    m_Slots.assign(slots, Slot{});
    for (const Slot& s : old) {
        if (s.address == nullptr) continue;
        std::size_t i = slotOf(s.address);
        while (m_Slots[i].address != nullptr) i = (i + 1) & (m_Slots.size() - 1);
        m_Slots[i] = s;
    }
}

bool AddressTable::add(const void* address, Place place) {
    // The ninth address turns 16 slots into 32, as 2 * 9 exceeds 16.
    if (2 * (m_Count + 1) > m_Slots.size()) grow(m_Slots.empty() ? 16 : 2 * m_Slots.size());
    std::size_t i = slotOf(address);
    while (m_Slots[i].address != nullptr) {
        // The place stored first stays.
        if (m_Slots[i].address == address) return false;
        i = (i + 1) & (m_Slots.size() - 1);
    }
    m_Slots[i] = Slot{address, place};
    ++m_Count;
    return true;
}

const AddressTable::Place* AddressTable::find(const void* address) const {
    if (m_Slots.empty() || address == nullptr) return nullptr;
    std::size_t i = slotOf(address);
    while (m_Slots[i].address != nullptr) {
        if (m_Slots[i].address == address) return &m_Slots[i].place;
        i = (i + 1) & (m_Slots.size() - 1);
    }
    return nullptr;
}

}  // namespace dsview
