// What a reader found in a sparse matrix kept as triples (TSMatrix, and
// RLSMatrix with its rpos): the table of triples as an array model (a cell
// a triple, fields i, j and e; data[0], unused as the textbook keeps it,
// grey), the matrix they stand for, where each triple lies in it, and for
// RLSMatrix the row of rpos. The views never see a record type.
#pragma once

#include <cstddef>
#include <vector>

#include "dsview/array/arraymodel.h"

namespace dsview {

struct SparseModel {
    ArrayModel triples;  // its fields mu, nu, tu; its problems all the matrix's
    long long rows = 0;  // mu
    long long cols = 0;  // nu
    // Rows and columns are numbered from first (1, as data[1..tu] does).
    long long first = 1;
    // The row and column of each triple cell (cell 0 too, unread: 0).
    std::vector<long long> row, col;
    // The triples in the matrix, ascending by (row, column): their cells.
    std::vector<std::size_t> placed;
    // The rpos row of an RLSMatrix (cell r for row r; cell 0 unused), or
    // no cells.
    ArrayModel rpos;

    // The triple cell at (r, c) of the matrix, or -1; a repeated place
    // gives the first, and says so in repeated when asked.
    long long at(long long r, long long c, bool* repeated = nullptr) const;
    bool inMatrix(long long r, long long c) const {
        return r >= first && r < first + rows && c >= first && c < first + cols;
    }
    // After the triples are read: places them, and names the triples
    // outside mu x nu, out of row-major order and repeated (each in red).
    void check();
    // After rpos is read: its cells that do not say where their row's
    // triples start, red and named.
    void checkRpos();
};

inline void reportProblems(const SparseModel& model) {
    reportProblems(model.triples);
}
inline const std::string& kindOf(const SparseModel& model) {
    return model.triples.kind;
}

}  // namespace dsview
