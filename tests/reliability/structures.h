// Structures of any size for the reliability suites: lists of n nodes and
// graphs of n vertices in the four storage forms, each arc i -> i + 1,
// i -> i + 7 and i -> 3i + 1 (mod n) where those differ.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "dsview/structures.h"
#include "graph/graphinfo_support.h"
#include "graph/storage_support.h"

namespace dsview {
namespace reliability {

inline std::vector<LNode> makeList(int n) {
    std::vector<LNode> nodes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        nodes[i] = LNode{i * 37 - 500, i + 1 < n ? &nodes[i + 1] : nullptr};
    return nodes;
}

inline std::vector<DuLNode> makeDuList(int n) {
    std::vector<DuLNode> nodes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        nodes[i] =
            DuLNode{i * 37 - 500, i > 0 ? &nodes[i - 1] : nullptr, i + 1 < n ? &nodes[i + 1] : nullptr};
    return nodes;
}

// The heads of vertex i's arcs, without repeats or loops.
inline std::vector<int> headsOf(int i, int n) {
    std::vector<int> out;
    for (int h : {(i + 1) % n, (i + 7) % n, (3 * i + 1) % n}) {
        bool seen = h == i;
        for (int o : out)
            seen = seen || o == h;
        if (!seen) out.push_back(h);
    }
    return out;
}

inline std::unique_ptr<graphtest::MatrixGraph> makeMatrixGraph(int n, GraphKind kind) {
    std::vector<std::vector<int>> m(static_cast<std::size_t>(n),
                                    std::vector<int>(static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        for (int h : headsOf(i, n))
            m[i][h] = 1 + (i + h) % 9;
    return std::make_unique<graphtest::MatrixGraph>(kind, m);
}

inline std::unique_ptr<graphtest::ListGraph> makeListGraph(int n, GraphKind kind) {
    graphtest::Chains chains(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int h : headsOf(i, n))
            chains[i].push_back({h, 1 + (i + h) % 9});
    return std::make_unique<graphtest::ListGraph>(kind, chains);
}

// Both families of chains built, as the display reads both.
inline std::unique_ptr<graphtest::OrthoGraph> makeOrthogonalGraph(int n, GraphKind kind) {
    std::vector<graphtest::ArcIn> arcs;
    for (int i = 0; i < n; ++i)
        for (int h : headsOf(i, n))
            arcs.push_back({i, h, 1 + (i + h) % 9});
    return std::make_unique<graphtest::OrthoGraph>(kind, n, arcs);
}

// Each arc as an undirected edge, listed at both its ends.
inline std::unique_ptr<graphtest::MultiGraph> makeMultiGraph(int n, GraphKind kind) {
    std::vector<graphtest::Edge> edges;
    std::vector<std::vector<int>> chains(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int h : headsOf(i, n)) {
            const int e = static_cast<int>(edges.size());
            edges.push_back({i, h, 1 + (i + h) % 9});
            chains[i].push_back(e);
            chains[h].push_back(e);
        }
    }
    return std::make_unique<graphtest::MultiGraph>(kind, edges, chains);
}

}  // namespace reliability
}  // namespace dsview
