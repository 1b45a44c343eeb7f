/*
 * Looks up matrix cells by position, writes cell values as text and prints the problems a reader
 * collected. Both lookups flatten row and column into one index and search a list that must be
 * sorted by it.
 */
#include "dsview/graph/graphmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/message.h"

namespace dsview {

const GraphModel::Cell* GraphModel::cellAt(int row, int column) const {
    if (!hasVertex(row) || !hasVertex(column)) return nullptr;
    // Row by row: with 5 labels, row 2 and column 3 give 2 * 5 + 3 = 13.
    const std::size_t index = static_cast<std::size_t>(row) * labels.size() + static_cast<std::size_t>(column);
    const auto it = std::lower_bound(arcCells.begin(), arcCells.end(), index,
                                     [](const Cell& c, std::size_t i) { return c.index < i; });
    return it != arcCells.end() && it->index == index ? &*it : nullptr;
}

bool GraphModel::otherNoArcAt(int row, int column) const {
    if (!hasVertex(row) || !hasVertex(column)) return false;
    const std::size_t index = static_cast<std::size_t>(row) * labels.size() + static_cast<std::size_t>(column);
    return std::binary_search(otherNoArcCells.begin(), otherNoArcCells.end(), index);
}

void formatCellValue(double value, char* text) {
    // Whole numbers as integers, whatever their size within a long long.
    if (std::floor(value) == value && std::fabs(value) < 1e18) {
        // The bound of 1e18 keeps the cast in range, and a sign, 18 digits and the terminator fit
        // in the 24 bytes the caller must provide. Infinity and NaN fail the test above and take
        // the %g branch.
        std::snprintf(text, 24, "%lld", static_cast<long long>(value));
    } else {
        std::snprintf(text, 24, "%g", value);
    }
}

void reportProblems(const GraphModel& model) {
    if (model.problems.empty()) return;
    for (const std::string& line : model.problems)
        platform::messageText(line + "\n");
}

}  // namespace dsview
