// A static linked list: the textbook's (A - B) u (B - A) on one array of
// slots (algorithm 2.17). A is read into a list behind the head slot S;
// each element of B is taken out of the list when A has it, and put in
// after r when it does not. Slot 0 heads the free list. Every step is
// shown: the list in blue, the free list in green, p and k where they are.
//   input: m n, then m elements of A and n of B, e.g. 5 3  c b e g f  a b n
#include <dsview/show.h>

#include <stdio.h>
#include <string>

#define MAXSIZE 12
typedef char ElemType;

typedef struct {
    ElemType data;
    int cur;
} component, SLinkList[MAXSIZE];

void InitSpace_SL(SLinkList &space) {
    for (int i = 0; i < MAXSIZE - 1; ++i) space[i].cur = i + 1;
    space[MAXSIZE - 1].cur = 0;
}

int Malloc_SL(SLinkList &space) {
    int i = space[0].cur;
    if (space[0].cur) space[0].cur = space[i].cur;
    return i;
}

void Free_SL(SLinkList &space, int k) {
    space[k].cur = space[0].cur;
    space[0].cur = k;
}

void difference(SLinkList &space, int &S) {
    InitSpace_SL(space);
    S = Malloc_SL(space);
    int r = S;
    int m, n;
    if (scanf("%d %d", &m, &n) != 2) return;
    for (int j = 1; j <= m; ++j) {
        int i = Malloc_SL(space);
        scanf(" %c", &space[i].data);
        space[r].cur = i;
        r = i;
    }
    space[r].cur = 0;
    dsview::caption("A read behind the head slot S = " + std::to_string(S) + "; r on its last element");
    dsview::pointIndex("r", r);
    dsview::show(space, S);
    for (int j = 1; j <= n; ++j) {
        char b;
        scanf(" %c", &b);
        int p = S;
        int k = space[S].cur;
        while (k != space[r].cur && space[k].data != b) {
            p = k;
            k = space[k].cur;
        }
        std::string what;
        if (k == space[r].cur) {
            int i = Malloc_SL(space);
            space[i].data = b;
            space[i].cur = space[r].cur;
            space[r].cur = i;
            what = std::string(1, b) + " is not in A: put into slot " + std::to_string(i) + " after r";
            dsview::highlightIndex(i);
        } else {
            space[p].cur = space[k].cur;
            Free_SL(space, k);
            if (r == k) r = p;
            what = std::string(1, b) + " is in A: slot " + std::to_string(k) + " taken out, back on the free list";
            dsview::highlightIndex(k, 10);
        }
        dsview::caption(what);
        dsview::pointIndex("p", p);
        dsview::pointIndex("r", r);
        dsview::show(space, S);
    }
}

int main() {
    SLinkList space;
    for (int i = 0; i < MAXSIZE; ++i) space[i].data = ' ';
    int S;
    difference(space, S);
    return 0;
}
