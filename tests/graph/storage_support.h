// For the tests of the readers and the storage views: graphs built the way
// textbook programs build them (each new node at the head of its chains),
// and the arcs of a model in a form a test can compare.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dsview/graph/graphmodel.h"
#include "dsview/structures.h"
#include "graphinfo_support.h"

namespace dsview {
namespace graphtest {

struct ModelArc {
    int from;
    int to;
    std::string weight;
    bool wrong;
};
inline bool operator==(const ModelArc& a, const ModelArc& b) {
    return a.from == b.from && a.to == b.to && a.weight == b.weight && a.wrong == b.wrong;
}
inline std::ostream& operator<<(std::ostream& os, const ModelArc& a) {
    return os << "(" << a.from << ", " << a.to << " w" << a.weight << (a.wrong ? " red" : "") << ")";
}

inline std::vector<ModelArc> arcsOf(const GraphModel& m) {
    std::vector<ModelArc> out;
    for (const GraphModel::Arc& a : m.arcs)
        out.push_back(ModelArc{a.from, a.to, m.network() ? a.weight : "", a.wrong});
    return out;
}

struct ArcIn {
    int tail;
    int head;
    int weight;
};

// An orthogonal list built from arcs in input order, each new box at the head
// of its tail's leaving chain and of its head's entering chain; either
// family of chains may be left unbuilt, as a learner's program might.
struct OrthoGraph : NoCopy {
    std::vector<VexNode> xlist;
    std::vector<ArcBox> boxes;
    OLGraph g{};

    OrthoGraph(GraphKind kind, int n, const std::vector<ArcIn>& arcs, bool entering = true, bool leaving = true) {
        for (int i = 0; i < n; ++i)
            xlist.push_back(VexNode{vertexValue(i), nullptr, nullptr});
        boxes.reserve(arcs.size());
        for (const ArcIn& a : arcs) {
            boxes.push_back(ArcBox{a.tail, a.head, nullptr, nullptr, a.weight});
            ArcBox* p = &boxes.back();
            if (entering) {
                p->hlink = xlist[static_cast<std::size_t>(a.head)].firstin;
                xlist[static_cast<std::size_t>(a.head)].firstin = p;
            }
            if (leaving) {
                p->tlink = xlist[static_cast<std::size_t>(a.tail)].firstout;
                xlist[static_cast<std::size_t>(a.tail)].firstout = p;
            }
        }
        g = OLGraph{xlist.data(), n, static_cast<int>(arcs.size()), kind};
    }
};

// A multilist built from edges in input order, each new box at the head of
// the chains of both its ends, exactly as the textbook's CreateAMLGraph does:
// for a loop edge (i, i) that makes its jlink lead back to the box itself.
struct TextbookMulti : NoCopy {
    std::vector<VexBox> adjmulist;
    std::vector<EBOX> boxes;
    AMLGraph g{};

    TextbookMulti(GraphKind kind, int n, const std::vector<Edge>& edges) {
        for (int i = 0; i < n; ++i)
            adjmulist.push_back(VexBox{vertexValue(i), nullptr});
        boxes.reserve(edges.size());
        for (const Edge& e : edges) {
            boxes.push_back(EBOX{unvisited, e.ivex, e.jvex, nullptr, nullptr, e.weight});
            EBOX* p = &boxes.back();
            p->ilink = adjmulist[static_cast<std::size_t>(e.ivex)].firstedge;
            adjmulist[static_cast<std::size_t>(e.ivex)].firstedge = p;
            p->jlink = adjmulist[static_cast<std::size_t>(e.jvex)].firstedge;
            adjmulist[static_cast<std::size_t>(e.jvex)].firstedge = p;
        }
        g = AMLGraph{adjmulist.data(), n, static_cast<int>(edges.size()), kind};
    }
};

}  // namespace graphtest
}  // namespace dsview
