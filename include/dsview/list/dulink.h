// The view of a doubly linked list: three-field boxes with a forward arrow
// above and a back arrow below between neighbours, one two-headed connector
// at each row break, and null marks or the "H"/"T" marks of a circular list.
// Only next links are followed; a prior that is not the node before is
// drawn in red to where it points.
#pragma once

#include <vector>

#include "dsview/list/listbase.h"
#include "dsview/list/listmodel.h"
#include "dsview/structures.h"

namespace dsview {

class DsDLRect;

class DuLink : public ListBase {
public:
    // Reads the list from pHead itself.
    explicit DuLink(const DuLNode* pHead);
    // Draws a list already read; the model is read while the view is
    // built and may go once it is.
    explicit DuLink(const ListModel& model);

protected:
    void GetImage(const ListModel& list) override;
    void DrawStart() override;
    int IsOverEdge(int pos) override;

    // The connector from the right end of a full row's last box, at the
    // middle of its height, to the start of the next row.
    void NewLine(int lastRight, int lastCenterY, int clr);
    // backToLast: the first node's prior is the last node, and gets its "T".
    void SetCircle(const DsDLRect* first, const DsDLRect* last, bool backToLast, int clr);
    // The red marks of the list's wrong back links; boxes[i] is node i's box.
    void DrawBadBacks(const ListModel& list, const std::vector<SrcItem>& boxes);

private:
    // Drawn without the back arrow's head, for a wrong prior at a row break.
    bool m_BackHeadOff = false;
};

}  // namespace dsview
