// The graphs the graph benchmarks measure, in each storage form: n vertices
// and arcs from every vertex i to i + 1 and to i + 7 (mod n), a directed
// network. Each form keeps its records in vectors and links them as the
// textbook algorithms do, new nodes at the head of their chains.
#pragma once

#include <cstddef>
#include <vector>

#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_amlgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "dsview/structures.h"

namespace benchgraph {

using namespace dsview;

// One arc of the shared input list, from tail to head; all four forms below are built from the
// same list.
struct ArcSpec {
    int tail;
    int head;
    int weight;
};

// Gives 2n arcs, those of vertex i at positions 2i and 2i + 1. Weights start at 1, so a 0 in the
// matrix form can only be a cell without an arc. For n = 10, vertex 5 gives 5 to 6 with weight 6
// and 5 to 2 with weight 67. An n above 7 keeps the arcs distinct and free of loops: n = 7 turns
// the second one back to i, and n = 6 makes both lead to i + 1.
inline std::vector<ArcSpec> arcsOf(int n) {
    std::vector<ArcSpec> arcs;
    for (int i = 0; i < n; ++i) {
        arcs.push_back({i, (i + 1) % n, 1 + i % 97});
        arcs.push_back({i, (i + 7) % n, 1 + (i * 31) % 89});
    }
    return arcs;
}

// The record g only points into the vectors, here and in the other forms, so they must keep their
// size and outlive any use of it.
struct MatrixForm {
    using Adapter = CGraphInfo_MGraph;
    std::vector<int> vexs;
    std::vector<int> cells;
    std::vector<int*> rows;
    MGraph g{};
    // The product is taken in size_t because n * n leaves the range of int from n = 46341 on.
    explicit MatrixForm(int n) : vexs(n), cells(static_cast<std::size_t>(n) * n, 0), rows(n) {
        for (int i = 0; i < n; ++i) {
            vexs[i] = i;
            // Row i starts at cell i * n of the one block, which lets the record be read as
            // rows[i][j].
            rows[i] = &cells[static_cast<std::size_t>(i) * n];
        }
        const std::vector<ArcSpec> arcs = arcsOf(n);
        for (const ArcSpec& a : arcs)
            rows[a.tail][a.head] = a.weight;
        g = MGraph{vexs.data(), rows.data(), n, static_cast<int>(arcs.size()), DN};
    }
    MGraph& record() { return g; }
};

struct ListForm {
    using Adapter = CGraphInfo_ALGraph;
    std::vector<VNode> vertices;
    std::vector<ArcNode> nodes;
    ALGraph g{};
    explicit ListForm(int n) : vertices(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        // Sized once before linking, since the chains hold addresses of these elements and growth
        // would move them.
        nodes.resize(arcs.size());
        for (int i = 0; i < n; ++i)
            vertices[i] = VNode{i, nullptr};
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            // The old first node must be read before the next line replaces it. Vertex i therefore
            // lists its arc to i + 7 before the one to i + 1.
            nodes[k] = ArcNode{arcs[k].head, arcs[k].weight, vertices[arcs[k].tail].firstarc};
            vertices[arcs[k].tail].firstarc = &nodes[k];
        }
        g = ALGraph{vertices.data(), n, static_cast<int>(arcs.size()), DN};
    }
    ALGraph& record() { return g; }
};

struct OrthogonalForm {
    using Adapter = CGraphInfo_OLGraph;
    std::vector<VexNode> xlist;
    std::vector<ArcBox> boxes;
    OLGraph g{};
    explicit OrthogonalForm(int n) : xlist(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        boxes.resize(arcs.size());
        for (int i = 0; i < n; ++i)
            xlist[i] = VexNode{i, nullptr, nullptr};
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            const ArcSpec& a = arcs[k];
            // Each box joins two chains, the arcs into its head and the arcs out of its tail, so
            // both old firsts are saved here before either is overwritten.
            boxes[k] = ArcBox{a.tail, a.head, xlist[a.head].firstin, xlist[a.tail].firstout, a.weight};
            xlist[a.head].firstin = &boxes[k];
            xlist[a.tail].firstout = &boxes[k];
        }
        g = OLGraph{xlist.data(), n, static_cast<int>(arcs.size()), DN};
    }
    OLGraph& record() { return g; }
};

// Walked from both ends, so every edge gives two arrows.
struct MultiForm {
    using Adapter = CGraphInfo_AMLGraph;
    std::vector<VexBox> adjmulist;
    std::vector<EBOX> boxes;
    AMLGraph g{};
    explicit MultiForm(int n) : adjmulist(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        boxes.resize(arcs.size());
        for (int i = 0; i < n; ++i)
            adjmulist[i] = VexBox{i, nullptr};
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            const ArcSpec& a = arcs[k];
            // One box serves both ends of the edge: the first link continues the tail's chain and
            // the second the head's, each taken before the vertices are pointed at the new box.
            boxes[k] =
                EBOX{unvisited, a.tail, a.head, adjmulist[a.tail].firstedge, adjmulist[a.head].firstedge,
                     a.weight};
            adjmulist[a.tail].firstedge = &boxes[k];
            adjmulist[a.head].firstedge = &boxes[k];
        }
        g = AMLGraph{adjmulist.data(), n, static_cast<int>(arcs.size()), DN};
    }
    AMLGraph& record() { return g; }
};

}  // namespace benchgraph
