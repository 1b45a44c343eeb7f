// Graphs kept in standard containers rather than in a graph record:
// adjacency lists as a vector of vectors of neighbours (or of (neighbour,
// weight) pairs), and an adjacency matrix as a vector of rows, read into the
// same model as the records, so that the circle, the storage view (the
// vectors as they are stored) and every check work for them too.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "dsview/graph/graphmodel.h"
#include "dsview/graph/graphreader.h"
#include "dsview/label.h"

namespace dsview {

// What a container does not say about its graph.
struct GraphStyle {
    // Arcs (arrows) or edges (lines); an undirected graph keeps each edge in
    // the lists of both its ends, or in both of its mirror cells.
    bool directed = true;
    // Vertex labels by index; a vertex without one is shown by its number.
    std::vector<std::string> labels;
};

namespace graphread {

// A model of containers: n vertices labelled from the style, and no record
// (no vertex array, counts or kind to show).
GraphModel beginContainer(GraphForm form, int kind, int n, int arcnum, const GraphStyle& style);
// The lists' elements are m.boxes, row after row, m.rowCells[i] of row i:
// chains them as a record's lists are chained, and checks them.
void finishContainerLists(GraphModel& m);
// After every row went through vectorRow and addMatrixRow: rows longer than
// the matrix is tall are said, then the matrix is checked as a record's.
void finishContainerMatrix(GraphModel& m);
// Whether a cell's value means no arc (the rule of setNoArc).
bool isNoArc(double value);

inline int rowSize(std::size_t size) {
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

}  // namespace graphread

// The model of adjacency lists of neighbours (E = int) or of (neighbour,
// weight) pairs, which make a network.
template <typename E>
GraphModel readAdjacencyLists(const std::vector<std::vector<E>>& lists, const GraphStyle& style) {
    constexpr bool weighted = !std::is_same_v<E, int>;
    std::size_t total = 0;
    for (const std::vector<E>& row : lists)
        total += row.size();
    // DG, DN, UDG, UDN as the records number them.
    const int kind = (style.directed ? 0 : 2) + (weighted ? 1 : 0);
    const int n = graphread::rowSize(lists.size());
    GraphModel m = graphread::beginContainer(GraphForm::AdjacencyList, kind, n, graphread::rowSize(total), style);
    m.boxes.reserve(total);
    m.rowCells.reserve(lists.size());
    for (const std::vector<E>& row : lists) {
        m.rowCells.push_back(graphread::rowSize(row.size()));
        for (const E& e : row) {
            GraphModel::Box box;
            if constexpr (weighted) {
                box.end[0] = e.first;
                box.weight = labelOf(e.second);
            } else {
                box.end[0] = e;
            }
            m.boxes.push_back(std::move(box));
        }
    }
    graphread::finishContainerLists(m);
    return m;
}

// The model of an adjacency matrix of numbers: cell [i][j] the arc from i to
// j, no arc where it holds 0 or INT_MAX (or what setNoArc gave), or
// infinity. A matrix of bools, or one whose arcs all hold 1, is a graph;
// any other weight makes it a network.
template <typename W>
GraphModel readAdjacencyMatrix(const std::vector<std::vector<W>>& matrix, const GraphStyle& style) {
    static_assert(std::is_arithmetic_v<W>, "dsview: the cells of an adjacency matrix must be numbers");
    const int n = graphread::rowSize(matrix.size());
    bool network = false;
    if constexpr (!std::is_same_v<W, bool>) {
        for (std::size_t i = 0; i < matrix.size() && !network; ++i) {
            const std::size_t cells = std::min(matrix[i].size(), matrix.size());
            for (std::size_t j = 0; j < cells; ++j) {
                const double v = static_cast<double>(matrix[i][j]);
                if (v != 1 && !graphread::isNoArc(v)) {
                    network = true;
                    break;
                }
            }
        }
    }
    const int kind = (style.directed ? 0 : 2) + (network ? 1 : 0);
    GraphModel m = graphread::beginContainer(GraphForm::Matrix, kind, n, -1, style);
    std::vector<double> values(matrix.size());
    for (int i = 0; i < n; ++i) {
        const std::vector<W>& row = matrix[static_cast<std::size_t>(i)];
        if (!graphread::vectorRow(m, i, graphread::rowSize(row.size()))) continue;
        for (int j = 0; j < n; ++j)
            values[static_cast<std::size_t>(j)] = static_cast<double>(row[static_cast<std::size_t>(j)]);
        graphread::addMatrixRow(m, i, values.data());
    }
    graphread::finishContainerMatrix(m);
    return m;
}

}  // namespace dsview
