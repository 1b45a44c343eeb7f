// The graph display calls for a program's own graphs: showGraph for a graph
// record of its own declaration (learnergraph.h says what it recognises),
// and, in namespace dsview, graphs kept in standard containers
// (containergraph.h). Each reads the graph once, says on standard error what
// is wrong with it, and shows the circle and, with the key s, the storage.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

#include "dsview/graph/containergraph.h"
#include "dsview/graph/graphmodel.h"
#include "dsview/graph/learnergraph.h"

namespace dsview {

// Shows a graph read into its model until the user leaves; the model is
// the call's one read of the graph.
void showGraphModel(const GraphModel& model);

// Adjacency lists: lists[i] holds the vertices that the arcs from i lead to
// ("No vertex!!" for no list at all).
void showAdjacencyLists(const std::vector<std::vector<int>>& lists, const GraphStyle& style = {});

// Weighted adjacency lists: lists[i] holds (vertex, weight) pairs; a network.
template <typename W>
void showAdjacencyLists(const std::vector<std::vector<std::pair<int, W>>>& lists, const GraphStyle& style = {}) {
    if (lists.empty()) {
        std::fputs("No vertex!!", stdout);
        return;
    }
    showGraphModel(readAdjacencyLists(lists, style));
}

// An adjacency matrix of numbers: matrix[i][j] the arc from i to j (what
// means no arc, and when it is a network: readAdjacencyMatrix).
template <typename W>
void showAdjacencyMatrix(const std::vector<std::vector<W>>& matrix, const GraphStyle& style = {}) {
    if (matrix.empty()) {
        std::fputs("No vertex!!", stdout);
        return;
    }
    showGraphModel(readAdjacencyMatrix(matrix, style));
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
            std::fputs("No vertex!!", stdout);
            return;
        }
        dsview::showGraphModel(dsview::readGraphRecord(g));
    }
}
