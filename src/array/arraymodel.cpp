/*
 * Collects the data of an array picture: columns, record fields, marks on wrong values and chains
 * of linked cells, with the problems found on the way. The wrong marks are kept sorted and without
 * duplicates, because isWrong finds them by binary search. walkChain reads the links and the cell
 * count, so both must be in place before it runs. Problems pile up through say until
 * reportProblems sends them out.
 */
#include "dsview/array/arraymodel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/message.h"

namespace dsview {

namespace {

// markWrong and isWrong must both use this order, cell first and then column, or the search would
// miss marks.
bool before(const ArrayModel::Wrong& a, const ArrayModel::Wrong& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.column < b.column;
}

}  // namespace

ArrayModel::Column& ArrayModel::addColumn(std::string name) {
    columns.emplace_back();
    columns.back().name = std::move(name);
    return columns.back();
}

ArrayModel::Field& ArrayModel::addField(std::string name, std::string text, Field::Kind fieldKind, bool wrong) {
    fields.push_back(Field{std::move(name), std::move(text), fieldKind, wrong});
    return fields.back();
}

void ArrayModel::markWrong(std::size_t cell, int column) {
    const Wrong w{cell, column};
    // A reader marks in ascending order; anything else is put in its place.
    if (m_Wrong.empty() || before(m_Wrong.back(), w)) {
        m_Wrong.push_back(w);
        return;
    }
    // A repeat of the last mark comes here too, since before() is false for equal marks, and is
    // then dropped. With (2,0) and (5,1) stored, (3,0) goes in between.
    const auto at = std::lower_bound(m_Wrong.begin(), m_Wrong.end(), w, before);
    if (at != m_Wrong.end() && at->cell == cell && at->column == column) return;
    m_Wrong.insert(at, w);
}

bool ArrayModel::isWrong(std::size_t cell, int column) const {
    if (m_Wrong.empty()) return false;
    const Wrong w{cell, column};
    const auto at = std::lower_bound(m_Wrong.begin(), m_Wrong.end(), w, before);
    return at != m_Wrong.end() && at->cell == cell && at->column == column;
}

void ArrayModel::say(const std::string& text) {
    problems.push_back("dsview: " + text);
}

// Gives -1 unless p is exactly at the start of a cell. With the cells at 1000, a stride of 8 and 3
// cells, 1016 is cell 2, while 1012 (inside a cell) and 1024 (past the end) give -1.
long long ArrayModel::cellAt(const void* p) const {
    if (address == nullptr || stride == 0 || p == nullptr) return -1;
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto first = reinterpret_cast<std::uintptr_t>(address);
    if (at < first) return -1;
    const std::uintptr_t offset = at - first;
    if (offset % stride != 0 || offset / stride >= size()) return -1;
    return static_cast<long long>(offset / stride);
}

// Follows the links from start, stamping each cell in seen with this chain's number. Chains that
// are to notice where they meet must share one seen vector. Each turn stamps a fresh cell, so the
// walk ends after at most size() turns.
ArrayModel::Chain& ArrayModel::walkChain(std::string name, int colour, long long start, long long nullIndex,
                                         std::vector<int>& seen) {
    const int id = static_cast<int>(chains.size());
    chains.emplace_back();
    Chain& c = chains.back();
    c.name = std::move(name);
    c.colour = colour;
    c.start = start;
    if (seen.size() < size()) seen.resize(size(), -1);
    const auto inCells = [&](long long i) { return i >= 0 && static_cast<unsigned long long>(i) < size(); };
    if (!inCells(start)) {
        c.end = Chain::End::Outside;
        c.target = start;
        return c;
    }
    long long at = start;
    for (;;) {
        const std::size_t cell = static_cast<std::size_t>(at);
        // The chain's own stamp is tested before any other, or a loop would be taken for a
        // meeting. loopTo is a position in c.cells, not a cell number: 4, 2, 7 and back to 2 gives
        // 1.
        if (seen[cell] == id) {
            c.end = Chain::End::Loop;
            c.loopTo = static_cast<std::size_t>(
                std::find(c.cells.begin(), c.cells.end(), cell) - c.cells.begin());
            return c;
        }
        if (seen[cell] >= 0) {
            c.end = Chain::End::Meets;
            c.target = at;
            return c;
        }
        seen[cell] = id;
        c.cells.push_back(cell);
        // A cell without a link entry ends the chain as a null link does. Null is tested before
        // the range, since a null index such as -1 is itself outside the cells.
        const long long next = cell < links.size() ? links[cell] : nullIndex;
        if (next == nullIndex) {
            c.end = Chain::End::Null;
            return c;
        }
        if (!inCells(next)) {
            c.end = Chain::End::Outside;
            c.target = next;
            return c;
        }
        at = next;
    }
}

void reportProblems(const ArrayModel& model) {
    for (const std::string& line : model.problems)
        platform::messageText(line + "\n");
}

}  // namespace dsview
