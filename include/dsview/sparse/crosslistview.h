// A sparse matrix kept as a cross list, as the textbook draws it: the row
// heads rhead[1..mu] down the left, the column heads chead[1..nu] across
// the top, each node (i | j | e | down | right) at its row and column, a
// right link straight along its row and a down link straight down its
// column. A node on the chain of a row or column it is not in stands where
// its chain puts it with its i or j in red; a link out of order or back
// into its chain is red and runs round the boxes; a node outside the
// matrix or on no chain stands in a row or column beyond the grid.
#pragma once

#include <vector>

#include "dsview/draw/dsfieldbox.h"
#include "dsview/sparse/crossmodel.h"
#include "dsview/view/marks.h"
#include "dsview/view/winview.h"

namespace dsview {

class CrossListView : public WinView {
public:
    explicit CrossListView(const CrossModel& model);

    void setConfig() override;

    const DsFieldBox* NodeBox(std::size_t k) const { return k < m_Boxes.size() ? m_Boxes[k] : nullptr; }
    const DsFieldBox* RowHead(std::size_t r) const { return r < m_RowHeads.size() ? m_RowHeads[r] : nullptr; }
    const DsFieldBox* ColHead(std::size_t c) const { return c < m_ColHeads.size() ? m_ColHeads[c] : nullptr; }

private:
    // The grid place of row r and column c (from 0; mu and nu for the
    // places beyond the grid).
    int ColLeft(long long c) const { return m_GridLeft + static_cast<int>(c) * m_ColPitch; }
    int RowTop(long long r) const { return m_GridTop + static_cast<int>(r) * m_RowPitch; }
    void AddLink(const Rect& from, int fieldX, bool along, const CrossModel::Link& link, long long fromRow,
                 long long fromCol);

    const CrossModel& m_Model;
    NodeMarks m_Marks;
    std::vector<const DsFieldBox*> m_Boxes;
    std::vector<const DsFieldBox*> m_RowHeads;
    std::vector<const DsFieldBox*> m_ColHeads;
    std::vector<long long> m_Row, m_Col;  // each node's place
    int m_FieldHei;
    int m_GridLeft = 0;
    int m_GridTop = 0;
    int m_ColPitch = 0;
    int m_RowPitch = 0;
    int m_FieldI = 0, m_FieldJ = 0, m_FieldE = 0;
};

}  // namespace dsview
