// A sparse matrix kept as triples: the table of its triples (data[0]
// grey, as the textbook leaves it unused) with the record's fields above,
// and beside it the matrix they stand for, each triple's value in its
// cell, 0 elsewhere; an RLSMatrix's rpos as a row of cells under it. A
// triple outside mu x nu is red in the table and, with its value, beyond
// the matrix's edge; triples out of row-major order or repeated are red in
// the table, a repeated place red in the matrix, a wrong rpos red.
#pragma once

#include "dsview/array/tableview.h"
#include "dsview/sparse/dsmatrixgrid.h"
#include "dsview/sparse/sparsemodel.h"

namespace dsview {

class SparseView : public TableView {
public:
    explicit SparseView(const SparseModel& model);

    const DsMatrixGrid* Grid() const { return m_Grid; }
    const DsCells* Rpos() const { return m_Rpos; }

private:
    const SparseModel& m_Sparse;
    const DsMatrixGrid* m_Grid = nullptr;
    const DsCells* m_Rpos = nullptr;
};

}  // namespace dsview
