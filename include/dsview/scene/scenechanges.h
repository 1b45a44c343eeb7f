// What changed between the last picture of the run and the scene about to
// be drawn: links and nodes that are new, values that changed, links that
// went (drawn as grey dashed ghosts) and nodes that went (grey dashed boxes
// under the band they stood in). Nodes are compared by address, a graph's
// vertices by number against the graph of the same name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/scene/scene.h"
#include "dsview/scene/scenepicture.h"
#include "dsview/view/colourroles.h"

namespace dsview {

class SceneChanges {
public:
    // The colours (colourroles.h): new links and nodes, changed values,
    // what went.
    static constexpr int kNewClr = colour::kNew;
    static constexpr int kChangedClr = colour::kChanged;
    static constexpr int kGoneClr = colour::kQuiet;
    // More nodes gone than this from one picture to the next are counted,
    // not drawn.
    static constexpr std::size_t kMostGhosts = 200;

    SceneChanges(const Scene& scene, const ScenePicture& before);

    struct EntryChanges {
        std::vector<std::size_t> newNodes;      // ascending
        std::vector<std::size_t> changedNodes;  // ascending
        std::vector<std::pair<std::size_t, int>> newLinks;  // node, slot
        std::vector<std::pair<int, int>> newArcs;            // graphs
        std::vector<std::pair<int, int>> goneArcs;
    };
    const EntryChanges& of(std::size_t entry) const { return m_Entries[entry]; }

    // A node that went: its label and where its box stood, in the band of
    // that name.
    struct Ghost {
        const void* address;
        std::string label;
        Rect box;
        std::string band;
    };
    const std::vector<Ghost>& ghosts() const { return m_Ghosts; }
    // Nodes gone beyond kMostGhosts.
    std::size_t ghostsLeftOut() const { return m_GhostsLeftOut; }
    // The ghost of the node at address, or -1.
    int ghostOf(const void* address) const;

    // A link that went: from a node still drawn (entry >= 0) or a ghost
    // (entry < 0, node the ghost's number), to the node at `to`, wherever
    // that is drawn now (or its ghost).
    struct GoneLink {
        int entry;
        std::size_t node;
        int slot;
        const void* to;
    };
    const std::vector<GoneLink>& goneLinks() const { return m_GoneLinks; }

    // Where the band of that name stood in the last picture, or INT_MIN.
    int keptTop(const std::string& name) const;
    bool any() const;

private:
    void compareGraph(std::size_t k, const ScenePart& now, const ScenePart& was);

    const ScenePicture& m_Before;
    std::vector<EntryChanges> m_Entries;
    std::vector<Ghost> m_Ghosts;
    std::vector<std::pair<const void*, int>> m_GhostIndex;  // sorted by address
    std::size_t m_GhostsLeftOut = 0;
    std::vector<GoneLink> m_GoneLinks;
};

}  // namespace dsview
