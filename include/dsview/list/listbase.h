// What the two list views share: the row model of node boxes, the layout
// cursor, and the row interval and arrow length settings.
#pragma once

#include "dsview/list/listmodel.h"
#include "dsview/view/marks.h"
#include "dsview/view/winview.h"

namespace dsview {

class DsNodeRect;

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
    virtual void GetImage(const ListModel& list) = 0;
    // Draws the head label and its pointer, and puts the cursor at the first box.
    virtual void DrawStart() = 0;
    // Whether a box whose right end would lie at pos passes the usable right edge.
    virtual int IsOverEdge(int pos) = 0;

    // The mark of a chain that runs back into box number targetNo (from 1),
    // not the first: a short arrow from (fromX, fromY) to a red "#targetNo"
    // (to the right, or downward near the right edge), and the same mark
    // above the box whose top-left corner is (targetLeft, targetTop).
    // clr: the arrow's colour (the line colour, or a new link's).
    void AddLoopMark(int fromX, int fromY, int targetLeft, int targetTop, int targetNo, int clr);

    // The display call's marks on the list's nodes, the first step of the
    // layout: the header goes in and the rows make room above them for the
    // pointer marks.
    void PrepareMarks(const ListModel& list);
    // Node i's highlight, added just before its box (whose data field is
    // field), and its pointer marks, added after it.
    // clearLeft: how much of the space above the field's left end is taken
    // (the loop mark of the node a chain runs back into).
    // field is the data field's rectangle.
    // Returns the colour of the field's text, one that reads on the highlight.
    int AddHighlight(std::size_t i, const Rect& field);
    void AddPointers(std::size_t i, const Rect& field, int clearLeft = 0);
    // The head label before the first box: "H", or in a band of a scene the
    // root's name on its pointer box; false when the band wants no head (the
    // line and arrow to the first box are left out too).
    bool AddHeadLabel();
    // Where the first box starts: m_FirstNodeX, or in a band without a
    // head as far right as the band asks (a piece below the node it runs into).
    int FirstBoxX() const;
    // The width of the loop mark "#n" for box number n (from 1).
    static int LoopMarkWidth(std::size_t targetNo);

    NodeMarks m_Marks;
    int m_MarkBand = 0;  // room above every row for the pointer marks
    int m_Top = 0;       // where the list starts: below the header and the first row's band

    int m_CurPosX = 0;  // left edge of the box placed last in the current row
    int m_CurPosY = 0;  // top edge of the boxes of the current row
    int m_RectHei;      // height of every box (and side of its pointer fields)
    int m_FirstNodeX;   // left edge of the first box of every row
};

}  // namespace dsview
