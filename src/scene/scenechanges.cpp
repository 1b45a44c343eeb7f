/*
 * Works out what differs between a scene and the picture before it. Lists and trees are matched
 * node by node through their addresses, so a node counts as the same even when it moved to another
 * band; graphs are matched by band name and then by vertex number. The constructor first compares
 * the entries, then turns unseen nodes of surviving bands into ghosts, and last records the links
 * those ghosts had. The picture passed in is also read later by keptTop().
 */
#include "dsview/scene/scenechanges.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>

#include "dsview/graph/graphmodel.h"

namespace dsview {

namespace {

// A graph's arcs as sorted pairs; an undirected edge once, smaller end first.
std::vector<std::pair<int, int>> arcsOf(const GraphModel& g, bool directed) {
    std::vector<std::pair<int, int>> arcs;
    arcs.reserve(g.arcs.size());
    for (const GraphModel::Arc& a : g.arcs) {
        if (!g.hasVertex(a.from) || !g.hasVertex(a.to)) continue;
        // With an undirected graph, 3-1 and 1-3 both become (1, 3), so the same edge stored from
        // its other end is no change.
        arcs.emplace_back(directed ? a.from : std::min(a.from, a.to), directed ? a.to : std::max(a.from, a.to));
    }
    // Both std::unique and the set differences in compareGraph() need sorted input. Parallel arcs
    // collapse into one, so a second arc between the same vertices goes unmarked.
    std::sort(arcs.begin(), arcs.end());
    arcs.erase(std::unique(arcs.begin(), arcs.end()), arcs.end());
    return arcs;
}

}  // namespace

SceneChanges::SceneChanges(const Scene& scene, const ScenePicture& before) : m_Before(before) {
    const std::vector<Scene::Entry>& entries = scene.entries();
    m_Entries.resize(entries.size());
    // Which nodes of the last picture are drawn again, and which of its
    // bands kept any.
    std::vector<std::vector<char>> seen(before.bands.size());
    // A band without a part keeps an empty list here, which makes the ghost loop pass over it.
    for (std::size_t b = 0; b < before.bands.size(); ++b)
        if (before.bands[b].part) seen[b].assign(before.bands[b].part->size(), 0);
    std::vector<char> kept(before.bands.size(), 0);
    const bool anyBefore = before.where.size() > 0;

    for (std::size_t k = 0; k < entries.size(); ++k) {
        const ScenePart* part = entries[k].part.get();
        if (part == nullptr) continue;
        if (part->graph() != nullptr) {
            const ScenePicture::Band* was = before.bandNamed(entries[k].name);
            if (was != nullptr && was->part && was->part->graph() != nullptr) compareGraph(k, *part, *was->part);
            continue;
        }
        // With no nodes in the last picture everything would count as new, so nothing is marked.
        if (!anyBefore) continue;
        EntryChanges& ch = m_Entries[k];
        const std::vector<const void*>& nodes = part->nodes();
        const int slots = part->slots();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const AddressTable::Place* place = before.where.find(nodes[i]);
            if (place == nullptr) {
                ch.newNodes.push_back(i);
                for (int s = 0; s < slots; ++s)
                    if (part->target(i, s) != nullptr) ch.newLinks.emplace_back(i, s);
                continue;
            }
            // The place found gives the band's index in the last picture and the node's index
            // within it, not positions in the new scene.
            seen[place->part][place->node] = 1;
            kept[place->part] = 1;
            const ScenePart& was = *before.bands[place->part].part;
            if (std::strcmp(part->label(i), was.label(place->node)) != 0) ch.changedNodes.push_back(i);
            for (int s = 0; s < slots; ++s) {
                const void* now = part->target(i, s);
                // A part with fewer slots than the new one counts its absent slots as null. A link
                // turned from A to B is recorded twice, as a new link and as a gone link to A.
                const void* old = s < was.slots() ? was.target(place->node, s) : nullptr;
                if (now == old) continue;
                if (now != nullptr) ch.newLinks.emplace_back(i, s);
                if (old != nullptr) m_GoneLinks.push_back(GoneLink{static_cast<int>(k), i, s, old});
            }
        }
    }

    // The nodes that went from a structure still shown; a band none of
    // whose nodes is drawn again was another structure, not this one changed.
    struct From {
        std::size_t band;
        std::size_t node;
    };
    std::vector<From> ghostFrom;
    for (std::size_t b = 0; b < before.bands.size(); ++b) {
        if (!kept[b]) continue;
        const ScenePicture::Band& band = before.bands[b];
        for (std::size_t j = 0; j < seen[b].size(); ++j) {
            if (seen[b][j]) continue;
            // Ghosts beyond kMostGhosts are only counted, so their links are not recorded either.
            if (m_Ghosts.size() >= kMostGhosts) {
                ++m_GhostsLeftOut;
                continue;
            }
            m_Ghosts.push_back(Ghost{band.part->nodes()[j], band.part->label(j),
                                     j < band.boxes.size() ? band.boxes[j] : Rect{0, 0, -1, -1}, band.name});
            ghostFrom.push_back(From{b, j});
        }
    }
    m_GhostIndex.reserve(m_Ghosts.size());
    for (std::size_t g = 0; g < m_Ghosts.size(); ++g)
        m_GhostIndex.emplace_back(m_Ghosts[g].address, static_cast<int>(g));
    // std::less gives a total order even for pointers into unrelated objects, which plain < does
    // not promise. ghostOf() searches with the same order.
    std::sort(m_GhostIndex.begin(), m_GhostIndex.end(),
              [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
    // ghostFrom runs parallel to m_Ghosts, so g is also the ghost's index. Entry -1 tells
    // AddChangeMarks() to look node up among the ghosts instead of in a band.
    for (std::size_t g = 0; g < ghostFrom.size(); ++g) {
        const ScenePart& was = *before.bands[ghostFrom[g].band].part;
        for (int s = 0; s < was.slots(); ++s)
            if (const void* old = was.target(ghostFrom[g].node, s))
                m_GoneLinks.push_back(GoneLink{-1, g, s, old});
    }
}

// Vertices are compared by number: going from 3 to 5 vertices makes 3 and 4 new, whatever their
// labels. Vertices lost at the end get no mark, and a gone arc is kept only if both its ends still
// exist, since it is drawn between them.
void SceneChanges::compareGraph(std::size_t k, const ScenePart& now, const ScenePart& was) {
    const GraphModel& g = *now.graph();
    const GraphModel& w = *was.graph();
    EntryChanges& ch = m_Entries[k];
    for (int v = 0; v < g.vertexCount(); ++v) {
        if (v >= w.vertexCount())
            ch.newNodes.push_back(static_cast<std::size_t>(v));
        else if (g.labels[static_cast<std::size_t>(v)] != w.labels[static_cast<std::size_t>(v)])
            ch.changedNodes.push_back(static_cast<std::size_t>(v));
    }
    const bool directed = g.directed();
    const auto arcsNow = arcsOf(g, directed);
    const auto arcsWas = arcsOf(w, directed);
    std::set_difference(arcsNow.begin(), arcsNow.end(), arcsWas.begin(), arcsWas.end(),
                        std::back_inserter(ch.newArcs));
    std::vector<std::pair<int, int>> gone;
    std::set_difference(arcsWas.begin(), arcsWas.end(), arcsNow.begin(), arcsNow.end(), std::back_inserter(gone));
    for (const auto& a : gone)
        if (g.hasVertex(a.first) && g.hasVertex(a.second)) ch.goneArcs.push_back(a);
}

int SceneChanges::ghostOf(const void* address) const {
    const auto at = std::lower_bound(
        m_GhostIndex.begin(), m_GhostIndex.end(), address,
        [](const std::pair<const void*, int>& e, const void* a) { return std::less<const void*>()(e.first, a); });
    return at != m_GhostIndex.end() && at->first == address ? at->second : -1;
}

// INT_MIN for an unknown band lets the caller take the maximum with its own top and keep that.
int SceneChanges::keptTop(const std::string& name) const {
    const ScenePicture::Band* b = m_Before.bandNamed(name);
    return b != nullptr ? b->top : INT_MIN;
}

bool SceneChanges::any() const {
    if (!m_Ghosts.empty() || !m_GoneLinks.empty() || m_GhostsLeftOut > 0) return true;
    for (const EntryChanges& e : m_Entries)
        if (!e.newNodes.empty() || !e.changedNodes.empty() || !e.newLinks.empty() || !e.newArcs.empty() ||
            !e.goneArcs.empty())
            return true;
    return false;
}

}  // namespace dsview
