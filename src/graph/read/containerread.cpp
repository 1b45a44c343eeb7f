// Graphs kept in standard containers: the lists chained as a record's would
// be, so that the checks of the adjacency lists and of the matrix serve
// them unchanged.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dsview/graph/containergraph.h"
#include "dsview/label.h"
#include "graph/read/chainwalker.h"

namespace dsview {
namespace graphread {

// Builds on begin, then sets the wording and flags for a graph that has no record of its own.
// Labels come from the style as far as they reach, and the remaining vertices are labelled by
// their index.
GraphModel beginContainer(GraphForm form, int kind, int n, int arcnum, const GraphStyle& style) {
    GraphModel m = begin(form, kind, n, arcnum);
    GraphModel::Fields& f = m.fields;
    f.container = true;
    f.vectorRows = form == GraphForm::Matrix;
    f.hasArcCount = false;
    f.hasKind = false;
    f.chain = "list";
    f.chainShort = "list";
    const std::size_t given = style.labels.size();
    for (std::size_t i = 0; i < m.labels.size(); ++i) {
        std::string& label = m.labels[i];
        if (i < given) {
            label = style.labels[i];
            cutLabel(label, 0);
        } else {
            label = std::to_string(i);
        }
    }
    // A style without labels is no mismatch. With 3 labels for 5 vertices the line says that
    // vertices 3 to 4 are shown by their numbers; with 5 for 3, that the last 2 are not used.
    if (given != 0 && given != m.labels.size()) {
        const std::size_t count = m.labels.size();
        std::string text = "the style gives " + std::to_string(given) + (given == 1 ? " label" : " labels") +
                           " for " + std::to_string(count) + " " + vertexWord(n) + "; ";
        if (given < count) {
            text += count - given == 1 ? "vertex " + std::to_string(given) + " is"
                                       : "vertices " + std::to_string(given) + " to " + std::to_string(count - 1) +
                                             " are";
            text += " shown by " + std::string(count - given == 1 ? "its number" : "their numbers");
        } else {
            text += "the last " + std::to_string(given - count) + " are not used";
        }
        say(m, text);
    }
    return m;
}

namespace {

// Whether every arc of the lists has its way back, of the same weight, as
// an undirected graph's lists hold each edge; and they hold one at least.
bool symmetricLists(const GraphModel& m) {
    using Arc = std::tuple<int, int, std::string>;
    // Every arc goes into there as it is and into back with its ends swapped. Sorted, the two are
    // equal exactly when each arc has a partner the other way, repeats included: 0 to 1 and 1 to
    // 0, both of weight 5, match, but a weight of 6 on one of them breaks it.
    std::vector<Arc> there, back;
    // Runs on across the rows, because the boxes of all lists lie one after another in m.boxes.
    int k = 0;
    for (int i = 0; i < m.vertexCount(); ++i)
        for (int c = 0; c < m.rowCells[static_cast<std::size_t>(i)]; ++c, ++k) {
            const GraphModel::Box& b = m.boxes[static_cast<std::size_t>(k)];
            there.emplace_back(i, b.end[0], b.weight);
            back.emplace_back(b.end[0], i, b.weight);
        }
    std::sort(there.begin(), there.end());
    std::sort(back.begin(), back.end());
    // A loop is its own way back, so lists holding nothing but loops would pass as symmetric; one
    // arc between two different vertices is required.
    const bool edge = std::any_of(there.begin(), there.end(), [](const Arc& a) { return std::get<0>(a) != std::get<1>(a); });
    return edge && there == back;
}

}  // namespace

void finishContainerLists(GraphModel& m) {
    if (m.arcsRead) {
        const int n = m.vertexCount();
        m.heads.resize(static_cast<std::size_t>(n));
        // Rebuilds the chains from the row sizes alone. Sizes 2, 0, 1 give heads 0, -1, 2; box 0
        // links to box 1, and boxes 1 and 2 end their chains with -1.
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const int size = m.rowCells[static_cast<std::size_t>(i)];
            m.heads[static_cast<std::size_t>(i)].first.box = size > 0 ? k : -1;
            for (int c = 0; c < size; ++c, ++k)
                m.boxes[static_cast<std::size_t>(k)].link[0].box = c + 1 < size ? k + 1 : -1;
        }
        // DG and DN become UDG and UDN.
        if (m.kindFromCells && symmetricLists(m)) m.kind += 2;
    }
    // The kind has to be settled before this call, which pairs up the nodes of both ends only for
    // an undirected graph. Merging comes after it because it works on the arcs made here.
    finishAdjacencyList(m);
    mergeRepeatedArcs(m);
}

void finishContainerMatrix(GraphModel& m) {
    const int n = m.vertexCount();
    std::vector<std::string> longRows;
    // Only rows longer than the number of rows are named here. With 3 rows and 5 cells in row 1,
    // the line names row 1 and says that the cells beyond column 2 are not read.
    for (std::size_t i = 0; i < m.rowCells.size(); ++i)
        if (m.rowCells[i] > n)
            longRows.push_back(std::to_string(i) + " (" + std::to_string(m.rowCells[i]) + " cells)");
    if (!longRows.empty()) {
        say(m, "the matrix is not square: " + std::string(longRows.size() == 1 ? "row " : "rows ") + listed(longRows) +
                   (longRows.size() == 1 ? " holds" : " hold") + " more than its " + std::to_string(n) +
                   " rows; the cells beyond column " + std::to_string(n - 1) + " are not read");
    }
    finishMatrix(m);
}

}  // namespace graphread
}  // namespace dsview
