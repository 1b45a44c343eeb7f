// The parts of every reader that do not depend on the record type.
#include <algorithm>
#include <cstdio>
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
    const std::size_t shown = items.size() > cap + 1 ? cap : items.size();
    for (std::size_t i = 0; i < shown; ++i) {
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

void ChainWalker::sayLoop(int vertex, int nodes, int loopsTo) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "the %s of vertex %d (%s) loops: node %d of the chain links back to node %d; its walk stops "
                  "after node %d",
                  m_Chain, vertex, m_Links, nodes, loopsTo, nodes);
    say(m_Model, line);
}

GraphModel begin(GraphForm form, int kind, int vexnum, int arcnum) {
    GraphModel m;
    m.form = form;
    m.hasStorage = true;
    m.storedKind = kind;
    m.vexnum = vexnum;
    m.arcnum = arcnum;
    const int n = vexnum > 0 ? vexnum : 0;
    m.labels.assign(static_cast<std::size_t>(n), std::string());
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
    std::vector<std::pair<int, int>> said;
    for (const GraphModel::Arc& a : m.arcs) {
        if (m.hasVertex(a.from) && m.hasVertex(a.to)) continue;
        const std::pair<int, int> arc{a.from, a.to};
        if (std::find(said.begin(), said.end(), arc) != said.end()) continue;
        said.push_back(arc);
        const int bad = m.hasVertex(a.from) ? a.to : a.from;
        char line[160];
        std::snprintf(line, sizeof line, "arc (%d, %d) skipped: vertex %d does not exist (the graph has %d %s)",
                      a.from, a.to, bad, n, vertexWord(n));
        say(m, line);
    }
}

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
    if (capacity < 0 || n <= capacity) return;
    m.labels.resize(static_cast<std::size_t>(capacity));
    if (capacity == 0) m.arcsRead = false;
    const std::string missing = n - capacity == 1 ? "vertex " + std::to_string(capacity) + " is"
                                                  : "vertices " + std::to_string(capacity) + " to " +
                                                        std::to_string(n - 1) + " are";
    say(m, "vexnum is " + std::to_string(m.vexnum) + ", but " + name + " holds " + std::to_string(capacity) + " " +
               what + "; " + missing + " not read");
}

}  // namespace graphread

GraphModel readGraph(const MGraph& g) {
    return readMatrix<MGraphAccess>(g);
}
GraphModel readGraph(const ALGraph& g) {
    return readAdjacencyList<ALGraphAccess>(g);
}
GraphModel readGraph(const OLGraph& g) {
    return readOrthogonalList<OLGraphAccess>(g);
}
GraphModel readGraph(const AMLGraph& g) {
    return readMultilist<AMLGraphAccess>(g);
}

}  // namespace dsview
