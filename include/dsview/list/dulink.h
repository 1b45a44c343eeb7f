// The view of a doubly linked list: three-field boxes with a forward arrow
// above and a back arrow below between neighbours, one two-headed connector
// at each row break, and null marks or the "H"/"T" marks of a circular list.
// Only next links are followed.
#pragma once

#include "dsview/list/listbase.h"
#include "dsview/structures.h"

namespace dsview {

class DsDLRect;

class DuLink : public ListBase {
public:
    explicit DuLink(const DuLNode* pHead);

protected:
    void GetImage() override;
    void DrawStart() override;
    int IsOverEdge(int pos) override;

    void ArrowBack(DsDLRect* dlNode, int& nArrStartX, int& nArrStartY);
    void ArrowFore(DsDLRect* dlNode, int& nArrStartX, int& nArrStartY);
    void NewLine(DsDLRect* lastDLNode);
    void SetCircle(DsDLRect* first, DsDLRect* last);

private:
    const DuLNode* pHead;
};

}  // namespace dsview
