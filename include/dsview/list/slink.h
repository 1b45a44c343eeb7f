// The view of a singly linked list: a head label with its pointer, one
// two-field box per node joined by arrows, wrapped into rows, and an end
// mark (the null mark, or an "H" arrow when the list is circular).
#pragma once

#include "dsview/list/listbase.h"
#include "dsview/list/listmodel.h"
#include "dsview/structures.h"

namespace dsview {

class DsSLRect;

class SLink : public ListBase {
public:
    // Reads the list from pHead itself.
    explicit SLink(const LNode* pHead);
    // Draws a list already read; the model is read while the view is
    // built and may go once it is.
    explicit SLink(const ListModel& model);

protected:
    void GetImage(const ListModel& list) override;
    void DrawStart() override;
    int IsOverEdge(int pos) override;

    // The connector from the end of a full row to the start of the next.
    void NewLine(int nArrStartX, int nArrStartY, int clr);
    // The mark of a list whose last node points back to the first.
    void SetCircle(const DsSLRect* last, int clr);
};

}  // namespace dsview
