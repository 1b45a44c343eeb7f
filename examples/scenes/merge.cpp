// A course's merge of two sorted lists with head nodes (MergeList_L), each
// step shown as one picture of La, Lb and Lc with the pointers pa, pb and
// pc: Lc takes La's head node, the nodes are relinked, never copied, and
// Lb's head node is freed at the end. With DSVIEW_FILM the film marks what
// each step changed.
//   input: two sorted lists, each ended by -1, e.g. 1 4 6 9 -1 2 3 7 -1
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

// Tail insertion behind a head node.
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

void Show(const char *what, LinkList La, LinkList Lb, LinkList Lc, LinkList pa, LinkList pb, LinkList pc) {
    dsview::caption(what);
    dsview::point("pa", pa);
    dsview::point("pb", pb);
    dsview::point("pc", pc);
    dsview::show({{"La", La}, {"Lb", Lb}, {"Lc", Lc}});
}

// La and Lb sorted ascending; Lc gets their nodes in order.
void MergeList_L(LinkList &La, LinkList &Lb, LinkList &Lc) {
    LinkList pa = La->next, pb = Lb->next;
    LinkList pc;
    Lc = pc = La;  // La's head node is Lc's
    Show("Lc = pc = La: Lc starts at La's head node", La, Lb, Lc, pa, pb, pc);
    while (pa && pb) {
        char what[96];
        if (pa->data <= pb->data) {
            snprintf(what, sizeof what, "%d <= %d: pa's node goes after pc", pa->data, pb->data);
            pc->next = pa;
            pc = pa;
            pa = pa->next;
        } else {
            snprintf(what, sizeof what, "%d > %d: pb's node goes after pc", pa->data, pb->data);
            pc->next = pb;
            pc = pb;
            pb = pb->next;
        }
        Show(what, La, Lb, Lc, pa, pb, pc);
    }
    pc->next = pa ? pa : pb;  // the rest of the longer list
    Show("pc->next = the rest of the list left", La, Lb, Lc, pa, pb, pc);
    free(Lb);
    Lb = NULL;
    Show("Lb's head node freed: Lc holds every node", La, Lb, Lc, NULL, NULL, NULL);
}

int main() {
    LinkList La, Lb, Lc;
    CreateList_L(La);
    CreateList_L(Lb);
    Show("La and Lb as read", La, Lb, NULL, NULL, NULL, NULL);
    MergeList_L(La, Lb, Lc);
    return 0;
}
