// The readers: each walks a graph record once and hands back its model
// (graphmodel.h). A reader is a template over a few accessors of the record's
// members (recordaccess.h has those of this library's records, learnergraph.h
// those of a program's own), so another record type is one more set of
// accessors; everything that does not depend on the record type, the checks
// above all, lives in src/graph/read/. Nothing here knows a record type.
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dsview/graph/graphmodel.h"

namespace dsview {
namespace graphread {

// Undoes setNoArc: 0 and INT_MAX mean no arc again (for tests).
void useDefaultNoArc();

// ---- the parts that do not depend on the record type -------------------------

// A model with the record's counts and kind; an unknown kind is said here.
GraphModel begin(GraphForm form, int kind, int vexnum, int arcnum);
// There are vertices but the vertex array (named as the record names it) is
// null: the labels are "?", and it is said.
void missingVertexArray(GraphModel& m, const char* name);
// The vertex array (or a matrix's rows) holds only `capacity` of them (a
// fixed array, a vector; -1: a pointer, as many as vexnum says): beyond them
// nothing is read, and a vexnum larger than that is said.
void limitVertices(GraphModel& m, int capacity, const char* name, const char* what = "vertices");

// Whether a cell of m's matrix means no arc: 0 and INT_MAX (or the one
// value setNoArc gave), infinity, and the model's type maximum and found value.
bool isNoArc(const GraphModel& m, double value);

// A matrix without a kind may keep its own infinity, a course's MaxInt
// 32767: the largest value, where it stands on the whole diagonal or in a
// quarter of the other cells at least, and is ten times any other value.
// The rows go through row() in a first pass; found() is that value, or 0.
class NoArcFinder {
public:
    explicit NoArcFinder(const GraphModel& m) : m_Model(m) {}
    void row(int i, const double* values);
    double found() const;

private:
    const GraphModel& m_Model;
    double m_Max = 0, m_Second = 0;
    bool m_Any = false, m_AnySecond = false;
    long long m_MaxOnDiagonal = 0, m_Diagonal = 0, m_MaxOff = 0, m_Off = 0;
};

// The matrix, row by row: values holds the row's vertexCount() cells.
void addMatrixRow(GraphModel& m, int row, const double* values);
void nullMatrixRow(GraphModel& m, int row);
// A row of vectors holds `cells` cells (-1: arcs has no such row): false
// when that is fewer than vertexCount(), and the row is not read.
bool vectorRow(GraphModel& m, int row, int cells);
void finishMatrix(GraphModel& m);

// The chains of the list forms, walked over m.heads and m.boxes.
void finishAdjacencyList(GraphModel& m);
void finishOrthogonalList(GraphModel& m);
void finishMultilist(GraphModel& m);
// Arcs that a learner's lists or boxes hold more than once (the same ends,
// the same weight: an edge typed twice), each said and kept once with its
// count, which the circle shows beside it.
void mergeRepeatedArcs(GraphModel& m);

// The boxes reached from the vertex heads through any pointer, each read
// once, numbered in the order they are first met; reading all after each
// head numbers a well-formed chain's boxes in chain order.
template <typename Node>
class BoxIndex {
public:
    explicit BoxIndex(GraphModel& m) : m_Model(m) {}

    // The number of the box at p (-1 for null); a box met for the first time
    // is read later, by readAll.
    int idOf(const Node* p) {
        if (p == nullptr) return -1;
        const auto found = m_Ids.emplace(p, static_cast<int>(m_Model.boxes.size()));
        if (found.second) {
            m_Model.boxes.emplace_back();
            m_Pending.emplace_back(p, found.first->second);
        }
        return found.first->second;
    }

    // read(node, box, *this) fills a box from its node, asking idOf for its
    // links, until every box reached has been read.
    template <typename Read>
    void readAll(Read read) {
        while (!m_Pending.empty()) {
            const std::pair<const Node*, int> next = m_Pending.back();
            m_Pending.pop_back();
            GraphModel::Box box;
            read(*next.first, box, *this);
            m_Model.boxes[static_cast<std::size_t>(next.second)] = std::move(box);
        }
    }

private:
    GraphModel& m_Model;
    std::unordered_map<const Node*, int> m_Ids;
    std::vector<std::pair<const Node*, int>> m_Pending;
};

// Reads the labels; true when the vertex heads can be read too.
template <typename A, typename Vertex>
bool readLabels(GraphModel& m, const Vertex* vertices, const char* name) {
    const int n = m.vertexCount();
    if (n == 0) return false;
    if (vertices == nullptr) {
        missingVertexArray(m, name);
        return false;
    }
    for (int i = 0; i < n; ++i)
        m.labels[static_cast<std::size_t>(i)] = A::label(vertices[i]);
    return true;
}

}  // namespace graphread

// ---- the readers ----------------------------------------------------------------
//
// A (all static): kind(g), vexnum(g), arcnum(g), vertices(g) (the vertex
// array, or null), capacity(g) (the vertices it holds, -1 for as many as
// vexnum says) and label(vertex) (a string), and per form:
//   matrix           matrix(g) (the rows, or null), rowCapacity(g) (the rows
//                    and columns a fixed array holds, else -1), rowCount(g)
//                    (the rows a vector holds, else -1), row(matrix, i) (a
//                    row, or null), cellCount(matrix, i) (its cells, -1 for
//                    as many as needed), value(cell) (a number)
//   adjacency list   firstarc(vertex); adj(node), weight(node) (a string),
//                    nextarc(node)
//   orthogonal list  firstin(vertex), firstout(vertex); tailvex(box),
//                    headvex(box), hlink(box), tlink(box), weight(box)
//   multilist        firstedge(vertex); mark(box), ivex(box), jvex(box),
//                    ilink(box), jlink(box), weight(box)

template <typename A, typename G>
GraphModel readMatrix(const G& g) {
    GraphModel m = graphread::begin(GraphForm::Matrix, A::kind(g), A::vexnum(g), A::arcnum(g));
    m.cellTypeMax = A::typeMax();
    m.kindFromCells = !A::kHasKind;
    graphread::limitVertices(m, A::capacity(g), "vexs");
    graphread::limitVertices(m, A::rowCapacity(g), "arcs", "rows");
    graphread::readLabels<A>(m, A::vertices(g), "vexs");
    const int n = m.vertexCount();
    if (m.arcsRead) {
        const auto* rows = A::matrix(g);
        const int rowCount = A::rowCount(g);
        if (rows == nullptr && rowCount < 0) {
            m.arcsNull = true;
        } else {
            std::vector<double> values(static_cast<std::size_t>(n));
            // Without a kind the rows are read twice: first for a value of
            // their own that means no arc, then for the arcs.
            graphread::NoArcFinder finder(m);
            for (int pass = m.kindFromCells ? 0 : 1; pass < 2; ++pass) {
                for (int i = 0; i < n; ++i) {
                    if (rowCount >= 0 && i >= rowCount) {
                        if (pass == 1) graphread::vectorRow(m, i, -1);
                        continue;
                    }
                    const int cells = A::cellCount(rows, i);
                    if (cells >= 0 && cells < n) {
                        if (pass == 1) graphread::vectorRow(m, i, cells);
                        continue;
                    }
                    if (cells >= 0 && pass == 1) graphread::vectorRow(m, i, cells);
                    const auto* row = A::row(rows, i);
                    if (row == nullptr) {
                        if (pass == 1) graphread::nullMatrixRow(m, i);
                        continue;
                    }
                    for (int j = 0; j < n; ++j)
                        values[static_cast<std::size_t>(j)] = A::value(row[j]);
                    if (pass == 0)
                        finder.row(i, values.data());
                    else
                        graphread::addMatrixRow(m, i, values.data());
                }
                if (pass == 0) m.foundNoArc = finder.found();
            }
        }
    }
    graphread::finishMatrix(m);
    return m;
}

template <typename A, typename G>
GraphModel readAdjacencyList(const G& g) {
    GraphModel m = graphread::begin(GraphForm::AdjacencyList, A::kind(g), A::vexnum(g), A::arcnum(g));
    graphread::limitVertices(m, A::capacity(g), "vertices");
    const auto* vertices = A::vertices(g);
    if (graphread::readLabels<A>(m, vertices, "vertices") && m.arcsRead) {
        using Node = std::remove_cv_t<std::remove_pointer_t<decltype(A::firstarc(vertices[0]))>>;
        graphread::BoxIndex<Node> index(m);
        const auto read = [](const Node& p, GraphModel::Box& box, graphread::BoxIndex<Node>& ids) {
            box.end[0] = A::adj(p);
            box.weight = A::weight(p);
            box.link[0].box = ids.idOf(A::nextarc(p));
        };
        m.heads.resize(static_cast<std::size_t>(m.vertexCount()));
        for (int i = 0; i < m.vertexCount(); ++i) {
            m.heads[static_cast<std::size_t>(i)].first.box = index.idOf(A::firstarc(vertices[i]));
            index.readAll(read);
        }
    }
    graphread::finishAdjacencyList(m);
    return m;
}

template <typename A, typename G>
GraphModel readOrthogonalList(const G& g) {
    GraphModel m = graphread::begin(GraphForm::OrthogonalList, A::kind(g), A::vexnum(g), A::arcnum(g));
    graphread::limitVertices(m, A::capacity(g), "xlist");
    const auto* vertices = A::vertices(g);
    if (graphread::readLabels<A>(m, vertices, "xlist") && m.arcsRead) {
        using Node = std::remove_cv_t<std::remove_pointer_t<decltype(A::firstin(vertices[0]))>>;
        graphread::BoxIndex<Node> index(m);
        const auto read = [](const Node& p, GraphModel::Box& box, graphread::BoxIndex<Node>& ids) {
            box.end[0] = A::tailvex(p);
            box.end[1] = A::headvex(p);
            box.weight = A::weight(p);
            box.link[0].box = ids.idOf(A::hlink(p));
            box.link[1].box = ids.idOf(A::tlink(p));
        };
        m.heads.resize(static_cast<std::size_t>(m.vertexCount()));
        for (int i = 0; i < m.vertexCount(); ++i) {
            GraphModel::Head& head = m.heads[static_cast<std::size_t>(i)];
            head.out.box = index.idOf(A::firstout(vertices[i]));
            index.readAll(read);
            head.first.box = index.idOf(A::firstin(vertices[i]));
            index.readAll(read);
        }
    }
    graphread::finishOrthogonalList(m);
    return m;
}

template <typename A, typename G>
GraphModel readMultilist(const G& g) {
    GraphModel m = graphread::begin(GraphForm::Multilist, A::kind(g), A::vexnum(g), A::arcnum(g));
    graphread::limitVertices(m, A::capacity(g), "adjmulist");
    const auto* vertices = A::vertices(g);
    if (graphread::readLabels<A>(m, vertices, "adjmulist") && m.arcsRead) {
        using Node = std::remove_cv_t<std::remove_pointer_t<decltype(A::firstedge(vertices[0]))>>;
        graphread::BoxIndex<Node> index(m);
        const auto read = [](const Node& p, GraphModel::Box& box, graphread::BoxIndex<Node>& ids) {
            box.mark = A::mark(p);
            box.end[0] = A::ivex(p);
            box.end[1] = A::jvex(p);
            box.weight = A::weight(p);
            box.link[0].box = ids.idOf(A::ilink(p));
            box.link[1].box = ids.idOf(A::jlink(p));
        };
        m.heads.resize(static_cast<std::size_t>(m.vertexCount()));
        for (int i = 0; i < m.vertexCount(); ++i) {
            m.heads[static_cast<std::size_t>(i)].first.box = index.idOf(A::firstedge(vertices[i]));
            index.readAll(read);
        }
    }
    graphread::finishMultilist(m);
    return m;
}

}  // namespace dsview
