#include "dsview/view/marks.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "dsview/printable.h"
#include "dsview/show.h"

namespace dsview {

namespace {

Marks g_pending;

std::string nameOf(const char* name) {
    return name ? std::string(name) : std::string("?");
}

template <typename List, typename Same>
void replaceOrAdd(List& list, typename List::value_type item, Same same) {
    for (auto& old : list)
        if (same(old)) {
            old = std::move(item);
            return;
        }
    list.push_back(std::move(item));
}

std::string quoted(const std::string& name) {
    return "\"" + printable(name) + "\"";
}

}  // namespace

void sayVertexMarksLeftOut(const Marks& marks, std::vector<std::string>& problems) {
    if (!marks.hasVertexMarks()) return;
    std::string line = "dsview: ";
    if (!marks.vertexPointers.empty())
        line += "pointVertex(" + quoted(marks.vertexPointers.front().name) + ", " +
                std::to_string(marks.vertexPointers.front().vertex) + ")";
    else if (!marks.vertexHighlights.empty())
        line += "highlightVertex(" + std::to_string(marks.vertexHighlights.front().vertex) + ")";
    else
        line += "highlightArc(" + std::to_string(marks.arcHighlights.front().from) + ", " +
                std::to_string(marks.arcHighlights.front().to) + ")";
    const std::size_t count =
        marks.vertexPointers.size() + marks.vertexHighlights.size() + marks.arcHighlights.size();
    if (count > 1) line += " and " + std::to_string(count - 1) + " more vertex marks";
    line += ": this display call shows no graph; they are left out";
    problems.push_back(line);
}

void sayIndexMarksLeftOut(const Marks& marks, std::vector<std::string>& problems) {
    if (!marks.hasIndexMarks()) return;
    std::string line = "dsview: ";
    if (!marks.indexPointers.empty())
        line += "pointIndex(" + quoted(marks.indexPointers.front().name) + ", " +
                std::to_string(marks.indexPointers.front().index) + ")";
    else
        line += "highlightIndex(" + std::to_string(marks.indexHighlights.front().index) + ")";
    const std::size_t count = marks.indexPointers.size() + marks.indexHighlights.size();
    if (count > 1) line += " and " + std::to_string(count - 1) + " more index marks";
    line += ": this display call shows no array; they are left out";
    problems.push_back(line);
}

namespace {

std::string vertexRange(int vertexCount) {
    if (vertexCount <= 0) return "it has no vertices";
    if (vertexCount == 1) return "its one vertex is 0";
    return "its vertices are 0 to " + std::to_string(vertexCount - 1);
}

}  // namespace

void Marks::setPointer(const char* name, const void* node, PartReader read) {
    std::string n = nameOf(name);
    replaceOrAdd(pointers, NodePointer{n, node, read}, [&](const NodePointer& p) { return p.name == n; });
}

void Marks::setHighlight(const void* node, int colour) {
    replaceOrAdd(highlights, NodeHighlight{node, colour},
                 [&](const NodeHighlight& h) { return h.node == node; });
}

void Marks::setVertexPointer(const char* name, int vertex) {
    std::string n = nameOf(name);
    replaceOrAdd(vertexPointers, VertexPointer{n, vertex},
                 [&](const VertexPointer& p) { return p.name == n; });
}

void Marks::setVertexHighlight(int vertex, int colour) {
    replaceOrAdd(vertexHighlights, VertexHighlight{vertex, colour},
                 [&](const VertexHighlight& h) { return h.vertex == vertex; });
}

void Marks::setArcHighlight(int from, int to, int colour) {
    // Set once in each order; which order an undirected graph takes is up
    // to the view that resolves it.
    replaceOrAdd(arcHighlights, ArcHighlight{from, to, colour},
                 [&](const ArcHighlight& a) { return a.from == from && a.to == to; });
}

void Marks::setIndexPointer(const char* name, long long index) {
    std::string n = nameOf(name);
    replaceOrAdd(indexPointers, IndexPointer{n, index}, [&](const IndexPointer& p) { return p.name == n; });
}

void Marks::setIndexHighlight(long long index, int colour) {
    replaceOrAdd(indexHighlights, IndexHighlight{index, colour},
                 [&](const IndexHighlight& h) { return h.index == index; });
}

Marks& pendingMarks() {
    return g_pending;
}

std::string oneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

Marks takePendingMarks() {
    Marks taken = std::move(g_pending);
    g_pending = Marks{};
    return taken;
}

// ---- NodeMarks ---------------------------------------------------------------

NodeMarks::NodeMarks(const Marks& marks, const std::vector<const void*>& nodes,
                     std::vector<std::string>& problems) {
    sayVertexMarksLeftOut(marks, problems);
    sayIndexMarksLeftOut(marks, problems);
    if (!marks.hasNodeMarks()) return;
    // The marked addresses, each with the index it is found at.
    std::unordered_map<const void*, long long> at;
    for (const auto& p : marks.pointers)
        if (p.node) at.emplace(p.node, -1);
    for (const auto& h : marks.highlights)
        if (h.node) at.emplace(h.node, -1);
    std::size_t left = at.size();
    for (std::size_t i = 0; i < nodes.size() && left > 0; ++i) {
        const auto it = at.find(nodes[i]);
        if (it != at.end() && it->second < 0) {
            it->second = static_cast<long long>(i);
            --left;
        }
    }
    auto entryOf = [&](std::size_t node) -> Entry& {
        for (Entry& e : m_Entries)
            if (e.node == node) return e;
        m_Entries.push_back(Entry{node, {}, -1});
        return m_Entries.back();
    };
    for (const auto& p : marks.pointers) {
        if (!p.node) {
            m_Legend.push_back(p.name + " = NULL");
            continue;
        }
        const long long i = at[p.node];
        if (i < 0) {
            m_Legend.push_back(p.name + " -> (not in this structure)");
            continue;
        }
        entryOf(static_cast<std::size_t>(i)).names.push_back(p.name);
    }
    for (const auto& h : marks.highlights) {
        if (!h.node) {
            problems.push_back("dsview: highlight(NULL): a null pointer is no node; nothing is highlighted");
            continue;
        }
        const long long i = at[h.node];
        if (i < 0) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "dsview: highlight(%p): that node is not in this structure; nothing is highlighted",
                          h.node);
            problems.push_back(line);
            continue;
        }
        entryOf(static_cast<std::size_t>(i)).colour = h.colour;
    }
    std::sort(m_Entries.begin(), m_Entries.end(),
              [](const Entry& a, const Entry& b) { return a.node < b.node; });
    for (const Entry& e : m_Entries)
        m_MostNames = std::max(m_MostNames, static_cast<int>(e.names.size()));
}

const NodeMarks::Entry* NodeMarks::find(std::size_t node) const {
    const auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), node,
                                     [](const Entry& e, std::size_t n) { return e.node < n; });
    return it != m_Entries.end() && it->node == node ? &*it : nullptr;
}

// ---- VertexMarks -------------------------------------------------------------

VertexMarks::VertexMarks(const Marks& marks, int vertexCount, bool directed,
                         const std::function<bool(int, int)>& hasArc, std::vector<std::string>& problems)
    : m_Directed(directed) {
    const auto inRange = [&](int v) { return v >= 0 && v < vertexCount; };
    sayIndexMarksLeftOut(marks, problems);
    // Node marks name nothing in a graph.
    for (const auto& p : marks.pointers)
        m_Legend.push_back(p.node ? p.name + " -> (not in this structure)" : p.name + " = NULL");
    if (!marks.highlights.empty())
        problems.push_back(
            "dsview: highlight(...) marks list and tree nodes; this display call shows a graph "
            "(highlightVertex and highlightArc mark its vertices and arcs)");

    for (const auto& p : marks.vertexPointers) {
        if (!inRange(p.vertex)) {
            m_Legend.push_back(p.name + " = " + std::to_string(p.vertex) + " (no such vertex)");
            problems.push_back("dsview: pointVertex(" + quoted(p.name) + ", " + std::to_string(p.vertex) +
                               "): the graph has no vertex " + std::to_string(p.vertex) + " (" +
                               vertexRange(vertexCount) + ")");
            continue;
        }
        auto it = std::find_if(m_Names.begin(), m_Names.end(),
                               [&](const Named& n) { return n.vertex == p.vertex; });
        if (it == m_Names.end()) {
            m_Names.push_back(Named{p.vertex, {}});
            it = m_Names.end() - 1;
        }
        it->names.push_back(p.name);
    }
    for (const auto& h : marks.vertexHighlights) {
        if (!inRange(h.vertex)) {
            problems.push_back("dsview: highlightVertex(" + std::to_string(h.vertex) +
                               "): the graph has no vertex " + std::to_string(h.vertex) + " (" +
                               vertexRange(vertexCount) + ")");
            continue;
        }
        m_VertexColours.push_back(Coloured{h.vertex, 0, h.colour});
    }
    for (const auto& a : marks.arcHighlights) {
        const std::string call =
            "dsview: highlightArc(" + std::to_string(a.from) + ", " + std::to_string(a.to) + "): ";
        if (!inRange(a.from) || !inRange(a.to)) {
            const int bad = inRange(a.from) ? a.to : a.from;
            problems.push_back(call + "the graph has no vertex " + std::to_string(bad) + " (" +
                               vertexRange(vertexCount) + ")");
            continue;
        }
        const bool found = hasArc(a.from, a.to) || (!directed && hasArc(a.to, a.from));
        if (!found) {
            problems.push_back(call + (directed ? "the graph has no arc " + std::to_string(a.from) + " -> " +
                                                      std::to_string(a.to)
                                                : "the graph has no edge " + std::to_string(a.from) + " - " +
                                                      std::to_string(a.to)));
            continue;
        }
        Coloured c{a.from, a.to, a.colour};
        if (!directed && c.from > c.to) std::swap(c.from, c.to);
        // The last one set for an arc wins (an undirected edge set in both orders).
        auto it = std::find_if(m_Arcs.begin(), m_Arcs.end(),
                               [&](const Coloured& o) { return o.from == c.from && o.to == c.to; });
        if (it != m_Arcs.end())
            it->colour = c.colour;
        else
            m_Arcs.push_back(c);
    }
    const auto byVertex = [](const auto& a, const auto& b) { return a.vertex < b.vertex; };
    std::sort(m_Names.begin(), m_Names.end(), byVertex);
    std::sort(m_VertexColours.begin(), m_VertexColours.end(),
              [](const Coloured& a, const Coloured& b) { return a.from < b.from; });
    std::sort(m_Arcs.begin(), m_Arcs.end(), [](const Coloured& a, const Coloured& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });
    for (const Named& n : m_Names)
        m_MostNames = std::max(m_MostNames, static_cast<int>(n.names.size()));
}

const std::vector<std::string>* VertexMarks::names(int v) const {
    const auto it = std::lower_bound(m_Names.begin(), m_Names.end(), v,
                                     [](const Named& n, int x) { return n.vertex < x; });
    return it != m_Names.end() && it->vertex == v ? &it->names : nullptr;
}

int VertexMarks::vertexColour(int v) const {
    const auto it = std::lower_bound(m_VertexColours.begin(), m_VertexColours.end(), v,
                                     [](const Coloured& c, int x) { return c.from < x; });
    return it != m_VertexColours.end() && it->from == v ? it->colour : -1;
}

int VertexMarks::arcColour(int from, int to) const {
    if (!m_Directed && from > to) std::swap(from, to);
    const auto it = std::lower_bound(m_Arcs.begin(), m_Arcs.end(), std::make_pair(from, to),
                                     [](const Coloured& c, const std::pair<int, int>& k) {
                                         return c.from != k.first ? c.from < k.first : c.to < k.second;
                                     });
    return it != m_Arcs.end() && it->from == from && it->to == to ? it->colour : -1;
}

void caption(std::string text) {
    pendingMarks().caption = std::move(text);
}
void point(const char* name, const void* node) {
    pendingMarks().setPointer(name, node);
}
void pointRead(const char* name, const void* node, PartReader read) {
    pendingMarks().setPointer(name, node, read);
}
void highlight(const void* node, int colour) {
    pendingMarks().setHighlight(node, colour);
}
void pointVertex(const char* name, int v) {
    pendingMarks().setVertexPointer(name, v);
}
void highlightVertex(int v, int colour) {
    pendingMarks().setVertexHighlight(v, colour);
}
void highlightArc(int from, int to, int colour) {
    pendingMarks().setArcHighlight(from, to, colour);
}
void pointIndex(const char* name, long long i) {
    pendingMarks().setIndexPointer(name, i);
}
void highlightIndex(long long i, int colour) {
    pendingMarks().setIndexHighlight(i, colour);
}
void clearMarks() {
    pendingMarks() = Marks{};
}

}  // namespace dsview
