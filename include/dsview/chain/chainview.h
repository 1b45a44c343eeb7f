// A linked structure held by a record: its nodes as boxes of their fields
// and a next field, joined by arrows; down from the first (a linked stack
// from top) or across, wrapped into rows at the screen's edge (a linked
// queue, a block string's chunks). The record's fields stand across the
// top, its named pointers (top, front, rear, head, tail) point at their
// nodes in the line colour, the marks in theirs. The chain's end is the red
// ^ of the lists; a chain that runs back into itself gets their loop mark
// (#k by its last link and above node k). A pointer to no node of the
// chain, or to one it should not, is red.
#pragma once

#include <vector>

#include "dsview/chain/chainmodel.h"
#include "dsview/draw/dsfieldbox.h"
#include "dsview/view/winview.h"

namespace dsview {

class ChainView : public WinView {
public:
    // The arrow between two boxes, and the room between two rows.
    static int arrowLen;
    static int rowInterval;

    explicit ChainView(const ChainModel& model);

    void setConfig() override;

    // The box of node i.
    const DsFieldBox* Box(std::size_t i) const { return i < m_Boxes.size() ? m_Boxes[i] : nullptr; }

private:
    void LayOut();
    // Where the next link starts: the centre of box i's next field.
    Point LinkStart(std::size_t i) const;
    void AddEnd();
    void AddPointers();

    const ChainModel& m_Model;
    NodeMarks m_Marks;
    std::vector<const DsFieldBox*> m_Boxes;
    std::vector<int> m_Widths;
    int m_FieldHei;
    int m_Top = 0;
    int m_Band = 0;  // room above each row for the record's pointers
};

}  // namespace dsview
