// Graphs kept in standard containers rather than in a graph record:
// adjacency lists as a vector of vectors of neighbours (or of (neighbour,
// weight) pairs), and an adjacency matrix as a vector of rows, read into the
// same model as the records, so that the circle, the storage view (the
// vectors as they are stored) and every check work for them too.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <limits>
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
bool isNoArc(const GraphModel& m, double value);

inline int rowSize(std::size_t size) {
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

}  // namespace graphread

// The model of adjacency lists of neighbours (E = int) or of (neighbour,
// weight) pairs, which make a network. With decide, the style's direction
// is not used: the lists are undirected when each arc has its way back (of
// the same weight).
template <typename E>
GraphModel readAdjacencyLists(const std::vector<std::vector<E>>& lists, const GraphStyle& style,
                              bool decide = false) {
    constexpr bool weighted = !std::is_same_v<E, int>;
    std::size_t total = 0;
    for (const std::vector<E>& row : lists)
        total += row.size();
    // DG, DN, UDG, UDN as the records number them.
    const int kind = (style.directed || decide ? 0 : 2) + (weighted ? 1 : 0);
    const int n = graphread::rowSize(lists.size());
    GraphModel m = graphread::beginContainer(GraphForm::AdjacencyList, kind, n, graphread::rowSize(total), style);
    m.kindFromCells = decide;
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

// The model of a square of numbers, rows of vectors or a fixed array:
// cell [i][j] the arc from i to j, no arc where it holds 0 or INT_MAX (or
// what setNoArc gave), infinity, the largest value of its type, or a value
// of its own that the cells show to be its infinity (NoArcFinder). A matrix
// of bools, or one whose arcs all hold 1, is a graph; any other weight
// makes it a network. With decide the style's direction is not used: the
// matrix is undirected when it is symmetric.
template <typename Rows>
GraphModel readMatrixRows(const Rows& matrix, const GraphStyle& style, bool decide) {
    using W = std::remove_cv_t<std::remove_reference_t<decltype(matrix[0][0])>>;
    static_assert(std::is_arithmetic_v<W>, "dsview: the cells of an adjacency matrix must be numbers");
    const std::size_t size = std::size(matrix);
    const int n = graphread::rowSize(size);
    GraphModel m = graphread::beginContainer(GraphForm::Matrix, style.directed || decide ? 0 : 2, n, -1, style);
    m.kindFromCells = decide;
    if constexpr (!std::is_same_v<W, bool>) m.cellTypeMax = static_cast<double>(std::numeric_limits<W>::max());
    std::vector<double> values(size);
    auto rowValues = [&](std::size_t i) {
        const std::size_t cells = std::min<std::size_t>(std::size(matrix[i]), size);
        for (std::size_t j = 0; j < cells; ++j)
            values[j] = static_cast<double>(matrix[i][j]);
        return cells;
    };
    graphread::NoArcFinder finder(m);
    for (std::size_t i = 0; i < size; ++i)
        if (rowValues(i) == size) finder.row(static_cast<int>(i), values.data());
    m.foundNoArc = finder.found();
    bool network = false;
    if constexpr (!std::is_same_v<W, bool>) {
        for (std::size_t i = 0; i < size && !network; ++i) {
            const std::size_t cells = rowValues(i);
            for (std::size_t j = 0; j < cells && !network; ++j)
                network = values[j] != 1 && !graphread::isNoArc(m, values[j]);
        }
    }
    if (network) m.kind += 1;
    for (int i = 0; i < n; ++i) {
        if (!graphread::vectorRow(m, i, graphread::rowSize(std::size(matrix[static_cast<std::size_t>(i)])))) continue;
        rowValues(static_cast<std::size_t>(i));
        graphread::addMatrixRow(m, i, values.data());
    }
    graphread::finishContainerMatrix(m);
    return m;
}

// A matrix in vectors, its direction as the style says.
template <typename W>
GraphModel readAdjacencyMatrix(const std::vector<std::vector<W>>& matrix, const GraphStyle& style) {
    return readMatrixRows(matrix, style, false);
}

}  // namespace dsview
