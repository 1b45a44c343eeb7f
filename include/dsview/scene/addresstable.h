// Where each node of a scene is drawn, by its address: which structure of
// the scene (its part) and which node of that part's model. A scene asks
// this once a node for the nodes it shares between structures, for the
// marks onto them and for what changed since the last picture, so it is an
// open-addressing table of plain words: no allocation a node, a lookup a
// few loads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dsview {

class AddressTable {
public:
    struct Place {
        std::uint32_t part;
        std::uint32_t node;
    };

    // Room for about this many addresses before the table grows.
    void reserve(std::size_t count);
    // Adds address (not null) at place; an address already there keeps its
    // first place (false).
    bool add(const void* address, Place place);
    // The place of address, or null.
    const Place* find(const void* address) const;
    bool contains(const void* address) const { return find(address) != nullptr; }
    std::size_t size() const { return m_Count; }

private:
    struct Slot {
        const void* address = nullptr;
        Place place{0, 0};
    };
    std::size_t slotOf(const void* address) const;
    void grow(std::size_t slots);

    std::vector<Slot> m_Slots;  // a power of two, at most half full
    std::size_t m_Count = 0;
};

}  // namespace dsview
