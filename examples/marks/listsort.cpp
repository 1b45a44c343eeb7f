// Selection sort on a singly linked list with a head node, shown at every
// step: a caption says what the step does, point marks show where p, q and
// min stand, the part already sorted is highlighted. Run it with
// DSVIEW_FILM=sort.html (and DSVIEW_NOWAIT=1 to go through without a key)
// to keep every step as one web page.
//   input: integers up to -1, e.g. 5 2 4 1 3 -1
#include <dsview/dsview.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>

#define OK 1
#define OVERFLOW -2
typedef int Status;
typedef LNode *LinkList;

// Tail insertion behind a head node that keeps the count.
Status CreateList_L(LinkList &L) {
    L = (LinkList)malloc(sizeof(LNode));
    if (!L) exit(OVERFLOW);
    L->data = 0;
    L->next = NULL;
    LinkList r = L;
    int e;
    while (scanf("%d", &e) == 1 && e != -1) {
        LinkList s = (LinkList)malloc(sizeof(LNode));
        if (!s) exit(OVERFLOW);
        s->data = e;
        s->next = NULL;
        r->next = s;
        r = s;
        ++L->data;
    }
    return OK;
}

// The nodes from the first element up to (not including) end are sorted.
void HighlightSorted(LinkList L, LinkList end) {
    for (LinkList s = L->next; s != end; s = s->next) dsview::highlight(s, 10);
}

// For each p, q walks the rest and min keeps the smallest; then the values
// of p and min change places.
Status SelectSort_L(LinkList L) {
    dsview::caption("the list as read: " + std::to_string(L->data) + " elements behind the head node L");
    dsview::point("L", L);
    showList(L);
    int pass = 0;
    for (LinkList p = L->next; p && p->next; p = p->next) {
        ++pass;
        LinkList min = p, q;
        for (q = p->next; q; q = q->next)
            if (q->data < min->data) min = q;
        dsview::caption("pass " + std::to_string(pass) + ": q has walked the rest; the smallest is " +
                        std::to_string(min->data));
        HighlightSorted(L, p);
        dsview::point("p", p);
        dsview::point("min", min);
        dsview::point("q", q);
        showList(L);
        int t = p->data;
        p->data = min->data;
        min->data = t;
        dsview::caption("pass " + std::to_string(pass) + ": " + std::to_string(p->data) +
                        " swapped into p; the green part is sorted");
        HighlightSorted(L, p->next);
        dsview::point("p", p);
        showList(L);
    }
    dsview::caption("sorted");
    HighlightSorted(L, NULL);
    showList(L);
    return OK;
}

void DestroyList_L(LinkList &L) {
    while (L) {
        LinkList p = L->next;
        free(L);
        L = p;
    }
}

int main() {
    LinkList L;
    printf("Enter integers, -1 to end: ");
    CreateList_L(L);
    SelectSort_L(L);
    printf("\n");
    DestroyList_L(L);
    return 0;
}
