// The matrix: which cells hold arcs, and an undirected matrix compared with
// its mirror.
#include <algorithm>
#include <climits>
#include <cmath>

#include "dsview/dsview.h"
#include "dsview/graph/containergraph.h"
#include "dsview/graph/graphreader.h"
#include "graph/read/chainwalker.h"

namespace dsview {

namespace {

// Until setNoArc is called, both 0 and the textbooks' infinity mean no arc.
bool g_noArcSet = false;
// Counts only while g_noArcSet is true. Both variables are shared by the whole process, so a
// choice made for one matrix holds for the next until useDefaultNoArc takes it back.
int g_noArc = 0;

// Floating-point infinity never is a weight.
bool isNoArc(double v) {
    // Comes before the look at g_noArcSet, so positive infinity means no arc whatever value
    // setNoArc chose. Negative infinity goes on to the comparison below.
    if (std::isinf(v) && v > 0) return true;
    // A chosen value replaces both defaults: after setNoArc(-1), cells holding 0 or INT_MAX are
    // arcs of that weight.
    return g_noArcSet ? v == g_noArc : (v == 0 || v == INT_MAX);
}

// The value drawn as infinity beyond what isNoArc says: the type's maximum
// and what the cells showed, unless setNoArc chose one value.
bool isOtherNoArc(const GraphModel& m, double v) {
    if (g_noArcSet) return false;
    // In either field 0 stands for "no such value", hence the tests before comparing.
    return (m.cellTypeMax != 0 && v == m.cellTypeMax) || (m.foundNoArc != 0 && v == m.foundNoArc);
}

std::string cellName(int row, int column) {
    return "arcs[" + std::to_string(row) + "][" + std::to_string(column) + "]";
}

std::string valueText(double v) {
    char text[24];
    formatCellValue(v, text);
    return text;
}

}  // namespace

// Must be called before the rows are added: addMatrixRow sorts cells into arcs and no-arcs as it
// meets them, and cells already sorted are not looked at again.
void setNoArc(int value) {
    g_noArcSet = true;
    g_noArc = value;
}

namespace graphread {

bool isNoArc(double value) {
    return dsview::isNoArc(value);
}

bool isNoArc(const GraphModel& m, double value) {
    return dsview::isNoArc(value) || isOtherNoArc(m, value);
}

// Keeps the largest value, the second largest distinct one, and how often the largest stands on
// and off the diagonal. Row 0 holding 5, 9, 9, 7 ends with largest 9, seen twice off the diagonal,
// and second 7: the 5 was second until the 7 came.
void NoArcFinder::row(int i, const double* values) {
    const int n = m_Model.vertexCount();
    for (int j = 0; j < n; ++j) {
        const double v = values[j];
        if (i == j) ++m_Diagonal; else ++m_Off;
        // Such cells are already counted in m_Diagonal or m_Off, so the shares in found() are of
        // all cells. NaN must stay out: as the first value it would become m_Max, and no later
        // comparison with it would hold.
        if (isNoArc(m_Model, v) || std::isnan(v)) continue;
        if (!m_Any || v > m_Max) {
            if (m_Any) {
                m_Second = m_AnySecond ? std::max(m_Second, m_Max) : m_Max;
                m_AnySecond = true;
            }
            m_Max = v;
            m_Any = true;
            // The counts belonged to the previous maximum; the line after the branches counts this
            // cell for the new one.
            m_MaxOnDiagonal = m_MaxOff = 0;
        } else if (v < m_Max && (!m_AnySecond || v > m_Second)) {
            m_Second = v;
            m_AnySecond = true;
        }
        if (v == m_Max) ++(i == j ? m_MaxOnDiagonal : m_MaxOff);
    }
}

// Returns the value that seems to stand for infinity, or 0 for none. With 4 vertices there are 12
// cells off the diagonal: a largest value of 9999 over a second of 12 passes the factor of ten,
// and is taken if it fills at least 3 of those 12 or the whole diagonal.
double NoArcFinder::found() const {
    // A maximum of 1 or less is never taken, so the ones of an unweighted matrix stay arcs.
    if (g_noArcSet || !m_Any || m_Max <= 1) return 0;
    // The floor of 1.0 keeps small weights from lowering the bar: over a second value of 0.5 the
    // largest must still reach 10. A matrix with a single distinct value skips this test.
    if (m_AnySecond && m_Max < 10 * std::max(m_Second, 1.0)) return 0;
    const bool wholeDiagonal = m_Diagonal > 0 && m_MaxOnDiagonal == m_Diagonal;
    const bool quarter = m_Off > 0 && 4 * m_MaxOff >= m_Off;
    return wholeDiagonal || quarter ? m_Max : 0;
}

void useDefaultNoArc() {
    g_noArcSet = false;
    g_noArc = 0;
}

namespace {

// Marks in rowNull: 0 for an ordinary row, 1 for a null row, 2 for a row vectorRow turned down. It
// is sized once, so the vertex count must be final before the first row is added.
void sizeRows(GraphModel& m) {
    if (m.rowNull.empty()) m.rowNull.assign(static_cast<std::size_t>(m.vertexCount()), 0);
}

// A binary search, so arcCells must be ascending by index; with 4 vertices, row 2, column 1 is
// index 9. The pointer leads into the vector and lasts only until arcCells grows.
GraphModel::Cell* findCell(GraphModel& m, int row, int column) {
    if (!m.hasVertex(row) || !m.hasVertex(column)) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row) * m.labels.size() + static_cast<std::size_t>(column);
    const auto it = std::lower_bound(m.arcCells.begin(), m.arcCells.end(), index,
                                     [](const GraphModel::Cell& c, std::size_t i) { return c.index < i; });
    return it != m.arcCells.end() && it->index == index ? &*it : nullptr;
}

}  // namespace

// Rows must come in ascending order, each once: both cell lists are only appended to, and are
// later searched as sorted lists.
void addMatrixRow(GraphModel& m, int row, const double* values) {
    sizeRows(m);
    const std::size_t n = m.labels.size();
    const std::size_t base = static_cast<std::size_t>(row) * n;
    for (std::size_t j = 0; j < n; ++j) {
        const double v = values[j];
        if (isNoArc(m, v)) {
            // Only no-arc cells holding something other than 0 are remembered, so that the matrix
            // can be drawn with infinity there.
            if (v != 0) m.otherNoArcCells.push_back(base + j);
        } else {
            m.arcCells.push_back(GraphModel::Cell{base + j, v, false});
        }
    }
}

void nullMatrixRow(GraphModel& m, int row) {
    sizeRows(m);
    m.rowNull[static_cast<std::size_t>(row)] = 1;
}

// Returns whether the caller may hand the row's cells to addMatrixRow, which reads a full row of
// them. With 4 vertices a row of 3 cells is refused and later reported as short; a negative count
// is reported as a row that is absent. Surplus cells are no ground for refusal.
bool vectorRow(GraphModel& m, int row, int cells) {
    sizeRows(m);
    if (m.rowCells.empty()) m.rowCells.assign(static_cast<std::size_t>(m.vertexCount()), -1);
    m.rowCells[static_cast<std::size_t>(row)] = cells;
    if (cells >= m.vertexCount()) return true;
    m.rowNull[static_cast<std::size_t>(row)] = 2;
    return false;
}

// Without a stored kind: undirected when every arc off the diagonal has its
// mirror, of the same value; a network when an arc holds another value than 1.
static void decideKind(GraphModel& m) {
    const std::size_t un = static_cast<std::size_t>(m.vertexCount());
    bool network = false, symmetric = true, offDiagonal = false;
    for (const GraphModel::Cell& c : m.arcCells) {
        network = network || c.value != 1;
        const int i = static_cast<int>(c.index / un), j = static_cast<int>(c.index % un);
        // A loop is its own mirror and says nothing about symmetry.
        if (i == j) continue;
        offDiagonal = true;
        const GraphModel::Cell* mirror = findCell(m, j, i);
        symmetric = symmetric && mirror != nullptr && mirror->value == c.value;
    }
    // Without an arc off the diagonal the kind is directed, so an empty matrix becomes DG. Adding
    // 1 relies on each network kind being numbered right after its graph kind.
    m.kind = (symmetric && offDiagonal ? UDG : DG) + (network ? 1 : 0);
}

static void finishMatrixArcs(GraphModel& m) {
    if (!m.arcsRead) return;
    const int n = m.vertexCount();
    if (m.arcsNull) {
        say(m, "the graph has " + std::to_string(n) + " " + vertexWord(n) + " and arcnum " +
                   std::to_string(m.arcnum) + ", but arcs is null; it is drawn without arcs");
        return;
    }
    // Reads a mark for every vertex, so rowNull must have been sized by one of the row functions
    // above.
    std::vector<std::string> nullRows;
    for (int i = 0; i < n; ++i)
        if (m.rowNull[static_cast<std::size_t>(i)] == 1) nullRows.push_back(std::to_string(i));
    if (!nullRows.empty()) {
        say(m, std::string(nullRows.size() == 1 ? "row " : "rows ") + listed(nullRows) + " of arcs " +
                   (nullRows.size() == 1 ? "is" : "are") + " null; " + (nullRows.size() == 1 ? "its" : "their") +
                   " arcs are not drawn");
    }
    std::vector<std::string> shortRows;
    std::vector<std::string> absentRows;
    for (int i = 0; i < n; ++i) {
        if (m.rowNull[static_cast<std::size_t>(i)] != 2) continue;
        // The mark 2 comes from vectorRow, which sizes rowCells first, so there is a count to
        // read.
        const int cells = m.rowCells[static_cast<std::size_t>(i)];
        if (cells < 0)
            absentRows.push_back(std::to_string(i));
        else
            shortRows.push_back(std::to_string(i) + " (" + std::to_string(cells) + (cells == 1 ? " cell)" : " cells)"));
    }
    if (!absentRows.empty()) {
        say(m, "arcs holds " + std::to_string(n - static_cast<int>(absentRows.size())) + " rows, not " +
                   std::to_string(n) + "; the arcs of " + (absentRows.size() == 1 ? "row " : "rows ") +
                   listed(absentRows) + " are not drawn");
    }
    if (!shortRows.empty()) {
        say(m, std::string(shortRows.size() == 1 ? "row " : "rows ") + listed(shortRows) + " of arcs " +
                   (shortRows.size() == 1 ? "holds" : "hold") + " fewer than " + std::to_string(n) + " cells; " +
                   (shortRows.size() == 1 ? "its" : "their") + " arcs are not drawn");
    }

    const std::size_t un = static_cast<std::size_t>(n);
    // Has to come before directed() is asked, as the arcs are built differently for the two kinds.
    if (m.kindFromCells) decideKind(m);
    if (m.directed()) {
        for (const GraphModel::Cell& c : m.arcCells)
            m.arcs.push_back(GraphModel::Arc{static_cast<int>(c.index / un), static_cast<int>(c.index % un),
                                             valueText(c.value), false, -1});
        return;
    }

    // Undirected: each edge once, from the cell right of the diagonal when
    // its mirror holds it too.
    std::vector<std::string> oneSided;
    std::vector<std::string> otherWeight;
    for (std::size_t k = 0; k < m.arcCells.size(); ++k) {
        // A reference, because the marks set below must reach the stored cells, from which the
        // matrix is coloured. Nothing is added to arcCells in this loop, so it and the mirror
        // pointer stay valid.
        GraphModel::Cell& c = m.arcCells[k];
        const int i = static_cast<int>(c.index / un);
        const int j = static_cast<int>(c.index % un);
        if (i == j) {
            m.arcs.push_back(GraphModel::Arc{i, j, valueText(c.value), false, -1});
            continue;
        }
        GraphModel::Cell* mirror = findCell(m, j, i);
        if (mirror != nullptr) {
            if (i > j) continue;  // drawn from the other side
            std::string weight = valueText(c.value);
            // Only a network compares the two values. With 5 in arcs[0][1] and 7 in arcs[1][0],
            // both cells are marked and the one edge is labelled "5/7".
            if (m.kind == UDN && mirror->value != c.value) {
                c.wrong = mirror->wrong = true;
                weight += "/" + valueText(mirror->value);
                otherWeight.push_back(edgeName(m, i, j, "-") + " (" + cellName(i, j) + " " +
                                      valueText(c.value) + ", " + cellName(j, i) + " " +
                                      valueText(mirror->value) + ")");
            }
            m.arcs.push_back(GraphModel::Arc{i, j, weight, c.wrong, -1});
            continue;
        }
        // Reached from either side of the diagonal: a lone cell left of it has no partner to draw
        // the edge, so it is not skipped.
        c.wrong = true;
        oneSided.push_back(cellName(i, j) + " " + valueText(c.value) + " without " + cellName(j, i));
        m.arcs.push_back(GraphModel::Arc{i, j, valueText(c.value), true, -1});
    }
    if (!oneSided.empty()) {
        say(m, "the matrix of an undirected graph is not symmetric: " +
                   counted(oneSided, "an edge is", "edges are") + " stored on one side only (" +
                   listed(oneSided) + "); drawn in red");
    }
    if (!otherWeight.empty()) {
        say(m, counted(otherWeight, "an edge has", "edges have") + " another weight in its mirror cell: " +
                   listed(otherWeight) + "; drawn in red with both weights");
    }
}

// The arcs step has several early returns; calling sayMissingEnds from here makes it run after
// each of them.
void finishMatrix(GraphModel& m) {
    finishMatrixArcs(m);
    sayMissingEnds(m);
}

}  // namespace graphread
}  // namespace dsview
