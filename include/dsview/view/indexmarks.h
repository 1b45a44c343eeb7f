// The marks of a structure kept in an array, by cell: pointIndex and
// highlightIndex by index, and point and highlight by the address of an
// element, where the cells are one array of the program's. Several names
// on one cell stack, the first set on top.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dsview/view/marks.h"

namespace dsview {

class IndexMarks {
public:
    struct Entry {
        std::size_t cell;
        std::vector<std::string> names;  // the pointers onto it, in the order set
        int colour;                      // its highlight, or -1
    };

    IndexMarks() = default;
    // cells: how many the picture shows; cellAt: the cell a program's
    // pointer points at, or -1. An index outside the cells is a legend line
    // and a line in problems; so are the marks of other structures.
    IndexMarks(const Marks& marks, std::size_t cells, const std::function<long long(const void*)>& cellAt,
               std::vector<std::string>& problems);

    bool empty() const { return m_Entries.empty(); }
    // The marks of cell i, or null.
    const Entry* find(std::size_t cell) const;
    const std::vector<Entry>& entries() const { return m_Entries; }
    int mostNames() const { return m_MostNames; }
    // "i = 12 (no such cell)", "p = NULL", "q -> (not in this structure)".
    const std::vector<std::string>& legend() const { return m_Legend; }

private:
    std::vector<Entry> m_Entries;  // ascending by cell
    std::vector<std::string> m_Legend;
    int m_MostNames = 0;
};

}  // namespace dsview
