#include "dsview/view/indexmarks.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "dsview/printable.h"

namespace dsview {

namespace {

std::string cellRange(std::size_t cells) {
    if (cells == 0) return "it has no cells";
    if (cells == 1) return "its one cell is 0";
    return "its cells are 0 to " + std::to_string(cells - 1);
}

}  // namespace

IndexMarks::IndexMarks(const Marks& marks, std::size_t cells, const std::function<long long(const void*)>& cellAt,
                       std::vector<std::string>& problems) {
    sayVertexMarksLeftOut(marks, problems);
    const auto inRange = [&](long long i) { return i >= 0 && static_cast<unsigned long long>(i) < cells; };
    // A loop may mark every cell: each found in constant time.
    std::unordered_map<std::size_t, std::size_t> at;
    auto entryOf = [&](std::size_t cell) -> Entry& {
        const auto found = at.emplace(cell, m_Entries.size());
        if (found.second) m_Entries.push_back(Entry{cell, {}, -1});
        return m_Entries[found.first->second];
    };
    // Pointers in the order set, by index and by address alike.
    for (const auto& p : marks.pointers) {
        if (p.node == nullptr) {
            m_Legend.push_back(p.name + " = NULL");
            continue;
        }
        const long long cell = cellAt ? cellAt(p.node) : -1;
        if (cell < 0) {
            m_Legend.push_back(p.name + " -> (not in this structure)");
            continue;
        }
        entryOf(static_cast<std::size_t>(cell)).names.push_back(p.name);
    }
    for (const auto& p : marks.indexPointers) {
        if (!inRange(p.index)) {
            m_Legend.push_back(p.name + " = " + std::to_string(p.index) + " (no such cell)");
            problems.push_back("dsview: pointIndex(\"" + printable(p.name) + "\", " + std::to_string(p.index) +
                               "): the array has no cell " + std::to_string(p.index) + " (" + cellRange(cells) + ")");
            continue;
        }
        entryOf(static_cast<std::size_t>(p.index)).names.push_back(p.name);
    }
    for (const auto& h : marks.highlights) {
        const long long cell = h.node != nullptr && cellAt ? cellAt(h.node) : -1;
        if (cell < 0) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "dsview: highlight(%p): that is no element of this array; nothing is highlighted", h.node);
            problems.push_back(h.node == nullptr
                                   ? "dsview: highlight(NULL): a null pointer is no element; nothing is highlighted"
                                   : line);
            continue;
        }
        entryOf(static_cast<std::size_t>(cell)).colour = h.colour;
    }
    for (const auto& h : marks.indexHighlights) {
        if (!inRange(h.index)) {
            problems.push_back("dsview: highlightIndex(" + std::to_string(h.index) + "): the array has no cell " +
                               std::to_string(h.index) + " (" + cellRange(cells) + ")");
            continue;
        }
        entryOf(static_cast<std::size_t>(h.index)).colour = h.colour;
    }
    std::sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) { return a.cell < b.cell; });
    for (const Entry& e : m_Entries)
        m_MostNames = std::max(m_MostNames, static_cast<int>(e.names.size()));
}

const IndexMarks::Entry* IndexMarks::find(std::size_t cell) const {
    const auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), cell,
                                     [](const Entry& e, std::size_t c) { return e.cell < c; });
    return it != m_Entries.end() && it->cell == cell ? &*it : nullptr;
}

}  // namespace dsview
