#include "dsview/graph/storage/storagerouter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "dsview/draw/dsroutes.h"

namespace dsview {

namespace {

// A track lies this far from the gap's upper (left) edge at the least, and
// the last one leaves room below (right of) it for an arrow's head.
constexpr int kNear = 5;
constexpr int kHeadRoom = 10;
// A column's tracks leave a longer last piece into a box's left side, so
// that the arrow's head stands on a line of its own.
constexpr int kSideRoom = 14;
// Places on a box's left side, from its middle: a chain's own arrow in
// the middle, others above and below.
constexpr int kLeftEntries[] = {0, -StorageRouter::kTrackStep, StorageRouter::kTrackStep};
constexpr int kLeftEntryCount = 3;

// Positions along a gap, in half-steps: a row (column) body is odd, the
// gap before it even.
int rowBody(int row) { return 2 * row + 1; }
int rowGap(int gap) { return 2 * gap; }
int colBody(int col) { return 2 * (col + 1) + 1; }
int colGap(int col) { return 2 * (col + 1); }

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

StorageRouter::StorageRouter(int rows, int cols)
    : m_Rows(std::max(rows, 0)),
      m_Cols(std::max(cols, 0)),
      m_RowCols(at(m_Rows)),
      m_ColRows(at(m_Cols + 1)),
      m_RowTracks(at(m_Rows + 1), 0),
      m_ColTracks(at(m_Cols + 1), 0) {}

void StorageRouter::Add(const Pointer& p) { m_Pointers.push_back(p); }

void StorageRouter::Occupy(int row, int col) {
    if (row < 0 || row >= m_Rows || col < -1 || col >= m_Cols) return;
    m_RowCols[at(row)].push_back(col);
    m_ColRows[at(col + 1)].push_back(row);
}

bool StorageRouter::rowFree(int row, int colA, int colB) const {
    const std::vector<int>& cols = m_RowCols[at(row)];
    const auto it = std::upper_bound(cols.begin(), cols.end(), std::min(colA, colB));
    return it == cols.end() || *it >= std::max(colA, colB);
}

bool StorageRouter::colFree(int col, int rowA, int rowB) const {
    const std::vector<int>& rows = m_ColRows[at(col + 1)];
    const auto it = std::upper_bound(rows.begin(), rows.end(), std::min(rowA, rowB));
    return it == rows.end() || *it >= std::max(rowA, rowB);
}

int StorageRouter::room(int tracks) {
    return tracks > 0 ? kNear + kTrackStep * (tracks - 1) + 1 + kHeadRoom : 0;
}

int StorageRouter::RowGapRoom(int gap) const {
    return gap >= 0 && gap <= m_Rows ? room(m_RowTracks[at(gap)]) : 0;
}

int StorageRouter::ColGapRoom(int col) const {
    const int tracks = col >= -1 && col < m_Cols ? m_ColTracks[at(col + 1)] : 0;
    return tracks > 0 ? kNear + kTrackStep * (tracks - 1) + 1 + kSideRoom : 0;
}

// Interval colouring: each piece the lowest track on which it keeps a
// half-step clear of the pieces already there. Returns the tracks used.
int StorageRouter::assign(std::vector<Piece>& pieces, std::vector<Plan_>& plans) {
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.lo != b.lo ? a.lo < b.lo : a.hi != b.hi ? a.hi < b.hi : a.pointer < b.pointer;
    });
    std::vector<int> lastHi;
    for (const Piece& p : pieces) {
        std::size_t t = 0;
        while (t < lastHi.size() && lastHi[t] + 1 >= p.lo)
            ++t;
        if (t == lastHi.size()) lastHi.push_back(p.hi);
        lastHi[t] = p.hi;
        Plan_& plan = plans[at(p.pointer)];
        (p.which == 0 ? plan.leave : p.which == 1 ? plan.column : plan.arrive) = static_cast<int>(t);
    }
    return static_cast<int>(lastHi.size());
}

void StorageRouter::Plan() {
    for (std::vector<int>& cols : m_RowCols)
        std::sort(cols.begin(), cols.end());
    for (std::vector<int>& rows : m_ColRows)
        std::sort(rows.begin(), rows.end());
    const std::size_t count = m_Pointers.size();
    m_Plans.assign(count, Plan_{Shape::Hook});

    // The shapes, and the places on the targets' sides: the straight ones
    // first, in the middle (left) or at the field's own x (top).
    using Key = unsigned long long;
    auto cell = [this](int row, int col) { return static_cast<Key>(row) * static_cast<Key>(m_Cols + 1) + static_cast<Key>(col + 1); };
    std::vector<std::pair<Key, int>> leftOf, topOf;
    std::vector<Key> across;  // the cells a straight arrow enters from the left
    for (std::size_t k = 0; k < count; ++k) {
        const Pointer& p = m_Pointers[k];
        Plan_& plan = m_Plans[k];
        const int id = static_cast<int>(k);
        if (p.side == Side::Left) {
            const bool straight =
                p.toRow == p.row && p.toCol > p.col && p.rightmost && rowFree(p.row, p.col, p.toCol);
            plan.shape = straight ? Shape::Across : Shape::Hook;
            if (straight) across.push_back(cell(p.toRow, p.toCol));
            else leftOf.emplace_back(cell(p.toRow, p.toCol), id);
        } else if (p.toCol == p.col && p.toRow > p.row && colFree(p.col, p.row, p.toRow)) {
            plan.shape = Shape::Down;
        } else {
            plan.shape = p.toRow == p.row + 1 ? Shape::Step : Shape::Around;
            topOf.emplace_back(cell(p.toRow, p.toCol), id);
        }
    }
    std::sort(across.begin(), across.end());
    // Arrows from above take the upper places, from the left the left ones,
    // so that they do not cross at the box.
    auto byRow = [this](const std::pair<Key, int>& a, const std::pair<Key, int>& b) {
        return a.first != b.first ? a.first < b.first
                                  : std::make_pair(m_Pointers[at(a.second)].row, a.second) <
                                        std::make_pair(m_Pointers[at(b.second)].row, b.second);
    };
    auto byCol = [this](const std::pair<Key, int>& a, const std::pair<Key, int>& b) {
        return a.first != b.first ? a.first < b.first
                                  : std::make_pair(m_Pointers[at(a.second)].col, a.second) <
                                        std::make_pair(m_Pointers[at(b.second)].col, b.second);
    };
    std::sort(leftOf.begin(), leftOf.end(), byRow);
    std::sort(topOf.begin(), topOf.end(), byCol);
    for (std::size_t i = 0; i < leftOf.size();) {
        std::size_t j = i;
        while (j < leftOf.size() && leftOf[j].first == leftOf[i].first)
            ++j;
        // With an arrow straight across, the middle is taken; a lone arrow
        // takes it otherwise.
        const bool middleTaken = std::binary_search(across.begin(), across.end(), leftOf[i].first);
        std::vector<int> places;
        for (int e = 0; e < kLeftEntryCount; ++e)
            if (!(middleTaken && kLeftEntries[e] == 0)) places.push_back(kLeftEntries[e]);
        std::sort(places.begin(), places.end());
        if (j - i == 1 && !middleTaken) places.assign(1, 0);
        for (std::size_t k = i; k < j; ++k)
            m_Plans[at(leftOf[k].second)].entry = places[(k - i) % places.size()];
        i = j;
    }
    for (std::size_t i = 0; i < topOf.size();) {
        std::size_t j = i;
        while (j < topOf.size() && topOf[j].first == topOf[i].first)
            ++j;
        for (std::size_t k = i; k < j; ++k)
            m_Plans[at(topOf[k].second)].entry = static_cast<int>(k - i);
        i = j;
    }

    // The pieces in each gap, then their tracks. In a row gap the pieces that
    // leave the row above come first (nearest it), those that arrive at the
    // row below after them.
    std::vector<std::vector<Piece>> leaving(at(m_Rows + 1)), arriving(at(m_Rows + 1)), columns(at(m_Cols + 1));
    for (std::size_t k = 0; k < count; ++k) {
        const Pointer& p = m_Pointers[k];
        const int id = static_cast<int>(k);
        const int below = std::min(p.row + 1, m_Rows);
        switch (m_Plans[k].shape) {
            case Shape::Across:
            case Shape::Down:
                break;
            case Shape::Hook:
                leaving[at(below)].push_back(Piece{std::min(colBody(p.col), colGap(p.toCol)),
                                                   std::max(colBody(p.col), colGap(p.toCol)), id, 0});
                columns[at(p.toCol + 1)].push_back(Piece{std::min(rowGap(below), rowBody(p.toRow)),
                                                         std::max(rowGap(below), rowBody(p.toRow)), id, 1});
                break;
            case Shape::Step:
                leaving[at(below)].push_back(Piece{std::min(colBody(p.col), colBody(p.toCol)),
                                                   std::max(colBody(p.col), colBody(p.toCol)), id, 0});
                break;
            case Shape::Around:
                leaving[at(below)].push_back(Piece{std::min(colBody(p.col), colGap(p.toCol)),
                                                   std::max(colBody(p.col), colGap(p.toCol)), id, 0});
                columns[at(p.toCol + 1)].push_back(Piece{std::min(rowGap(below), rowGap(p.toRow)),
                                                         std::max(rowGap(below), rowGap(p.toRow)), id, 1});
                arriving[at(p.toRow)].push_back(Piece{colGap(p.toCol), colBody(p.toCol), id, 2});
                break;
        }
    }
    for (int g = 0; g <= m_Rows; ++g) {
        const int first = assign(leaving[at(g)], m_Plans);
        const int second = assign(arriving[at(g)], m_Plans);
        for (const Piece& p : arriving[at(g)])
            m_Plans[at(p.pointer)].arrive += first;
        m_RowTracks[at(g)] = first + second;
    }
    for (int c = 0; c <= m_Cols; ++c)
        m_ColTracks[at(c)] = assign(columns[at(c)], m_Plans);
}

void StorageRouter::Route(const Geometry& g, DsRoutes& routes) const {
    const int h = g.boxHeight;
    auto gapTop = [&](int gap) { return gap == 0 ? g.firstGapTop : g.rowTops[at(gap - 1)] + h; };
    auto rowTrack = [&](int gap, int t) { return gapTop(gap) + kNear + kTrackStep * t; };
    auto colTrack = [&](int col, int t) { return g.colLefts[at(col + 1)] - kSideRoom - kTrackStep * t; };
    // Places on a top side lie in the box's first field, which is never a pointer.
    const int topPlaces = std::max(1, (g.firstFieldWidth - 6) / kTrackStep + 1);
    for (std::size_t k = 0; k < m_Pointers.size(); ++k) {
        const Pointer& p = m_Pointers[k];
        const Plan_& plan = m_Plans[k];
        const int fx = g.colLefts[at(p.col + 1)] + p.fieldX;
        const int cy = g.rowTops[at(p.row)] + h / 2;
        const int left = g.colLefts[at(p.toCol + 1)];
        const int top = g.rowTops[at(p.toRow)];
        const int below = std::min(p.row + 1, m_Rows);
        const int ye = top + h / 2 + plan.entry;
        const int tx = left + kTrackStep * (1 + plan.entry % topPlaces);
        int xy[2 * DsRoutes::kMaxPoints];
        int n = 0;
        auto push = [&](int x, int y) {
            xy[n++] = x;
            xy[n++] = y;
        };
        push(fx, cy);
        switch (plan.shape) {
            case Shape::Across:
                push(left, cy);
                break;
            case Shape::Down:
                push(fx, top);
                break;
            case Shape::Hook: {
                const int y1 = rowTrack(below, plan.leave), xc = colTrack(p.toCol, plan.column);
                push(fx, y1);
                push(xc, y1);
                push(xc, ye);
                push(left, ye);
                break;
            }
            case Shape::Step: {
                const int y1 = rowTrack(below, plan.leave);
                push(fx, y1);
                push(tx, y1);
                push(tx, top);
                break;
            }
            case Shape::Around: {
                const int y1 = rowTrack(below, plan.leave), xc = colTrack(p.toCol, plan.column);
                const int y2 = rowTrack(p.toRow, plan.arrive);
                push(fx, y1);
                push(xc, y1);
                push(xc, y2);
                push(tx, y2);
                push(tx, top);
                break;
            }
        }
        routes.Add(xy, n / 2, p.colour, p.thick);
    }
}

}  // namespace dsview
