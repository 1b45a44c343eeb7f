/*
 * Gathers data structures into one scene and has each part cut where it reaches nodes of earlier
 * parts. The first constructor reads a part per root, in order, then adds pieces for marked nodes
 * that no part holds. admit() compares address ranges to see whether the table m_Drawn is needed,
 * and indexAll() fills that table on demand. resolveMarks() works on the finished parts and
 * produces the legend and the problem messages.
 */
#include "dsview/scene/scene.h"

#include <algorithm>
#include <functional>

#include "dsview/graph/graphmarks.h"

namespace dsview {

namespace {

using Less = std::less<const void*>;

// Which of the addresses (sorted) stand among nodes: found[i] for
// addresses[i]. One pass over the nodes.
void findAmong(const std::vector<const void*>& nodes, const std::vector<const void*>& addresses,
               std::vector<char>& found) {
    if (addresses.empty()) return;
    for (const void* n : nodes) {
        // std::less orders pointers into unrelated objects, which the plain < does not promise.
        // The addresses must have been sorted with the same order.
        const auto at = std::lower_bound(addresses.begin(), addresses.end(), n, Less());
        if (at != addresses.end() && *at == n) found[static_cast<std::size_t>(at - addresses.begin())] = 1;
    }
}

void addOnce(std::vector<std::string>& lines, const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

}  // namespace

// The order of the roots matters: a node shared by two parts stays with the earlier one. With
// plainHead the marks add no pieces.
Scene::Scene(const std::vector<SceneRoot>& roots, const Marks* marks, bool report, bool plainHead) {
    m_Entries.reserve(roots.size());
    for (const SceneRoot& r : roots) {
        Entry e;
        e.name = r.name;
        e.head = plainHead ? Band::Head::Plain : Band::Head::Named;
        // A root without a record or a reader still gets its entry, so entry i belongs to root i.
        // The part may also be null because the reader returned none.
        if (r.record == nullptr || r.read == nullptr)
            e.nullRoot = true;
        else
            e.part = r.read(r.record, report);
        m_Entries.push_back(std::move(e));
        // admit() appends one range per call, so it must follow each push at once to keep m_Ranges
        // and m_Entries in step.
        admit(m_Entries.size() - 1);
    }
    if (plainHead || marks == nullptr) return;
    // A piece for each pointer that knows its node's type and points at a
    // node no part holds; a piece may hold the nodes of later pointers.
    std::vector<const void*> wanted;
    for (const Marks::NodePointer& p : marks->pointers)
        if (p.node != nullptr && p.read != nullptr) wanted.push_back(p.node);
    std::sort(wanted.begin(), wanted.end(), Less());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty()) return;
    std::vector<char> found(wanted.size(), 0);
    for (const Entry& e : m_Entries)
        if (e.part) findAmong(e.part->nodes(), wanted, found);
    for (const Marks::NodePointer& p : marks->pointers) {
        if (p.node == nullptr || p.read == nullptr) continue;
        const std::size_t w =
            static_cast<std::size_t>(std::lower_bound(wanted.begin(), wanted.end(), p.node, Less()) - wanted.begin());
        // If p and q point at the first and third node of a list no root reaches, the piece read
        // for p marks both as found, and q adds nothing.
        if (found[w]) continue;
        Entry e;
        e.name = p.name;
        e.head = Band::Head::None;
        e.part = p.read(p.node, report);
        // An empty piece is dropped before it is admitted. Its node stays unfound, so a later
        // pointer to it with another reader still gets a try.
        if (!e.part || e.part->size() == 0) continue;
        m_Entries.push_back(std::move(e));
        admit(m_Entries.size() - 1);
        // This comes after admit(), which may have cut the piece: only nodes it still holds count
        // as found.
        findAmong(m_Entries.back().part->nodes(), wanted, found);
    }
}

Scene::Scene(std::unique_ptr<ScenePart> part) {
    Entry e;
    e.head = Band::Head::Plain;
    e.part = std::move(part);
    m_Entries.push_back(std::move(e));
    admit(0);
}

// Finds the lowest and highest node address of entry k, cuts the part if an earlier one may share
// nodes with it, and records the range and the node count. Entries must be admitted once each, in
// order.
void Scene::admit(std::size_t k) {
    Range range{nullptr, nullptr};
    ScenePart* part = m_Entries[k].part.get();
    bool any = false;
    if (part != nullptr) {
        for (const void* n : part->nodes()) {
            if (!any || Less()(n, range.lo)) range.lo = n;
            if (!any || Less()(range.hi, n)) range.hi = n;
            any = true;
        }
    }
    // Nodes two parts share lie within both parts' ranges: only then is
    // the table of addresses needed.
    bool overlaps = false;
    // Ranges include both ends, so 100 to 200 and 150 to 300 overlap, while 100 to 200 and 300 to
    // 400 cannot share a node. A null lo stands for an entry without nodes and is skipped.
    if (any)
        for (std::size_t j = 0; j < k && !overlaps; ++j)
            overlaps = m_Ranges[j].lo != nullptr && !Less()(range.hi, m_Ranges[j].lo) &&
                       !Less()(m_Ranges[j].hi, range.lo);
    if (overlaps) {
        // The range of part k is not pushed yet, so the table gets the earlier parts only. With
        // its own nodes in the table, the part would be cut at its first node.
        indexAll();
        part->cutAt(m_Drawn);
        // What is left may lie in a narrower range, but the wider one is
        // safe.
    }
    // An entry that is empty, or became so by the cut, gets a null range, which keeps the indices
    // aligned and never overlaps a later part.
    m_Ranges.push_back(any && part->size() > 0 ? range : Range{nullptr, nullptr});
    if (part != nullptr) m_NodeCount += part->size();
}

// Adds only the entries admitted since the last call, so repeated calls cost little. If an address
// occurs twice, add() keeps the place of the earlier entry.
void Scene::indexAll() const {
    const std::size_t upTo = m_Ranges.size();
    if (m_IndexedUpTo == 0) m_Drawn.reserve(m_NodeCount);
    for (std::size_t k = m_IndexedUpTo; k < upTo; ++k) {
        const ScenePart* part = m_Entries[k].part.get();
        if (part == nullptr) continue;
        const std::vector<const void*>& nodes = part->nodes();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            m_Drawn.add(nodes[i], AddressTable::Place{static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(i)});
    }
    m_IndexedUpTo = upTo;
}

// The result points into the table, so a later growth of the table invalidates it.
const AddressTable::Place* Scene::drawnAt(const void* address) const {
    indexAll();
    return m_Drawn.find(address);
}

// Replaces the legend, but hands problems on to be added to. With no marks both stay as they were.
void Scene::resolveMarks(const Marks* marks, std::vector<std::string>& legend,
                         std::vector<std::string>& problems) const {
    if (marks == nullptr || marks->empty()) return;
    std::vector<const GraphModel*> graphs;
    for (const Entry& e : m_Entries)
        if (e.part && e.part->graph() != nullptr) graphs.push_back(e.part->graph());
    // A graph alone says what its own view says.
    if (m_Entries.size() == 1 && graphs.size() == 1) {
        const VertexMarks vm = resolveGraphMarks(*graphs[0], *marks, problems);
        legend = vm.legend();
        return;
    }
    // The node marks that no part holds, as a view of no nodes would list them.
    std::vector<const void*> wanted;
    for (const Marks::NodePointer& p : marks->pointers)
        if (p.node != nullptr) wanted.push_back(p.node);
    for (const Marks::NodeHighlight& h : marks->highlights)
        if (h.node != nullptr) wanted.push_back(h.node);
    std::sort(wanted.begin(), wanted.end(), Less());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<char> found(wanted.size(), 0);
    for (const Entry& e : m_Entries)
        if (e.part) findAmong(e.part->nodes(), wanted, found);
    // Looks up only addresses collected in wanted, so the search always lands on an exact match. A
    // mark with a null node counts as not found and therefore goes on to NodeMarks.
    auto isFound = [&](const void* node) {
        if (node == nullptr) return false;
        const auto at = std::lower_bound(wanted.begin(), wanted.end(), node, Less());
        return found[static_cast<std::size_t>(at - wanted.begin())] != 0;
    };
    Marks left;
    for (const Marks::NodePointer& p : marks->pointers)
        if (!isFound(p.node)) left.pointers.push_back(p);
    for (const Marks::NodeHighlight& h : marks->highlights)
        if (!isFound(h.node)) left.highlights.push_back(h);
    // Without a graph no part can take the vertex marks, so they are resolved together with the
    // leftover node marks.
    if (graphs.empty()) {
        left.vertexPointers = marks->vertexPointers;
        left.vertexHighlights = marks->vertexHighlights;
        left.arcHighlights = marks->arcHighlights;
    }
    const NodeMarks nm(left, {}, problems);
    legend = nm.legend();
    // The vertex marks go to every graph of the scene.
    if (graphs.empty() || !marks->hasVertexMarks()) return;
    // The node marks are left out here because they were settled above; otherwise each graph would
    // judge them again.
    Marks vertexOnly;
    vertexOnly.vertexPointers = marks->vertexPointers;
    vertexOnly.vertexHighlights = marks->vertexHighlights;
    vertexOnly.arcHighlights = marks->arcHighlights;
    for (const GraphModel* g : graphs) {
        // Each graph fills a list of its own, which is then merged line by line: a message that
        // two graphs both give appears once.
        std::vector<std::string> said;
        const VertexMarks vm = resolveGraphMarks(*g, vertexOnly, said);
        for (const std::string& line : vm.legend())
            addOnce(legend, line);
        for (const std::string& line : said)
            addOnce(problems, line);
    }
}

}  // namespace dsview
