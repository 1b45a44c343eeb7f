// The graph views over random records of one storage form: up to 48
// vertices and 160 arc records whose indices may lie outside the vertex
// range (negative, the vertex count, far beyond) and whose links may run
// anywhere, so chains end, loop back on themselves or share nodes. The
// adapter's walk must end and report, in order, the arcs that a walk which
// stops at the first node met twice in a chain would report. The record's
// model must hold only links to boxes it has; the circle draws one box per
// vertex and a line for every arc with both ends in range, the storage view
// a box for every vertex and every record reached; and the whole display
// call, with the key s among its keys, must end.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "dsview/dsview.h"
#include <memory>
#include <string>

#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/storageview.h"
#include "fuzz_support.h"

namespace dsview {
namespace fuzz {

constexpr int kMaxVertices = 48;
constexpr int kMaxRecords = 160;

struct Arc {
    int first;
    int second;
    int weight;
};

// A vertex index as a learner's broken program might leave it.
inline int indexFrom(Reader& in, int n) {
    const unsigned b = in.byte();
    switch (b) {
        case 250:
            return INT_MIN;
        case 251:
            return INT_MAX;
        case 252:
            return n + 1000;
        case 253:
            return -1000;
        default:
            return static_cast<int>(b % static_cast<unsigned>(n + 2)) - 1;  // -1 .. n
    }
}

inline GraphKind kindFrom(Reader& in) {
    const unsigned b = in.byte();
    if (b < 240) return static_cast<GraphKind>(b % 4);
    return static_cast<GraphKind>(static_cast<int>(b) - 244);  // -4 .. 11
}

// The record's counts: usually the real ones, sometimes what a broken
// program might store (never more vertices than there are heads).
struct Counts {
    int heads;   // vertex heads (and matrix rows) that exist
    int vexnum;  // what the record says
    int arcnum;
};

inline Counts countsFrom(Reader& in) {
    Counts c;
    c.heads = in.intIn(0, kMaxVertices);
    const unsigned v = in.byte();
    c.vexnum = v < 200   ? c.heads
               : v < 230 ? static_cast<int>(v % static_cast<unsigned>(c.heads + 1))
                         : -static_cast<int>(v);
    const unsigned a = in.byte();
    c.arcnum = a < 200 ? static_cast<int>(a) + 1 : a < 230 ? 0 : a < 245 ? -static_cast<int>(a) : INT_MIN;
    return c;
}

template <typename T>
T* linkFrom(Reader& in, std::vector<T>& pool) {
    const unsigned b = in.byte();
    if (b == 0 || pool.empty()) return nullptr;
    return &pool[(b - 1) % pool.size()];
}

inline bool drawnKind(GraphKind k) {
    return k == DG || k == DN || k == UDG || k == UDN;
}

// Walks the adapter and compares with the expected arcs as it goes, so a
// walk that would never end stops at the first arc too many.
inline void expectWalk(CGraphInfo& info, const std::vector<Arc>& expected) {
    std::size_t k = 0;
    if (info.settoFirstArc() == 1) {
        do {
            FUZZ_CHECK(k < expected.size());
            const INDEXPAIR arc = info.getCurrentArc();
            FUZZ_CHECK(arc.first == expected[k].first && arc.second == expected[k].second);
            FUZZ_CHECK(info.getCurArcWeight() == expected[k].weight);
            ++k;
        } while (info.settoNextArc() == 1);
    }
    FUZZ_CHECK(k == expected.size());
    // Must end too, whatever it finds.
    info.settoLastArc();
    // The vertex walk gives each vertex once.
    int vertices = 0;
    if (info.settoFirstVertex() == 1) {
        do {
            info.getCurrentVertex();
            ++vertices;
            FUZZ_CHECK(vertices <= kMaxVertices);
        } while (info.settoNextVertex() == 1);
    }
    FUZZ_CHECK(vertices == (info.getVertexNum() > 0 ? info.getVertexNum() : 0));
}

inline void expectLink(const GraphModel& m, const GraphModel::Link& link) {
    FUZZ_CHECK(link.box >= -1 && link.box < static_cast<int>(m.boxes.size()));
    FUZZ_CHECK(link.loopMark >= 0 && link.loopMark <= static_cast<int>(m.boxes.size()));
}

// The model, and the circle and the storage view drawn from it.
inline void expectModel(const GraphModel& m, int vexnum) {
    const int n = vexnum > 0 ? vexnum : 0;
    FUZZ_CHECK(m.vertexCount() == n);
    FUZZ_CHECK(m.kind == DG || m.kind == DN || m.kind == UDG || m.kind == UDN);
    if (!m.arcsRead) FUZZ_CHECK(m.arcs.empty() && m.boxes.empty());
    for (const GraphModel::Head& h : m.heads) {
        expectLink(m, h.first);
        expectLink(m, h.out);
    }
    for (const GraphModel::Box& b : m.boxes) {
        expectLink(m, b.link[0]);
        expectLink(m, b.link[1]);
    }
    for (const GraphModel::Arc& a : m.arcs)
        FUZZ_CHECK(a.box >= -1 && a.box < static_cast<int>(m.boxes.size()));
    for (const std::string& line : m.problems)
        FUZZ_CHECK(line.rfind("dsview: ", 0) == 0 && line.find('\n') == std::string::npos);

    const CGraph circle(m);
    for (int v = 0; v < n; ++v)
        FUZZ_CHECK(circle.VertexBox(v) != nullptr);
    for (std::size_t k = 0; k < m.arcs.size(); ++k) {
        const bool inRange = m.hasVertex(m.arcs[k].from) && m.hasVertex(m.arcs[k].to);
        FUZZ_CHECK((circle.ArcLine(static_cast<int>(k)) != nullptr) == inRange);
    }
    const std::unique_ptr<WinView> storage = makeStorageView(m);
    const auto* view = dynamic_cast<const StorageView*>(storage.get());
    FUZZ_CHECK(view != nullptr);
    if (m.vertexArrayNull) return;
    for (int v = 0; v < n; ++v)
        FUZZ_CHECK(view->VertexBox(v) != nullptr);
    for (std::size_t b = 0; b < m.boxes.size(); ++b)
        FUZZ_CHECK(view->StorageBox(static_cast<int>(b)) != nullptr);
}

// The adapter's walk and a fresh view on it, the record's model and its
// views, then a display call with keys from the input.
template <typename Adapter, typename Graph>
void expectView(Reader& in, Graph& g, const std::vector<Arc>& expected) {
    if (in.byte() & 1) settingsFrom(in);
    platform::configureHeadless({}, "");
    Graph copy = g;
    Adapter info(copy);
    expectWalk(info, expected);
    { const CGraph view(&info); }
    expectModel(readGraph(g), g.vexnum);
    headlessKeysFrom(in, 32);
    marksFrom(in, {}, g.vexnum > 0 && g.vexnum < 1000 ? g.vexnum : 8);
    showGraph(g);
}

// The nodes of one chain, first to the last before a node met a second time.
template <typename Node, typename Next>
std::vector<const Node*> chainOf(const Node* first, Next next) {
    std::vector<const Node*> out;
    std::set<const Node*> seen;
    for (const Node* p = first; p != nullptr && seen.insert(p).second; p = next(p))
        out.push_back(p);
    return out;
}

}  // namespace fuzz
}  // namespace dsview
