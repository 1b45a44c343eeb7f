// The structures of a course that live in arrays and records, each as the
// textbook declares and builds it, shown one after another with
// dsview::show: a sequential list, stack and queue (as a row, and with r
// as a ring), a linked stack and queue, the strings, a static linked list,
// sparse matrices as triples, with rpos and as a cross list, a generalised
// list, the standard containers, and two slips in red.
//   input: integers up to -1 (the values they hold), e.g. 3 1 4 1 5 9 -1
#include <dsview/show.h>

#include <queue>
#include <stack>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

#define OK 1
#define OVERFLOW -2
#define LIST_INIT_SIZE 12
#define STACK_INIT_SIZE 8
#define MAXQSIZE 8
#define MAXSIZE 10
#define CHUNKSIZE 4
typedef int Status;
typedef int ElemType;

// The first length cells of elem are in use, out of listsize allocated.
typedef struct {
    ElemType *elem;
    int length;
    int listsize;
} SqList;
// The top pointer stands one past the last element, so the stack is empty when top equals base.
typedef struct {
    ElemType *base;
    ElemType *top;
    int stacksize;
} SqStack;
// front is the cell of the first element and rear the next free one. The record doesn't hold its
// capacity, so show is given MAXQSIZE as well.
typedef struct {
    ElemType *base;
    int front;
    int rear;
} SqQueue;
typedef struct QNode {
    ElemType data;
    struct QNode *next;
} QNode, *QueuePtr;
// front stays on a head node that carries no element; rear is the last node, or the head node when
// the queue is empty.
typedef struct {
    QueuePtr front;
    QueuePtr rear;
} LinkQueue;
typedef struct StackNode {
    ElemType data;
    struct StackNode *next;
} StackNode, *LinkStackPtr;
typedef struct {
    LinkStackPtr top;
    int count;
} LinkStack;
// Cell 0 holds the length and the characters start at cell 1, hence the extra cell.
typedef unsigned char SString[MAXSIZE + 1];
typedef struct {
    char *ch;
    int length;
} HString;
typedef struct Chunk {
    char ch[CHUNKSIZE];
    struct Chunk *next;
} Chunk;
typedef struct {
    Chunk *head, *tail;
    int curlen;
} LString;
// Links are array indices instead of pointers, and a cur of 0 ends a list.
typedef struct {
    char data;
    int cur;
} component, SLinkList[MAXSIZE];
typedef struct {
    int i, j;
    ElemType e;
} Triple;
// Triples fill data from cell 1, row by row; mu, nu and tu count rows, columns and triples.
typedef struct {
    Triple data[MAXSIZE + 1];
    int mu, nu, tu;
} TSMatrix;
typedef struct {
    Triple data[MAXSIZE + 1];
    int rpos[MAXSIZE + 1];
    int mu, nu, tu;
} RLSMatrix;
// Each nonzero element sits in two chains at once, right along its row and down along its column.
typedef struct OLNode {
    int i, j;
    ElemType e;
    struct OLNode *right, *down;
} OLNode, *OLink;
typedef struct {
    OLink *rhead, *chead;
    int mu, nu, tu;
} CrossList;
typedef enum { ATOM, LIST } ElemTag;
// The tag says which union member is valid: atom for ATOM, ptr for LIST.
typedef struct GLNode {
    ElemTag tag;
    union {
        char atom;
        struct {
            struct GLNode *hp, *tp;
        } ptr;
    };
} *GList;

GList NewAtom(char c) {
    GList p = (GList)malloc(sizeof(struct GLNode));
    p->tag = ATOM;
    p->atom = c;
    return p;
}
// Frees element and rest recursively, with null ending each branch. A node must be reachable by
// one path only, or it would be freed twice.
void FreeGList(GList p) {
    if (!p) return;
    if (p->tag == LIST) {
        FreeGList(p->ptr.hp);
        FreeGList(p->ptr.tp);
    }
    free(p);
}
// Makes one list node whose hp is the element and tp the rest of the list, null at the end. The
// new node takes over both, as FreeGList frees them with it.
GList NewList(GList hp, GList tp) {
    GList p = (GList)malloc(sizeof(struct GLNode));
    p->tag = LIST;
    p->ptr.hp = hp;
    p->ptr.tp = tp;
    return p;
}

int main() {
    int v[64], n = 0, e;
    while (n < 64 && scanf("%d", &e) == 1 && e != -1) v[n++] = e;
    // The sections below read up to v[4] without looking at n, so short input has to stop here.
    if (n < 6) return 1;

    SqList L;
    L.elem = (ElemType *)malloc(LIST_INIT_SIZE * sizeof(ElemType));
    L.listsize = LIST_INIT_SIZE;
    // Input beyond the 12 allocated cells is left out.
    for (L.length = 0; L.length < n && L.length < LIST_INIT_SIZE; ++L.length) L.elem[L.length] = v[L.length];
    dsview::pointIndex("i", 2);
    dsview::show(L);

    SqStack S;
    S.base = (ElemType *)malloc(STACK_INIT_SIZE * sizeof(ElemType));
    S.top = S.base;
    S.stacksize = STACK_INIT_SIZE;
    for (int k = 0; k < 3; ++k) *S.top++ = v[k];
    dsview::show(S);

    SqQueue Q;
    Q.base = (ElemType *)malloc(MAXQSIZE * sizeof(ElemType));
    // Starting at cell 5 makes the queue wrap: five elements land in cells 5, 6, 7, 0 and 1, and
    // rear ends at 2.
    Q.front = 5;
    Q.rear = 5;
    for (int k = 0; k < 5; ++k) {
        Q.base[Q.rear] = v[k];
        Q.rear = (Q.rear + 1) % MAXQSIZE;
    }
    dsview::show(Q, MAXQSIZE);

    LinkStack LS = {NULL, 0};
    for (int k = 0; k < 3; ++k) {
        LinkStackPtr s = (LinkStackPtr)malloc(sizeof(StackNode));
        s->data = v[k];
        // Linking in front reverses the input: 3 1 4 is chained as 4, 1, 3.
        s->next = LS.top;
        LS.top = s;
        ++LS.count;
    }
    dsview::show(LS);

    LinkQueue LQ;
    // With both pointers on the head node, the first append works like the later ones, through
    // rear.
    LQ.front = LQ.rear = (QueuePtr)malloc(sizeof(QNode));
    LQ.front->data = 0;
    LQ.front->next = NULL;
    for (int k = 0; k < 4; ++k) {
        QueuePtr p = (QueuePtr)malloc(sizeof(QNode));
        p->data = v[k];
        p->next = NULL;
        LQ.rear->next = p;
        LQ.rear = p;
    }
    dsview::show(LQ);

    const char *text = "datastruct";
    SString T;
    T[0] = (unsigned char)strlen(text);
    // The ten characters of the text fill cells 1 to 10, exactly MAXSIZE.
    for (int k = 1; k <= T[0]; ++k) T[k] = (unsigned char)text[k - 1];
    dsview::show(T);
    HString H;
    H.length = 6;
    // Six bytes leave no room for a terminating zero, so only length tells where the string ends.
    H.ch = (char *)malloc(H.length);
    memcpy(H.ch, "string", 6);
    dsview::show(H);
    LString LStr = {NULL, NULL, (int)strlen(text)};
    for (int k = 0; k < LStr.curlen; k += CHUNKSIZE) {
        Chunk *c = (Chunk *)malloc(sizeof(Chunk));
        // The last chunk is padded with '#': the text splits into "data", "stru" and "ct##", and
        // curlen = 10 marks where the padding begins.
        for (int q = 0; q < CHUNKSIZE; ++q) c->ch[q] = k + q < LStr.curlen ? text[k + q] : '#';
        c->next = NULL;
        if (!LStr.head)
            LStr.head = LStr.tail = c;
        else {
            LStr.tail->next = c;
            LStr.tail = c;
        }
    }
    dsview::show(LStr);

    // A static list c -> a -> b behind head slot 1; slot 0 heads the free list.
    SLinkList space;
    // Chains all slots into the free list, 0 to 1 to 2 and on to 9, whose cur of 0 ends it.
    for (int k = 0; k < MAXSIZE - 1; ++k) space[k] = component{' ', k + 1};
    space[MAXSIZE - 1] = component{' ', 0};
    const char *elems = "cab";
    int head = space[0].cur, r = head;
    space[0].cur = space[head].cur;
    for (int k = 0; k < 3; ++k) {
        // Each round takes the first free slot, so c, a and b go to slots 2, 3 and 4, and the free
        // list then starts at 5.
        int i = space[0].cur;
        space[0].cur = space[i].cur;
        space[i].data = elems[k];
        space[r].cur = i;
        r = i;
    }
    // Slot 4 still carries its free-list link to 5; without this the list would run on into the
    // free slots.
    space[r].cur = 0;
    dsview::show(space, head);

    static TSMatrix M;
    M.mu = 3;
    M.nu = 4;
    M.tu = 4;
    const int t[4][2] = {{1, 2}, {1, 4}, {2, 1}, {3, 3}};
    for (int k = 0; k < 4; ++k) M.data[k + 1] = Triple{t[k][0], t[k][1], v[k]};
    dsview::show(M);
    // The same triples with rpos, where each row's first triple is.
    static RLSMatrix R;
    R.mu = M.mu;
    R.nu = M.nu;
    R.tu = M.tu;
    for (int k = 1; k <= M.tu; ++k) R.data[k] = M.data[k];
    R.rpos[1] = 1;
    for (int row = 2; row <= R.mu; ++row) {
        // A row starts where the previous one starts plus the number of triples in that row: row 1
        // has two, so row 2 starts at 1 + 2 = 3, and row 3 at 3 + 1 = 4.
        R.rpos[row] = R.rpos[row - 1];
        for (int k = 1; k <= R.tu; ++k)
            if (R.data[k].i == row - 1) ++R.rpos[row];
    }
    dsview::show(R);

    CrossList C;
    C.mu = 3;
    C.nu = 4;
    C.tu = 0;
    // One extra cell allows indices from 1, and calloc's zeros make every row and column chain
    // start out empty.
    C.rhead = (OLink *)calloc(C.mu + 1, sizeof(OLink));
    C.chead = (OLink *)calloc(C.nu + 1, sizeof(OLink));
    // Going backwards while inserting at the chain heads leaves the chains in ascending order: row
    // 1 reads column 2, then 4.
    for (int k = 3; k >= 0; --k) {
        OLink p = (OLink)malloc(sizeof(OLNode));
        p->i = t[k][0];
        p->j = t[k][1];
        p->e = v[k];
        p->right = C.rhead[p->i];
        C.rhead[p->i] = p;
        p->down = C.chead[p->j];
        C.chead[p->j] = p;
        ++C.tu;
    }
    dsview::show(C);

    // (a, (b, c), d)
    GList G = NewList(NewAtom('a'), NewList(NewList(NewAtom('b'), NewList(NewAtom('c'), NULL)),
                                            NewList(NewAtom('d'), NULL)));
    dsview::show(G);

    std::vector<int> vec(v, v + n);
    dsview::show(vec);
    std::stack<int> st;
    std::queue<int> qu;
    for (int k = 0; k < 4; ++k) {
        st.push(v[k]);
        qu.push(v[k]);
    }
    dsview::show(st);
    dsview::show(qu);

    // Two slips: a length beyond listsize (every cell written, three more
    // counted), a cur past the array.
    for (int k = L.length; k < L.listsize; ++k) L.elem[k] = v[k % n];
    L.length = LIST_INIT_SIZE + 3;
    dsview::show(L);
    // Slot 2 holds c, the first element, so the walk leaves the ten slots right after it.
    space[2].cur = 40;
    dsview::show(space, head);

    free(L.elem);
    free(S.base);
    free(Q.base);
    while (LS.top) {
        // The next node is read before the free, as the link lives in the freed node.
        LinkStackPtr p = LS.top->next;
        free(LS.top);
        LS.top = p;
    }
    while (LQ.front) {
        QueuePtr p = LQ.front->next;
        free(LQ.front);
        LQ.front = p;
    }
    free(H.ch);
    while (LStr.head) {
        Chunk *c = LStr.head->next;
        free(LStr.head);
        LStr.head = c;
    }
    // Freeing along the rows alone reaches each node once; the column chains hold the same nodes.
    for (int i = 1; i <= C.mu; ++i)
        for (OLink p = C.rhead[i]; p;) {
            OLink q = p->right;
            free(p);
            p = q;
        }
    free(C.rhead);
    free(C.chead);
    FreeGList(G);
    return 0;
}
