// Walk helpers and small owners of graph records for the traversal tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dsview/graph/cgraphinfo.h"
#include "dsview/structures.h"

#if defined(__SANITIZE_ADDRESS__)
#define DSVIEW_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DSVIEW_TEST_ASAN 1
#endif
#endif
#ifdef DSVIEW_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace dsview {
namespace graphtest {

// ---- walking an adapter ---------------------------------------------------

struct Arc {
    int first;
    int second;
    int weight;
};
inline bool operator==(const Arc& a, const Arc& b) {
    return a.first == b.first && a.second == b.second && a.weight == b.weight;
}
inline std::ostream& operator<<(std::ostream& os, const Arc& a) {
    return os << "(" << a.first << ", " << a.second << " w" << a.weight << ")";
}
inline std::ostream& operator<<(std::ostream& os, const INDEXPAIR& p) {
    return os << "(" << p.first << ", " << p.second << ")";
}

// A full arc walk and what settoLastArc finds (nothing: no value).
struct Walk {
    std::vector<Arc> arcs;
    std::optional<Arc> last;
};
inline bool operator==(const Walk& a, const Walk& b) {
    return a.arcs == b.arcs && a.last == b.last;
}
inline std::ostream& operator<<(std::ostream& os, const Walk& w) {
    os << "walk {";
    for (const Arc& a : w.arcs)
        os << " " << a;
    os << " } last ";
    if (w.last) {
        os << *w.last;
    } else {
        os << "none";
    }
    return os;
}

inline Arc currentArc(const CGraphInfo& g) {
    const INDEXPAIR p = g.getCurrentArc();
    return Arc{p.first, p.second, g.getCurArcWeight()};
}

// Far more steps than any test graph has arcs: a walk that goes on past this
// is reported instead of hanging the suite.
constexpr int kMaxWalk = 1000;

inline std::vector<Arc> arcWalk(CGraphInfo& g) {
    std::vector<Arc> arcs;
    if (g.settoFirstArc() != 1) return arcs;
    do {
        arcs.push_back(currentArc(g));
        if (arcs.size() > static_cast<std::size_t>(kMaxWalk)) {
            ADD_FAILURE() << "the arc walk does not end";
            break;
        }
    } while (g.settoNextArc() == 1);
    return arcs;
}

inline std::optional<Arc> lastArc(CGraphInfo& g) {
    if (g.settoLastArc() != 1) return std::nullopt;
    return currentArc(g);
}

inline Walk walk(CGraphInfo& g) {
    Walk w;
    w.arcs = arcWalk(g);
    w.last = lastArc(g);
    return w;
}

// Names table-driven cases after their `name` field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& p) const {
        return p.param.name;
    }
};

inline std::vector<int> vertexWalk(CGraphInfo& g) {
    std::vector<int> values;
    if (g.settoFirstVertex() != 1) return values;
    do {
        values.push_back(g.getCurrentVertex());
        if (values.size() > static_cast<std::size_t>(kMaxWalk)) {
            ADD_FAILURE() << "the vertex walk does not end";
            break;
        }
    } while (g.settoNextVertex() == 1);
    return values;
}

// Value of vertex i in every graph built here, so that values and indices
// cannot be confused.
inline int vertexValue(int i) {
    return 100 + i;
}

// The owners below keep the records and everything they point to; an adapter
// holds the address of the record, so they neither copy nor move.
struct NoCopy {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

// ---- adjacency matrix -----------------------------------------------------

struct MatrixGraph : NoCopy {
    std::vector<int> vexs;
    std::vector<std::vector<int>> rows;
    std::vector<int*> rowPtrs;
    MGraph g{};

    // arcnum defaults to the number of non-zero entries.
    MatrixGraph(GraphKind kind, std::vector<std::vector<int>> matrix, std::optional<int> arcnum = {})
        : rows(std::move(matrix)) {
        const int n = static_cast<int>(rows.size());
        int nonZero = 0;
        for (int i = 0; i < n; ++i) {
            vexs.push_back(vertexValue(i));
            rowPtrs.push_back(rows[i].data());
            for (int v : rows[i])
                nonZero += v != 0;
        }
        g = MGraph{vexs.data(), rowPtrs.data(), n, arcnum.value_or(nonZero), kind};
    }
};

// ---- adjacency list -------------------------------------------------------

struct Link {
    int adj;
    int weight;
};
using Chains = std::vector<std::vector<Link>>;

struct ListGraph : NoCopy {
    std::vector<VNode> vertices;
    std::vector<ArcNode> nodes;
    ALGraph g{};

    ListGraph(GraphKind kind, const Chains& chains, std::optional<int> arcnum = {}) {
        std::size_t total = 0;
        for (const auto& c : chains)
            total += c.size();
        nodes.reserve(total);  // the links below point into it
        for (std::size_t i = 0; i < chains.size(); ++i) {
            ArcNode* prev = nullptr;
            vertices.push_back(VNode{vertexValue(static_cast<int>(i)), nullptr});
            for (const Link& l : chains[i]) {
                nodes.push_back(ArcNode{l.adj, l.weight, nullptr});
                ArcNode* node = &nodes.back();
                (prev ? prev->nextarc : vertices[i].firstarc) = node;
                prev = node;
            }
        }
        g = ALGraph{vertices.data(), static_cast<int>(chains.size()),
                    arcnum.value_or(static_cast<int>(total)), kind};
    }
};

// ---- orthogonal list ------------------------------------------------------

// Under AddressSanitizer the fields that must never be read are poisoned, so
// a read fails the test at once; elsewhere they hold values that would show
// up in the walk.
inline void poison(const void* p, std::size_t size) {
#ifdef DSVIEW_TEST_ASAN
    ASAN_POISON_MEMORY_REGION(p, size);
#else
    (void)p;
    (void)size;
#endif
}
inline void unpoison(const void* p, std::size_t size) {
#ifdef DSVIEW_TEST_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, size);
#else
    (void)p;
    (void)size;
#endif
}

struct InLink {
    int tail;
    int weight;
};
using InChains = std::vector<std::vector<InLink>>;

// Every vertex's firstout and every box's tlink lead to one extra box, the arc
// 0 -> 1 of weight kOutOnlyWeight, that is in no entering chain; every headvex
// holds kBadHead. Neither may ever show in a walk.
constexpr int kOutOnlyWeight = 555;
constexpr int kBadHead = -77;

struct OrthogonalGraph : NoCopy {
    std::vector<VexNode> xlist;
    std::vector<ArcBox> boxes;  // the out-only box last
    OLGraph g{};

    OrthogonalGraph(GraphKind kind, const InChains& in, std::optional<int> arcnum = {}) {
        std::size_t total = 0;
        for (const auto& c : in)
            total += c.size();
        boxes.reserve(total + 1);
        for (std::size_t h = 0; h < in.size(); ++h) {
            xlist.push_back(VexNode{vertexValue(static_cast<int>(h)), nullptr, nullptr});
            ArcBox* prev = nullptr;
            for (const InLink& l : in[h]) {
                boxes.push_back(ArcBox{l.tail, kBadHead, nullptr, nullptr, l.weight});
                ArcBox* box = &boxes.back();
                (prev ? prev->hlink : xlist[h].firstin) = box;
                prev = box;
            }
        }
        boxes.push_back(ArcBox{0, 1, nullptr, nullptr, kOutOnlyWeight});
        ArcBox* outOnly = &boxes.back();
        for (VexNode& v : xlist)
            v.firstout = outOnly;
        for (std::size_t b = 0; b + 1 < boxes.size(); ++b)
            boxes[b].tlink = outOnly;

        for (VexNode& v : xlist)
            poison(&v.firstout, sizeof v.firstout);
        for (std::size_t b = 0; b + 1 < boxes.size(); ++b) {
            poison(&boxes[b].headvex, sizeof boxes[b].headvex);
            poison(&boxes[b].tlink, sizeof boxes[b].tlink);
        }
        poison(outOnly, sizeof *outOnly);
        g = OLGraph{xlist.data(), static_cast<int>(in.size()), arcnum.value_or(static_cast<int>(total)),
                    kind};
    }
    ~OrthogonalGraph() {
        for (VexNode& v : xlist)
            unpoison(&v, sizeof v);
        for (ArcBox& b : boxes)
            unpoison(&b, sizeof b);
    }
};

// ---- adjacency multilist --------------------------------------------------

struct Edge {
    int ivex;
    int jvex;
    int weight;
};

// chains[v] lists, in chain order, the indices of the edges at v; each box is
// linked on through ilink where v is its ivex, else through jlink.
struct MultiGraph : NoCopy {
    std::vector<VexBox> adjmulist;
    std::vector<EBOX> boxes;
    AMLGraph g{};

    MultiGraph(GraphKind kind, const std::vector<Edge>& edges, const std::vector<std::vector<int>>& chains,
               VisitedIf mark = unvisited, std::optional<int> edgenum = {}) {
        for (const Edge& e : edges)
            boxes.push_back(EBOX{mark, e.ivex, e.jvex, nullptr, nullptr, e.weight});
        for (std::size_t v = 0; v < chains.size(); ++v) {
            const int vi = static_cast<int>(v);
            adjmulist.push_back(VexBox{vertexValue(vi), nullptr});
            EBOX* prev = nullptr;
            for (int index : chains[v]) {
                EBOX* box = &boxes[static_cast<std::size_t>(index)];
                if (prev == nullptr) {
                    adjmulist[v].firstedge = box;
                } else if (prev->ivex == vi) {
                    prev->ilink = box;
                } else {
                    EXPECT_EQ(prev->jvex, vi) << "edge listed at a vertex it does not touch";
                    prev->jlink = box;
                }
                prev = box;
            }
        }
        g = AMLGraph{adjmulist.data(), static_cast<int>(chains.size()),
                     edgenum.value_or(static_cast<int>(edges.size())), kind};
    }
};

}  // namespace graphtest
}  // namespace dsview
