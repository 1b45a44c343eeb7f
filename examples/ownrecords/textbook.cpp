// A course's own list declarations, exactly as its textbook prints them,
// shown with <dsview/show.h>. Reads integers up to -1 into a singly linked
// list with a head node, shows it, then builds a doubly linked list of the
// same values and inserts 99 after the second element with the textbook's
// insertion, leaving out one step (see ListInsert_DuL): the display draws
// the back link that was never set right in red.
//   input: 3 1 4 1 5 -1
#include <dsview/show.h>

#include <stdio.h>
#include <stdlib.h>

#define OK 1
#define ERROR 0
#define OVERFLOW -2
typedef int Status;
typedef int ElemType;

typedef struct LNode {
    ElemType data;
    struct LNode *next;
} LNode, *LinkList;

typedef struct DuLNode {
    ElemType data;
    struct DuLNode *prior, *next;
} DuLNode, *DuLinkList;

// Tail insertion behind a head node that keeps the count.
Status CreateList_L(LinkList &L) {
    L = (LinkList)malloc(sizeof(LNode));
    if (!L) exit(OVERFLOW);
    L->data = 0;
    L->next = NULL;
    LinkList r = L;
    ElemType e;
    while (scanf("%d", &e) == 1 && e != -1) {
        LinkList p = (LinkList)malloc(sizeof(LNode));
        if (!p) exit(OVERFLOW);
        p->data = e;
        p->next = NULL;
        r->next = p;
        r = p;
        ++L->data;
    }
    return OK;
}

Status CopyToDuList(LinkList L, DuLinkList &D) {
    D = (DuLinkList)malloc(sizeof(DuLNode));
    if (!D) exit(OVERFLOW);
    D->data = L->data;
    D->prior = D->next = NULL;
    DuLinkList r = D;
    for (LinkList p = L->next; p; p = p->next) {
        DuLinkList s = (DuLinkList)malloc(sizeof(DuLNode));
        if (!s) exit(OVERFLOW);
        s->data = p->data;
        s->next = NULL;
        s->prior = r;
        r->next = s;
        r = s;
    }
    return OK;
}

// Inserts e after the i-th element. The textbook's four steps are
// s->prior = p; s->next = p->next; p->next->prior = s; p->next = s;
// the third is left out here, as it often is.
Status ListInsert_DuL(DuLinkList &L, int i, ElemType e) {
    DuLinkList p = L;
    for (int j = 0; p && j < i; ++j) p = p->next;
    if (!p) return ERROR;
    DuLinkList s = (DuLinkList)malloc(sizeof(DuLNode));
    if (!s) exit(OVERFLOW);
    s->data = e;
    s->prior = p;
    s->next = p->next;
    p->next = s;
    return OK;
}

int main() {
    LinkList L;
    CreateList_L(L);
    showList(L);
    DuLinkList D;
    CopyToDuList(L, D);
    ListInsert_DuL(D, 2, 99);
    showList(D);
    while (L) {
        LinkList q = L->next;
        free(L);
        L = q;
    }
    while (D) {
        DuLinkList q = D->next;
        free(D);
        D = q;
    }
    return 0;
}
