// The graph display calls for a program's own graphs: showGraph for a graph
// record of its own declaration (learnergraph.h says what it recognises),
// and, in namespace dsview, graphs kept in standard containers
// (containergraph.h). Each reads the graph once, says on standard error what
// is wrong with it, and shows the circle and, with the key s, the storage.
// A call that shows nothing drops the marks set for it, as ours do.
#pragma once

#include <cstddef>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

#include "dsview/graph/containergraph.h"
#include "dsview/graph/graphmodel.h"
#include "dsview/graph/learnergraph.h"

namespace dsview {

// The graph display protocol over a reader: read(graph) gives the model of
// the caller's graph, read once a display call; the circle and the storage
// view are drawn from it until the user leaves.
using GraphReader = GraphModel (*)(const void* graph);
void refuseCall(const char* text);
void showGraphRead(const void* graph, GraphReader read);

// A graph in containers and its style, and their readers. With decide the
// graph, not the style, says whether it is directed (undirected when
// symmetric).
template <typename C>
struct ContainerGraph {
    const C& graph;
    const GraphStyle& style;
    bool decide = false;
};
template <typename C>
GraphModel readListsIn(const void* p) {
    const auto& g = *static_cast<const ContainerGraph<C>*>(p);
    return readAdjacencyLists(g.graph, g.style, g.decide);
}
template <typename C>
GraphModel readMatrixIn(const void* p) {
    const auto& g = *static_cast<const ContainerGraph<C>*>(p);
    return readMatrixRows(g.graph, g.style, g.decide);
}

template <typename T>
struct IsIntPair : std::false_type {};
template <typename W>
struct IsIntPair<std::pair<int, W>> : std::true_type {};

// The value that means "no arc" in a cell of an adjacency matrix, for the
// display calls that follow. Until it is set, 0 and INT_MAX (the textbooks'
// infinity) both mean no arc, and so do the largest value of the cells'
// type and a matrix's own infinity (a course's MaxInt 32767, standing on
// the diagonal or in many cells); once set, only this value does, and 0 is
// a weight like any other.
void setNoArc(int value);

// Adjacency lists: lists[i] holds the vertices that the arcs from i lead to
// ("No vertex!!" for no list at all).
void showAdjacencyLists(const std::vector<std::vector<int>>& lists, const GraphStyle& style = {});

// Weighted adjacency lists: lists[i] holds (vertex, weight) pairs; a network.
template <typename W>
void showAdjacencyLists(const std::vector<std::vector<std::pair<int, W>>>& lists, const GraphStyle& style = {}) {
    using Lists = std::vector<std::vector<std::pair<int, W>>>;
    if (lists.empty()) {
        refuseCall("No vertex!!");
        return;
    }
    const ContainerGraph<Lists> graph{lists, style};
    showGraphRead(&graph, readListsIn<Lists>);
}

// An adjacency matrix of numbers: matrix[i][j] the arc from i to j (what
// means no arc, and when it is a network: readAdjacencyMatrix).
template <typename W>
void showAdjacencyMatrix(const std::vector<std::vector<W>>& matrix, const GraphStyle& style = {}) {
    using Matrix = std::vector<std::vector<W>>;
    if (matrix.empty()) {
        refuseCall("No vertex!!");
        return;
    }
    const ContainerGraph<Matrix> graph{matrix, style};
    showGraphRead(&graph, readMatrixIn<Matrix>);
}

}  // namespace dsview

// A graph record of the program's own in one of the four textbook forms,
// recognised by its members; "No vertex!!" when vexnum is not positive. Our
// own records have calls of their own (<dsview/dsview.h>), chosen for them.
template <typename G>
void showGraph(const G& g) {
    static_assert(dsview::kIsGraphRecord<G>,
                  "dsview: showGraph takes a graph record (not a pointer to one) in a textbook form: vexs and "
                  "arcs; vertices whose firstarc leads to arc nodes with adjvex (or adj) and nextarc; xlist with "
                  "firstin, firstout and arc boxes with tailvex, headvex, hlink, tlink; or adjmulist with "
                  "firstedge and edge boxes with ivex, jvex, ilink, jlink; and a vexnum");
    if constexpr (dsview::kIsGraphRecord<G>) {
        if (dsview::vexnumOf(g) <= 0) {
            dsview::refuseCall("No vertex!!");
            return;
        }
        dsview::showGraphRead(&g, [](const void* p) { return dsview::readGraphRecord(*static_cast<const G*>(p)); });
    }
}

// A square array of numbers, a learner's int g[6][6]: the adjacency matrix
// (what means no arc: readMatrixRows), undirected when it is symmetric,
// vertices numbered 0, 1, ...
template <typename W, std::size_t N,
          std::enable_if_t<std::is_arithmetic_v<W>, int> = 0>
void showGraph(const W (&g)[N][N]) {
    if (N == 0) {
        dsview::refuseCall("No vertex!!");
        return;
    }
    using Matrix = W[N][N];
    static const dsview::GraphStyle kStyle{};
    const dsview::ContainerGraph<Matrix> graph{g, kStyle, true};
    dsview::showGraphRead(&graph, dsview::readMatrixIn<Matrix>);
}

// Vectors of vectors: square ones of numbers are an adjacency matrix, as
// the array above; other rows of ints (or of (vertex, weight) pairs) are
// adjacency lists, undirected when each arc has its way back.
template <typename W>
void showGraph(const std::vector<std::vector<W>>& g) {
    using Rows = std::vector<std::vector<W>>;
    if (g.empty()) {
        dsview::refuseCall("No vertex!!");
        return;
    }
    static const dsview::GraphStyle kStyle{};
    const dsview::ContainerGraph<Rows> graph{g, kStyle, true};
    constexpr bool lists = std::is_same_v<W, int> || dsview::IsIntPair<W>::value;
    bool square = true;
    for (const std::vector<W>& row : g)
        square = square && row.size() == g.size();
    if constexpr (lists) {
        if (!square || !std::is_arithmetic_v<W>) {
            dsview::showGraphRead(&graph, dsview::readListsIn<Rows>);
            return;
        }
    }
    if constexpr (std::is_arithmetic_v<W>) dsview::showGraphRead(&graph, dsview::readMatrixIn<Rows>);
}
