// The accessors through which the readers (graphreader.h) see this library's
// four graph records, and the models of those records.
#pragma once

#include <string>

#include "dsview/graph/graphreader.h"
#include "dsview/structures.h"

namespace dsview {

// The models of this library's records.
GraphModel readGraph(const MGraph& g);
GraphModel readGraph(const ALGraph& g);
GraphModel readGraph(const OLGraph& g);
GraphModel readGraph(const AMLGraph& g);

// What the four records share: counts, kind, and int vertex values.
template <typename G>
struct RecordCounts {
    // Fixed at true because kind() reads g.kind unconditionally, so a record without that member
    // would not compile here.
    static constexpr bool kHasKind = true;
    static int kind(const G& g) { return static_cast<int>(g.kind); }
    static int vexnum(const G& g) { return g.vexnum; }
    // -1 means that no array length is known, so nothing here bounds vexnum; it has to fit the
    // vertex array.
    static int capacity(const G&) { return -1; }
    // Vertex is deduced, so one body serves the vertex structs of the three list forms, which
    // carry their value in data.
    template <typename Vertex>
    static std::string label(const Vertex& v) {
        return std::to_string(v.data);
    }
};

struct MGraphAccess : RecordCounts<MGraph> {
    static int arcnum(const MGraph& g) { return g.arcnum; }
    static const int* vertices(const MGraph& g) { return g.vexs; }
    // Hides the base's template: a matrix vertex is a bare int with no data member, so 7 is
    // labelled "7" directly.
    static std::string label(int value) { return std::to_string(value); }
    // The rows are reached through an array of row pointers, not as one n x n block, so row i is
    // simply rows[i].
    static const int* const* matrix(const MGraph& g) { return g.arcs; }
    static int rowCapacity(const MGraph&) { return -1; }
    // Plain pointers carry no length, hence -1 here and in cellCount; a count is given only for
    // rows held in vectors.
    static int rowCount(const MGraph&) { return -1; }
    static const int* row(const int* const* rows, int i) { return rows[i]; }
    static int cellCount(const int* const*, int) { return -1; }
    static double value(int cell) { return cell; }
    // INT_MAX already means no arc.
    static double typeMax() { return 0; }
};

struct ALGraphAccess : RecordCounts<ALGraph> {
    static int arcnum(const ALGraph& g) { return g.arcnum; }
    static const VNode* vertices(const ALGraph& g) { return g.vertices; }
    static const ArcNode* firstarc(const VNode& v) { return v.firstarc; }
    static int adj(const ArcNode& p) { return p.adj; }
    static std::string weight(const ArcNode& p) { return std::to_string(p.weight); }
    static const ArcNode* nextarc(const ArcNode& p) { return p.nextarc; }
};

// Each arc box lies on two chains: firstout and tlink join the arcs with the same tail, firstin
// and hlink those with the same head. An arc from 0 to 2 is thus met from vertex 0's firstout and
// again from vertex 2's firstin.
struct OLGraphAccess : RecordCounts<OLGraph> {
    static int arcnum(const OLGraph& g) { return g.arcnum; }
    static const VexNode* vertices(const OLGraph& g) { return g.xlist; }
    static const ArcBox* firstin(const VexNode& v) { return v.firstin; }
    static const ArcBox* firstout(const VexNode& v) { return v.firstout; }
    static int tailvex(const ArcBox& p) { return p.tailvex; }
    static int headvex(const ArcBox& p) { return p.headvex; }
    static const ArcBox* hlink(const ArcBox& p) { return p.hlink; }
    static const ArcBox* tlink(const ArcBox& p) { return p.tlink; }
    static std::string weight(const ArcBox& p) { return std::to_string(p.weight); }
};

struct AMLGraphAccess : RecordCounts<AMLGraph> {
    // This record counts in edgenum, which is why arcnum is left to each accessor and not put in
    // RecordCounts.
    static int arcnum(const AMLGraph& g) { return g.edgenum; }
    static const VexBox* vertices(const AMLGraph& g) { return g.adjmulist; }
    // One box stands for an edge and is shared by the chains of both ends. The link to follow
    // depends on the vertex walked from: ilink where it equals ivex, jlink where it equals jvex.
    // For edge (1, 3), vertex 3's chain goes on through jlink.
    static const EBOX* firstedge(const VexBox& v) { return v.firstedge; }
    static int mark(const EBOX& e) { return static_cast<int>(e.mark); }
    static int ivex(const EBOX& e) { return e.ivex; }
    static int jvex(const EBOX& e) { return e.jvex; }
    static const EBOX* ilink(const EBOX& e) { return e.ilink; }
    static const EBOX* jlink(const EBOX& e) { return e.jlink; }
    static std::string weight(const EBOX& e) { return std::to_string(e.weight); }
};

}  // namespace dsview
