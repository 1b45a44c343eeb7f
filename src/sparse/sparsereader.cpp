/*
 * Turns a triple table's count into the number of cells to read, reporting a count that
 * contradicts the data and cutting it back, and marks cell 0 unused and the rest used.
 */
#include "dsview/sparse/sparsereader.h"

#include <algorithm>

namespace dsview {
namespace sparseread {

std::size_t tripleCells(SparseModel& m, long long tu, long long extent, bool dataNull) {
    ArrayModel& t = m.triples;
    if (dataNull) {
        if (tu > 0) arrayread::wrongField(t, "tu", "data is NULL but tu is " + std::to_string(tu));
        return 0;
    }
    if (tu < 0) {
        arrayread::wrongField(t, "tu", "tu is " + std::to_string(tu) + ": a count is never negative");
        tu = 0;
    }
    // The triples sit in cells 1 to tu, so tu = 3 takes 4 cells. A negative extent skips the check
    // against the storage.
    long long cells = tu + 1;
    if (extent >= 0 && cells > extent) {
        arrayread::wrongField(t, "tu", "tu is " + std::to_string(tu) + " but data holds " + std::to_string(extent) +
                                           " cells (data[0] unused): only data[1.." + std::to_string(extent - 1) +
                                           "] are read");
        cells = extent;
    }
    if (m.rows < 0 || m.cols < 0) arrayread::wrongField(t, m.rows < 0 ? "mu" : "nu", "the matrix's size is negative");
    const std::size_t count = arrayread::cellCount(t, cells, cells, "tu");
    t.states.assign(count, ArrayModel::State::Used);
    if (count > 0) t.states[0] = ArrayModel::State::Unused;
    return count;
}

}  // namespace sparseread
}  // namespace dsview
