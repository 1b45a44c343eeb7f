// What the two list views share: the row model of node boxes, the layout
// cursor, and the row interval and arrow length settings.
#pragma once

#include "dsview/view/winview.h"

namespace dsview {

class ListBase : public WinView {
public:
    // Vertical gap between the bottom of one row of boxes and the top of the next.
    static int rowInterval;
    // Length of the arrow from a box's pointer field to the next box of the row.
    static int arrowLen;

    ListBase();

    void setConfig() override;

protected:
    // Lays the whole list out; the last step of a list view's constructor.
    virtual void GetImage() = 0;
    // Draws the head label and its pointer, and puts the cursor at the first box.
    virtual void DrawStart() = 0;
    // Whether a box whose right end would lie at pos passes the usable right edge.
    virtual int IsOverEdge(int pos) = 0;

    // The mark of a chain that runs back into box number targetNo (from 1),
    // not the first: a short arrow from (fromX, fromY) to a red "#targetNo"
    // (to the right, or downward near the right edge), and the same mark
    // above the box whose top-left corner is (targetLeft, targetTop).
    void AddLoopMark(int fromX, int fromY, int targetLeft, int targetTop, int targetNo);

    int m_CurPosX = 0;  // left edge of the box placed last in the current row
    int m_CurPosY = 0;  // top edge of the boxes of the current row
    int m_RectHei;      // height of every box (and side of its pointer fields)
    int m_FirstNodeX;   // left edge of the first box of every row
};

}  // namespace dsview
