// The parts of every reader that do not depend on the record type.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

#include "dsview/graph/graphreader.h"
#include "dsview/graph/recordaccess.h"
#include "graph/read/chainwalker.h"

namespace dsview {
namespace graphread {

void say(GraphModel& m, const std::string& text) {
    m.problems.push_back("dsview: " + text);
}

std::string listed(const std::vector<std::string>& items, std::size_t cap) {
    std::string out;
    // One item over the cap is still written out, so the text never ends in "1 more". With a cap
    // of 6, seven items are all listed, while eight give six and "and 2 more".
    const std::size_t shown = items.size() > cap + 1 ? cap : items.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // The test is against the full size, so a shortened list has commas throughout and gets
        // its "and" from the count below.
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    if (shown < items.size()) out += " and " + std::to_string(items.size() - shown) + " more";
    return out;
}

std::string counted(const std::vector<std::string>& items, const char* one, const char* many) {
    return items.size() == 1 ? std::string(one) : std::to_string(items.size()) + " " + many;
}

const char* vertexWord(int count) {
    return count == 1 ? "vertex" : "vertices";
}

namespace {

// The label, where it says more than the index.
const std::string* telling(const GraphModel& m, int v) {
    // Null tells the caller to use the index alone. The range test must come first, since arcs may
    // name vertices that do not exist, and "?" is the label missingVertexArray puts in.
    if (!m.hasVertex(v)) return nullptr;
    const std::string& label = m.labels[static_cast<std::size_t>(v)];
    return label.empty() || label == "?" || label == std::to_string(v) ? nullptr : &label;
}

}  // namespace

std::string vertexName(const GraphModel& m, int v) {
    const std::string* label = telling(m, v);
    return label != nullptr ? *label + " (" + std::to_string(v) + ")" : std::to_string(v);
}

std::string edgeName(const GraphModel& m, int a, int b, const char* sep) {
    const std::string indices = std::to_string(a) + sep + std::to_string(b);
    const std::string* la = telling(m, a);
    const std::string* lb = telling(m, b);
    // One telling label is enough for the long form, with the index standing in for the other end:
    // label D on vertex 3 and none on vertex 1 give "D-1 (3-1)".
    if (la == nullptr && lb == nullptr) return indices;
    return (la ? *la : std::to_string(a)) + sep + (lb ? *lb : std::to_string(b)) + " (" + indices + ")";
}

// Sorts the indices of the arcs, not the arcs themselves, so that equal ones become neighbours
// while m.arcs keeps its order. Each run of equal keys is then reduced to one arc that carries the
// count.
void mergeRepeatedArcs(GraphModel& m) {
    // The first of each (ends, weight) stays; an undirected edge's ends in
    // either order. A wrong arc is drawn as it is, and one to no vertex is
    // said by itself.
    const bool undirected = !m.directed();
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < m.arcs.size(); ++k)
        if (!m.arcs[k].wrong && m.hasVertex(m.arcs[k].from) && m.hasVertex(m.arcs[k].to)) order.push_back(k);
    // For an undirected graph the smaller end goes first, so (3, 1) and (1, 3) share the key (1,
    // 3). The weight is held by reference into m.arcs, which must therefore not be resized or
    // reordered while keys are compared.
    auto key = [&](std::size_t k) {
        const GraphModel::Arc& a = m.arcs[k];
        const int lo = undirected ? std::min(a.from, a.to) : a.from, hi = undirected ? std::max(a.from, a.to) : a.to;
        return std::make_tuple(lo, hi, std::cref(a.weight));
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return key(x) < key(y); });
    std::vector<bool> drop(m.arcs.size(), false);
    std::vector<std::string> repeated;
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i + 1;
        while (j < order.size() && key(order[j]) == key(order[i]))
            ++j;
        if (j - i > 1) {
            // The lowest index in the run is the arc that was stored first; it stays in its place
            // and the others are dropped.
            GraphModel::Arc& kept = m.arcs[*std::min_element(order.begin() + static_cast<long>(i),
                                                             order.begin() + static_cast<long>(j))];
            kept.count = static_cast<int>(j - i);
            // What the circle writes by the arc.
            const std::string times = "x" + std::to_string(kept.count);
            // This changes the text the key refers to, so it has to wait until the end of the run
            // is known. Three arcs of weight 5 become "5 x3" in a network and "x3" in a graph
            // without weights.
            kept.weight = m.network() ? kept.weight + " " + times : times;
            for (std::size_t k = i; k < j; ++k)
                if (&m.arcs[order[k]] != &kept) drop[order[k]] = true;
            repeated.push_back(edgeName(m, kept.from, kept.to, undirected ? "-" : "->") + " x" +
                               std::to_string(j - i));
        }
        i = j;
    }
    if (repeated.empty()) return;
    std::vector<GraphModel::Arc> arcs;
    // Survivors are moved in their old order. The names in repeated were made before this, as the
    // old arcs are no longer usable afterwards.
    for (std::size_t k = 0; k < m.arcs.size(); ++k)
        if (!drop[k]) arcs.push_back(std::move(m.arcs[k]));
    m.arcs = std::move(arcs);
    say(m, counted(repeated, undirected ? "an edge is" : "an arc is", undirected ? "edges are" : "arcs are") +
               " stored more than once (typed twice?): " + listed(repeated) + "; drawn once, with the count");
}

void ChainWalker::sayLoop(int vertex, int nodes, int loopsTo) {
    // A long vertex label is cut off by snprintf at the size of the buffer instead of running over
    // it.
    char line[256];
    std::snprintf(line, sizeof line,
                  "the %s of vertex %s (%s) loops: node %d of the chain links back to node %d; its walk stops "
                  "after node %d",
                  m_Chain, vertexName(m_Model, vertex).c_str(), m_Links, nodes, loopsTo, nodes);
    say(m_Model, line);
}

// Sets up what all forms share before any arc is read. The vertex count, arc count and kind are
// kept as given in vexnum, arcnum and storedKind, while labels and kind get values the rest can
// work with.
GraphModel begin(GraphForm form, int kind, int vexnum, int arcnum) {
    GraphModel m;
    m.form = form;
    m.hasStorage = true;
    m.storedKind = kind;
    m.vexnum = vexnum;
    m.arcnum = arcnum;
    // A negative count gives no labels, which avoids a huge size after the cast.
    const int n = vexnum > 0 ? vexnum : 0;
    m.labels.assign(static_cast<std::size_t>(n), std::string());
    // Only a count of exactly 0 turns reading off; a negative arcnum still lets the arcs be read.
    m.arcsRead = n > 0 && arcnum != 0;
    if (kind >= DG && kind <= UDN) {
        m.kind = kind;
    } else {
        m.kind = DN;
        say(m, "the graph's kind is " + std::to_string(kind) +
                   ", not DG (0), DN (1), UDG (2) or UDN (3); it is drawn as a directed network (DN)");
    }
    return m;
}

void sayMissingEnds(GraphModel& m) {
    const int n = m.vertexCount();
    // Holds the pairs already reported, so parallel arcs to the same missing vertex give one line.
    // Direction counts: (0, 9) and (9, 0) are two pairs.
    std::vector<std::pair<int, int>> said;
    for (const GraphModel::Arc& a : m.arcs) {
        if (m.hasVertex(a.from) && m.hasVertex(a.to)) continue;
        const std::pair<int, int> arc{a.from, a.to};
        if (std::find(said.begin(), said.end(), arc) != said.end()) continue;
        said.push_back(arc);
        // When both ends are missing, the line names from: in a graph of 4 vertices, arc (7, 9) is
        // reported for vertex 7.
        const int bad = m.hasVertex(a.from) ? a.to : a.from;
        char line[160];
        std::snprintf(line, sizeof line, "arc (%d, %d) skipped: vertex %d does not exist (the graph has %d %s)",
                      a.from, a.to, bad, n, vertexWord(n));
        say(m, line);
    }
}

// Every label becomes "?", which vertexName and edgeName treat as no label, so later lines fall
// back on the indices. A matrix may still have its arcs read, because its cells are not reached
// through the vertex array.
void missingVertexArray(GraphModel& m, const char* name) {
    m.vertexArrayNull = true;
    for (std::string& label : m.labels)
        label = "?";
    const int n = m.vertexCount();
    std::string text = "the graph has " + std::to_string(n) + " " + vertexWord(n) + " but " + name + " is null; ";
    if (m.form == GraphForm::Matrix) {
        text += "its vertices are drawn as \"?\"";
    } else {
        // The chains start in the vertex heads: there is nothing more to read.
        m.arcsRead = false;
        text += "its vertices are drawn as \"?\", without arcs";
    }
    say(m, text);
}

void limitVertices(GraphModel& m, int capacity, const char* name, const char* what) {
    const int n = m.vertexCount();
    // A negative capacity means that no limit is known.
    if (capacity < 0 || n <= capacity) return;
    // Dropping the labels takes the surplus vertices out of the model, while m.vexnum keeps the
    // recorded number for the message. With vexnum 7 and capacity 5, five labels stay and vertices
    // 5 to 6 are reported as not read.
    m.labels.resize(static_cast<std::size_t>(capacity));
    // Without a single vertex left there is no row or chain to start from.
    if (capacity == 0) m.arcsRead = false;
    const std::string missing = n - capacity == 1 ? "vertex " + std::to_string(capacity) + " is"
                                                  : "vertices " + std::to_string(capacity) + " to " +
                                                        std::to_string(n - 1) + " are";
    say(m, "vexnum is " + std::to_string(m.vexnum) + ", but " + name + " holds " + std::to_string(capacity) + " " +
               what + "; " + missing + " not read");
}

}  // namespace graphread

// Each overload pairs a record type with the access type through which the shared reader template
// sees its fields. ownRecord is set afterwards, since begin does not set it.
GraphModel readGraph(const MGraph& g) {
    GraphModel m = readMatrix<MGraphAccess>(g);
    m.ownRecord = true;
    return m;
}
GraphModel readGraph(const ALGraph& g) {
    GraphModel m = readAdjacencyList<ALGraphAccess>(g);
    m.ownRecord = true;
    return m;
}
GraphModel readGraph(const OLGraph& g) {
    GraphModel m = readOrthogonalList<OLGraphAccess>(g);
    m.ownRecord = true;
    return m;
}
GraphModel readGraph(const AMLGraph& g) {
    GraphModel m = readMultilist<AMLGraphAccess>(g);
    m.ownRecord = true;
    return m;
}

}  // namespace dsview
