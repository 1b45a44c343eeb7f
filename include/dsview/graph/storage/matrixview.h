// The storage view of an adjacency matrix: the vexs array as a column of
// cells with their indices, and arcs as what it is, a column of row pointers
// each leading to its row of the n x n grid, with the column indices above;
// every cell shows its value, a no-arc cell of a network infinity.
#pragma once

#include "dsview/graph/storage/dsmatrixcells.h"
#include "dsview/graph/storage/storageview.h"

namespace dsview {

class MatrixView : public StorageView {
public:
    explicit MatrixView(const GraphModel& model);

    // The grid of cells; null when arcs was not read or is null.
    const DsMatrixCells* Cells() const { return m_Cells; }

private:
    const DsMatrixCells* m_Cells = nullptr;
};

}  // namespace dsview
