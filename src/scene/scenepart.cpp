/*
 * Supplies the default start of a link, the middle of the box's bottom edge, and the lookup of cut
 * links.
 */
#include "dsview/scene/scenepart.h"

#include <algorithm>

namespace dsview {

ScenePart::~ScenePart() = default;

Point ScenePart::linkStart(const Rect& box, int slot) const {
    (void)slot;
    return Point{box.left + (box.right - box.left) / 2, box.bottom};
}

// The binary search relies on m_Cuts being sorted by node, then by slot.
const ScenePart::Cut* ScenePart::cutOf(std::size_t node, int slot) const {
    if (m_Cuts.empty()) return nullptr;
    const auto at = std::lower_bound(m_Cuts.begin(), m_Cuts.end(), Cut{node, slot, nullptr}, [](const Cut& a, const Cut& b) {
        return a.node != b.node ? a.node < b.node : a.slot < b.slot;
    });
    return at != m_Cuts.end() && at->node == node && at->slot == slot ? &*at : nullptr;
}

}  // namespace dsview
