// A list reversed into a new head node by head insertion: each node in turn
// is taken from the front of what is left of L and put at the front of R.
// Each step is one picture of L and R with the pointers p and q; the part
// still to do is reached only through p, and is drawn beside them. With
// DSVIEW_FILM the film marks what each step changed.
//   input: integers up to -1, e.g. 1 2 3 4 5 -1
#include <dsview/show.h>

#include <stdio.h>
#include <stdlib.h>

#define OK 1
#define OVERFLOW -2
typedef int Status;
typedef int ElemType;

typedef struct LNode {
    ElemType data;
    struct LNode *next;
} LNode, *LinkList;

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
    }
    return OK;
}

void Show(const char *what, LinkList L, LinkList R, LinkList p, LinkList q) {
    dsview::caption(what);
    dsview::point("p", p);
    dsview::point("q", q);
    dsview::show({{"L", L}, {"R", R}});
}

// R gets L's nodes in the opposite order; L is left with its head node.
Status Reverse_L(LinkList L, LinkList &R) {
    R = (LinkList)malloc(sizeof(LNode));
    if (!R) exit(OVERFLOW);
    R->data = 0;
    R->next = NULL;
    LinkList p = L->next, q;
    L->next = NULL;
    Show("R made, L->next = NULL: the nodes hang on p", L, R, p, NULL);
    while (p) {
        q = p->next;
        p->next = R->next;
        R->next = p;
        char what[96];
        snprintf(what, sizeof what, "%d moved to the front of R", p->data);
        p = q;
        Show(what, L, R, p, q);
    }
    return OK;
}

int main() {
    LinkList L, R;
    CreateList_L(L);
    Show("L as read", L, NULL, NULL, NULL);
    Reverse_L(L, R);
    return 0;
}
