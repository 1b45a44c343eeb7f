// The structures a course keeps in arrays, declared as its textbooks print
// them (two textbooks, each in a namespace of its own), compiled unchanged
// against <dsview/show.h>, built by the textbooks' own algorithms and shown
// with dsview::show: each picture pixel for pixel the one drawn from a
// model built here by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dsview/show.h"
#include "shown.h"

// Builds small records through C-style structs and functions, hands each to dsview::show, and
// compares the result with a model written out by hand. Two builder types, one for cell arrays and
// one for node chains, collect the expected fields, cells and pointers; sparse matrices, cross
// lists and generalised lists have their models filled in directly. In every test the records come
// first, then the references, then a loop that captures both pictures and compares pixels, texts
// and the err string. The show calls capture the records by reference, so heap memory is freed
// only after that loop.
#define OK 1
#define ERROR 0
#define OVERFLOW -2
typedef int Status;
typedef int ElemType;
typedef int SElemType;
typedef int QElemType;
// One MAXSIZE for the whole file, as each textbook has one: the second
// textbook's fixed arrays and the first one's triples.
#define MAXSIZE 20

// ---- the first textbook: storage allocated at run time ------------------------
namespace alloc {

// These macros sit between the namespace braces but ignore them: the preprocessor makes each one
// visible to the end of the file. A second definition with another value in a later namespace
// would clash, and the tests use MAXQSIZE and MAXSTRLEN without a prefix.
#define LIST_INIT_SIZE 100
#define LISTINCREMENT 10
typedef struct {
    ElemType *elem;
    int length;
    int listsize;
} SqList;

// Must run before any insertion, since ListInsert_Sq reads length and listsize. The elements stay
// uninitialised; only the first length of them count. The caller owns elem and frees it.
Status InitList_Sq(SqList &L) {
    L.elem = (ElemType *)malloc(LIST_INIT_SIZE * sizeof(ElemType));
    if (!L.elem) exit(OVERFLOW);
    L.length = 0;
    L.listsize = LIST_INIT_SIZE;
    return OK;
}

// Positions count from 1, so i may run from 1 to length + 1, the last meaning append. A bad
// position returns ERROR with the list untouched; running out of memory ends the program.
Status ListInsert_Sq(SqList &L, int i, ElemType e) {
    if (i < 1 || i > L.length + 1) return ERROR;
    if (L.length >= L.listsize) {
        // The new address goes into a local first and into L.elem only once it is known not to be
        // NULL. listsize grows after the call, because the requested size is computed from the old
        // one.
        ElemType *newbase = (ElemType *)realloc(L.elem, (L.listsize + LISTINCREMENT) * sizeof(ElemType));
        if (!newbase) exit(OVERFLOW);
        L.elem = newbase;
        L.listsize += LISTINCREMENT;
    }
    // Taken only after the possible growth, since realloc may move the block and an earlier
    // pointer into it would dangle.
    ElemType *q = &(L.elem[i - 1]);
    // Runs from the last element down to position i, so each value is copied up before its cell is
    // overwritten. Inserting 99 at 1 into 7 14 21 28 35 moves 35 first and 7 last, giving 99 7 14
    // 21 28 35.
    for (ElemType *p = &(L.elem[L.length - 1]); p >= q; --p) *(p + 1) = *p;
    *q = e;
    ++L.length;
    return OK;
}

#define STACK_INIT_SIZE 100
#define STACKINCREMENT 10
// top points one past the last element, so top - base is the number of elements and top == base
// means empty.
typedef struct {
    SElemType *base;
    SElemType *top;
    int stacksize;
} SqStack;

Status InitStack(SqStack &S) {
    S.base = (SElemType *)malloc(STACK_INIT_SIZE * sizeof(SElemType));
    if (!S.base) exit(OVERFLOW);
    S.top = S.base;
    S.stacksize = STACK_INIT_SIZE;
    return OK;
}

// Stores at top and then advances it, growing the block by STACKINCREMENT when top - base has
// reached stacksize. The record must have been through InitStack.
Status Push(SqStack &S, SElemType e) {
    if (S.top - S.base >= S.stacksize) {
        S.base = (SElemType *)realloc(S.base, (S.stacksize + STACKINCREMENT) * sizeof(SElemType));
        if (!S.base) exit(OVERFLOW);
        // The block may have moved, so top is rebuilt from the new base. It uses the old
        // stacksize, which equals the element count of a full stack, and so must come before the
        // next line raises it.
        S.top = S.base + S.stacksize;
        S.stacksize += STACKINCREMENT;
    }
    *S.top++ = e;
    return OK;
}

#define MAXQSIZE 6
// The record does not store its capacity: base is a bare pointer, and every index wraps by
// MAXQSIZE. This is why the test passes MAXQSIZE to show along with the queue.
typedef struct {
    QElemType *base;
    int front;
    int rear;
} SqQueue;

Status InitQueue(SqQueue &Q) {
    Q.base = (QElemType *)malloc(MAXQSIZE * sizeof(QElemType));
    if (!Q.base) exit(OVERFLOW);
    Q.front = Q.rear = 0;
    return OK;
}

Status EnQueue(SqQueue &Q, QElemType e) {
    // One cell is always left empty, so that a full queue differs from an empty one, where front
    // == rear. Six cells therefore hold at most five elements: with front 2 and rear 1, (1 + 1) %
    // 6 is 2 and the insertion is refused.
    if ((Q.rear + 1) % MAXQSIZE == Q.front) return ERROR;
    Q.base[Q.rear] = e;
    Q.rear = (Q.rear + 1) % MAXQSIZE;
    return OK;
}

// Hands the front element out through e and advances front round the ring. The cell keeps its old
// value, and on an empty queue e is left as it was.
Status DeQueue(SqQueue &Q, QElemType &e) {
    if (Q.front == Q.rear) return ERROR;
    e = Q.base[Q.front];
    Q.front = (Q.front + 1) % MAXQSIZE;
    return OK;
}

#define MAXSTRLEN 16
// Cell 0 holds the length and the characters start at cell 1, hence one cell more than MAXSTRLEN.
// There is no terminating zero.
typedef unsigned char SString[MAXSTRLEN + 1];

// A string longer than MAXSTRLEN returns ERROR before anything is written. Otherwise cells beyond
// the length keep whatever they held: "data" sets cells 0 to 4 and leaves 5 to 16 alone.
Status StrAssign(SString T, const char *chars) {
    int n = (int)strlen(chars);
    if (n > MAXSTRLEN) return ERROR;
    T[0] = (unsigned char)n;
    for (int i = 1; i <= n; ++i) T[i] = (unsigned char)chars[i - 1];
    return OK;
}

typedef struct {
    char *ch;
    int length;
} HString;

// An overload chosen by the record's type. T.ch is overwritten without being read, so T may be
// uninitialised, but a buffer it already owns has to be freed by the caller first. The copy has no
// terminating zero, so length is the only way to know where it ends.
Status StrAssign(HString &T, const char *chars) {
    int i = (int)strlen(chars);
    T.ch = NULL;
    // An empty string allocates nothing: ch stays NULL and length is 0.
    if (!i) {
        T.length = 0;
    } else {
        T.ch = (char *)malloc(i * sizeof(char));
        if (!T.ch) exit(OVERFLOW);
        for (int k = 0; k < i; ++k) T.ch[k] = chars[k];
        T.length = i;
    }
    return OK;
}

typedef struct QNode {
    QElemType data;
    struct QNode *next;
} QNode, *QueuePtr;
typedef struct {
    QueuePtr front;
    QueuePtr rear;
} LinkQueue;

// Allocates a head node that carries no element, so rear is never NULL and EnQueue needs no
// special case for the first one. Its data is set to 0 and the head node is drawn too, which is
// why the expected labels begin with "0".
Status InitQueue(LinkQueue &Q) {
    Q.front = Q.rear = (QueuePtr)malloc(sizeof(QNode));
    if (!Q.front) exit(OVERFLOW);
    Q.front->data = 0;
    Q.front->next = NULL;
    return OK;
}

Status EnQueue(LinkQueue &Q, QElemType e) {
    QueuePtr p = (QueuePtr)malloc(sizeof(QNode));
    if (!p) exit(OVERFLOW);
    p->data = e;
    p->next = NULL;
    // The old last node must be linked to p before rear moves on; in the other order p would point
    // to itself and be cut off from the queue.
    Q.rear->next = p;
    Q.rear = p;
    return OK;
}

// Frees the head node and all elements. rear serves as the temporary that keeps the next address
// while front is freed, and both end as NULL.
Status DestroyQueue(LinkQueue &Q) {
    while (Q.front) {
        Q.rear = Q.front->next;
        free(Q.front);
        Q.front = Q.rear;
    }
    return OK;
}

#define CHUNKSIZE 4
typedef struct Chunk {
    char ch[CHUNKSIZE];
    struct Chunk *next;
} Chunk;
// curlen counts the real characters, without the fill in the last chunk; it alone tells a fill '#'
// from one that belongs to the text.
typedef struct {
    Chunk *head, *tail;
    int curlen;
} LString;

// The chunks of chars, the last filled with '#'.
Status StrAssign(LString &T, const char *chars) {
    T.head = T.tail = NULL;
    T.curlen = (int)strlen(chars);
    for (int i = 0; i < T.curlen; i += CHUNKSIZE) {
        Chunk *p = (Chunk *)malloc(sizeof(Chunk));
        if (!p) exit(OVERFLOW);
        // Positions past the end of the text become '#'. For "string" the chunks are "stri" and
        // "ng##", with curlen 6.
        for (int k = 0; k < CHUNKSIZE; ++k) p->ch[k] = i + k < T.curlen ? chars[i + k] : '#';
        p->next = NULL;
        if (!T.head)
            T.head = T.tail = p;
        else {
            T.tail->next = p;
            T.tail = p;
        }
    }
    return OK;
}

#define MAXRC 10
typedef struct {
    int i, j;
    ElemType e;
} Triple;
// Triples start at data[1] and cell 0 is unused, hence MAXSIZE + 1. mu, nu and tu are the numbers
// of rows, columns and triples.
typedef struct {
    Triple data[MAXSIZE + 1];
    int mu, nu, tu;
} TSMatrix;
// Adds rpos, indexed by row from 1, so a matrix may have at most MAXRC rows.
typedef struct {
    Triple data[MAXSIZE + 1];
    int rpos[MAXRC + 1];
    int mu, nu, tu;
} RLSMatrix;

// Algorithm 5.1: the transpose, column by column of M.
Status TransposeSMatrix(TSMatrix M, TSMatrix &T) {
    T.mu = M.nu;
    T.nu = M.mu;
    T.tu = M.tu;
    if (T.tu) {
        // q is the next free cell of T. Scanning M once per column puts T in order of its rows,
        // and since M is ordered by rows, each row of T is ordered by columns too. The cost is nu
        // * tu steps. For the test's M, column 1 gives (1, 2, -3), then come (2, 1, 12), (3, 3,
        // 14) and (4, 1, 9).
        int q = 1;
        for (int col = 1; col <= M.nu; ++col)
            for (int p = 1; p <= M.tu; ++p)
                if (M.data[p].j == col) {
                    T.data[q].i = M.data[p].j;
                    T.data[q].j = M.data[p].i;
                    T.data[q].e = M.data[p].e;
                    ++q;
                }
    }
    return OK;
}

// Each node belongs to two lists at once: its row through right, in rising j, and its column
// through down, in rising i.
typedef struct OLNode {
    int i, j;
    ElemType e;
    struct OLNode *right, *down;
} OLNode, *OLink;
typedef struct {
    OLink *rhead, *chead;
    int mu, nu, tu;
} CrossList;

// Algorithm 5.4's insertion of one node into its row and its column.
void InsertOL(CrossList &M, int i, int j, ElemType e) {
    // rhead[i] and chead[j] must be valid slots holding NULL or a list in order, so the caller
    // allocates both arrays zeroed and with one slot extra for indices from 1. Positions must be
    // distinct: an equal (i, j) is not looked for and would be linked as a second node.
    OLink p = (OLNode *)malloc(sizeof(OLNode));
    if (!p) exit(OVERFLOW);
    p->i = i;
    p->j = j;
    p->e = e;
    OLink q;
    // The node becomes the row's head when the row is empty or starts further right. Otherwise q
    // stops at the last node whose successor is not to the left of j, and p goes in after it.
    if (M.rhead[i] == NULL || M.rhead[i]->j > j) {
        p->right = M.rhead[i];
        M.rhead[i] = p;
    } else {
        for (q = M.rhead[i]; (q->right) && q->right->j < j; q = q->right) {
        }
        p->right = q->right;
        q->right = p;
    }
    // The same insertion along the column, comparing i. Both links are needed, as a node left out
    // of either list would be missed when walking that way.
    if (M.chead[j] == NULL || M.chead[j]->i > i) {
        p->down = M.chead[j];
        M.chead[j] = p;
    } else {
        for (q = M.chead[j]; (q->down) && q->down->i < i; q = q->down) {
        }
        p->down = q->down;
        q->down = p;
    }
    ++M.tu;
}

typedef char AtomType;
typedef enum { ATOM, LIST } ElemTag;
// tag decides which union member is valid: atom for ATOM, ptr for LIST. Here only list nodes have
// a tail pointer, so an atom is always reached through the hp of a list node.
typedef struct GLNode {
    ElemTag tag;
    union {
        AtomType atom;
        struct {
            struct GLNode *hp, *tp;
        } ptr;
    };
} *GList;

}  // namespace alloc

// The extended form of the generalised list, in a namespace of its own.
namespace extended {

typedef char AtomType;
typedef enum { ATOM, LIST } ElemTag;
typedef struct GLNode {
    ElemTag tag;
    union {
        AtomType atom;
        struct GLNode *hp;
    };
    // Outside the union, so atoms have a successor as well and can be chained directly, without a
    // list node around each one.
    struct GLNode *tp;
} *GList;

}  // namespace extended

// ---- the second textbook: fixed arrays of MAXSIZE -----------------------------
namespace fixed {

typedef struct {
    ElemType data[MAXSIZE];
    int length;
} SqList;

// Positions count from 1 as in the other list, but the array cannot grow, so a full list returns
// ERROR. Elements move from the back, so none is overwritten before it is copied.
Status ListInsert(SqList *L, int i, ElemType e) {
    if (L->length == MAXSIZE) return ERROR;
    if (i < 1 || i > L->length + 1) return ERROR;
    for (int k = L->length - 1; k >= i - 1; k--) L->data[k + 1] = L->data[k];
    L->data[i - 1] = e;
    L->length++;
    return OK;
}

// top is the index of the last element, not one past it: -1 means empty and MAXSIZE - 1 means
// full. Since there is no init function here, the test sets -1 itself.
typedef struct {
    SElemType data[MAXSIZE];
    int top;
} SqStack;

Status Push(SqStack *S, SElemType e) {
    if (S->top == MAXSIZE - 1) return ERROR;
    S->top++;
    S->data[S->top] = e;
    return OK;
}

typedef struct {
    QElemType data[MAXSIZE];
    int front;
    int rear;
} SqQueue;

// The static linked list over MAXSIZE slots: slot 0 heads the spare list.
typedef struct {
    ElemType data;
    int cur;
} component, SLinkList[MAXSIZE];

// Chains all slots into the spare list 0 -> 1 -> ... -> 19, where cur 0 marks the end. Data is not
// touched.
void InitSpace_SL(SLinkList &space) {
    for (int i = 0; i < MAXSIZE - 1; ++i) space[i].cur = i + 1;
    space[MAXSIZE - 1].cur = 0;
}

// Takes the first spare slot and returns its index, or 0 when none is left; slot 0 is never handed
// out, so 0 is unambiguous. The slot keeps its old cur, which the caller must set.
int Malloc_SL(SLinkList &space) {
    int i = space[0].cur;
    if (space[0].cur) space[0].cur = space[i].cur;
    return i;
}

// Puts slot k at the front of the spare list, so it is the next one handed out. It does not unlink
// k from the list it was in; the caller has to do that.
void Free_SL(SLinkList &space, int k) {
    space[k].cur = space[0].cur;
    space[0].cur = k;
}

typedef struct StackNode {
    SElemType data;
    struct StackNode *next;
} StackNode, *LinkStackPtr;
typedef struct {
    LinkStackPtr top;
    int count;
} LinkStack;

// The new node takes the old top as next before top moves to it. The record must start with top
// NULL and count 0, or the chain has no proper end.
Status Push(LinkStack *S, SElemType e) {
    LinkStackPtr s = (LinkStackPtr)malloc(sizeof(StackNode));
    s->data = e;
    s->next = S->top;
    S->top = s;
    S->count++;
    return OK;
}

}  // namespace fixed

using namespace recordstest;
using dsview::ArrayModel;

namespace {

// The reference: a model spelled out field by field and cell by cell.
struct Ref {
    // The methods return the builder, so calls chain and end in .m. That copies the model out
    // before the temporary builder is destroyed at the end of the expression.
    ArrayModel m;
    explicit Ref(const char* kind, ArrayModel::Shape shape = ArrayModel::Shape::Row) {
        m.kind = kind;
        m.shape = shape;
    }
    Ref& field(const char* name, const std::string& text = "",
               ArrayModel::Field::Kind kind = ArrayModel::Field::Kind::Value) {
        m.addField(name, text, kind);
        return *this;
    }
    // count cells of column name; labels[i] for cell i, "" for an unused one.
    Ref& cells(const char* name, const std::vector<std::string>& labels, std::size_t count) {
        ArrayModel::Column& c = m.addColumn(name);
        for (std::size_t i = 0; i < count; ++i) {
            // Cells past the end of labels are unused, as are those with an empty label. In the
            // full queue {"7", "", "3", ...} marks cell 1 unused, although the array still holds
            // the dequeued 2 there.
            const bool used = i < labels.size() && !labels[i].empty();
            // States are per cell and not per column, so calling cells twice on one model would
            // append a second set. The two-column table below fills its model directly for this
            // reason.
            m.states.push_back(used ? ArrayModel::State::Used : ArrayModel::State::Unused);
            c.labels.addText(used ? labels[i] : "");
        }
        return *this;
    }
    Ref& pointer(const char* name, long long index, const std::string& text = "") {
        m.pointers.push_back(ArrayModel::Pointer{name, index, false, text});
        return *this;
    }
    // A queue's row, which r turns into a ring.
    Ref& ring() {
        m.ring = true;
        return *this;
    }
    Ref& note(const char* text) {
        m.notes.push_back(text);
        return *this;
    }
    // A table's link column, its values a cell each.
    Ref& links(int column, const std::vector<long long>& values) {
        m.linkColumn = column;
        m.links = values;
        return *this;
    }
    Ref& chain(const char* name, int colour, const std::vector<std::size_t>& cells) {
        ArrayModel::Chain c;
        c.name = name;
        c.colour = colour;
        // The chain starts at its first listed cell, so cells must not be empty.
        c.start = static_cast<long long>(cells.front());
        c.cells = cells;
        m.chains.push_back(c);
        return *this;
    }
};

// Pairs a call on the real record with its expected model. The call runs later, inside the capture
// in the test loop, while the model is already complete when the table is built.
struct Case {
    const char* name;
    std::function<void()> show;
    ArrayModel reference;
};

constexpr auto Pointer = ArrayModel::Field::Kind::Pointer;
constexpr auto Array = ArrayModel::Field::Kind::Array;

}  // namespace

TEST(TextbookArrays, EachDrawnAsItsReference) {
    alloc::SqList La;
    alloc::InitList_Sq(La);
    for (int i = 1; i <= 5; ++i) alloc::ListInsert_Sq(La, i, i * 7);
    alloc::ListInsert_Sq(La, 1, 99);

    // The braces zero the record, which gives the length 0 that ListInsert relies on.
    fixed::SqList Lb{};
    for (int e : {4, 8, 15, 16}) fixed::ListInsert(&Lb, Lb.length + 1, e);

    alloc::SqStack Sa;
    alloc::InitStack(Sa);
    for (int e : {3, 1, 4}) alloc::Push(Sa, e);

    fixed::SqStack Sb;
    Sb.top = -1;
    for (int e : {2, 7}) fixed::Push(&Sb, e);

    alloc::SqQueue Qa;
    alloc::InitQueue(Qa);
    QElemType out;
    for (int e : {1, 2, 3}) alloc::EnQueue(Qa, e);
    alloc::DeQueue(Qa, out);
    alloc::DeQueue(Qa, out);
    for (int e : {4, 5, 6, 7}) alloc::EnQueue(Qa, e);  // 7 goes round into cell 0: full

    // Both indices are 5 and not 0, so the queue is empty purely because front == rear.
    fixed::SqQueue Qb{};
    Qb.front = Qb.rear = 5;

    alloc::SString S;
    alloc::StrAssign(S, "data");
    alloc::HString H;
    alloc::StrAssign(H, "tree");

    fixed::SLinkList space;
    // The reference prints the data of every slot, spare ones included, so each needs a defined
    // value.
    for (fixed::component &c : space) c.data = 0;
    fixed::InitSpace_SL(space);
    // The first call returns slot 1; 30, 10 and 20 then get slots 2, 3 and 4. r follows the last
    // slot so that each new one can be linked behind it.
    const int head = fixed::Malloc_SL(space);  // the list's head slot
    int r = head;
    for (int e : {30, 10, 20}) {
        const int i = fixed::Malloc_SL(space);
        space[i].data = e;
        space[r].cur = i;
        r = i;
    }
    space[r].cur = 0;
    // Slot 3 goes to the front of the spare list, so 0 -> 3 -> 5, and the next line routes the
    // list round it from 2 to 4. Its data stays 10 and still appears in the table, marked unused.
    fixed::Free_SL(space, 3);  // 10 leaves the list
    space[2].cur = 4;
    // The slots: 0 heads the spare list 0 -> 3 -> 5 -> ... -> 19, the list 1 -> 2 -> 4.
    std::vector<std::string> data(MAXSIZE), cur(MAXSIZE);
    std::vector<long long> curs(MAXSIZE);
    std::vector<std::size_t> spare{0, 3};
    for (std::size_t i = 0; i < MAXSIZE; ++i) curs[i] = space[i].cur;
    for (std::size_t i = 5; i < MAXSIZE; ++i) spare.push_back(i);

    std::vector<std::string> sstring(MAXSTRLEN + 1);
    // Cell 0 shows the length as a number and cells 1 to 4 the letters; the remaining empty
    // strings become unused cells.
    sstring[0] = "4";
    for (int i = 0; i < 4; ++i) sstring[static_cast<std::size_t>(i) + 1] = std::string(1, "data"[i]);

    const std::vector<Case> cases = {
        {"SqList, elem allocated", [&] { dsview::show(La); },
         Ref("sequential list")
             .field("elem", "", Pointer)
             .field("length", "6")
             .field("listsize", "100")
             .cells("elem", {"99", "7", "14", "21", "28", "35"}, 100)
             .m},
        {"SqList, data[MAXSIZE], by pointer", [&] { dsview::show(&Lb); },
         Ref("sequential list").field("data[20]", "", Array).field("length", "4").cells("data", {"4", "8", "15", "16"}, 20).m},
        {"SqStack, base and top pointers", [&] { dsview::show(Sa); },
         Ref("sequential stack", ArrayModel::Shape::Column)
             .field("stacksize", "100")
             .cells("base", {"3", "1", "4"}, 100)
             .pointer("base", 0)
             .pointer("top", 3, "top = base + 3")
             .note("length: top - base = 3")
             .m},
        {"SqStack, top an index", [&] { dsview::show(Sb); },
         Ref("sequential stack", ArrayModel::Shape::Column)
             .field("data[20]", "", Array)
             .field("top", "1")
             .cells("data", {"2", "7"}, 20)
             .pointer("top", 1)
             .m},
        {"SqQueue, full, round the end", [&] { dsview::show(Qa, MAXQSIZE); },
         Ref("circular queue")
             .field("base", "", Pointer)
             .field("front", "2")
             .field("rear", "1")
             .field("MAXQSIZE", "6")
             .cells("base", {"7", "", "3", "4", "5", "6"}, 6)
             .pointer("front", 2)
             .pointer("rear", 1)
             .note("full: (rear + 1) % MAXQSIZE == front")
             .ring()
             .m},
        {"SqQueue, data[MAXSIZE], empty", [&] { dsview::show(Qb); },
         Ref("circular queue")
             .field("data[20]", "", Array)
             .field("front", "5")
             .field("rear", "5")
             .field("MAXQSIZE", "20")
             .cells("data", {}, 20)
             .pointer("front", 5)
             .pointer("rear", 5)
             .note("empty: front == rear")
             .ring()
             .m},
        {"SString, the length in cell 0", [&] { dsview::show(S); },
         Ref("string").field("S[0] (length)", "4").cells("S", sstring, MAXSTRLEN + 1).m},
        {"SLinkList from its head slot", [&] { dsview::show(space, head); },
         [&] {
             Ref ref("static linked list", ArrayModel::Shape::Table);
             ref.m.addColumn("data");
             ref.m.addColumn("cur");
             // References are taken only after both columns exist, so that neither is held while a
             // column is being added.
             ArrayModel::Column& d = ref.m.columns[0];
             ArrayModel::Column& c = ref.m.columns[1];
             for (std::size_t i = 0; i < MAXSIZE; ++i) {
                 const bool free = i == 0 || i == 3 || i >= 5;
                 ref.m.states.push_back(free ? ArrayModel::State::Unused : ArrayModel::State::Used);
                 d.labels.addText(std::to_string(space[i].data));
                 c.labels.addText(std::to_string(space[i].cur));
             }
             ref.links(1, curs).chain("list", 1, {1, 2, 4}).chain("free", 2, spare);  // blue, green
             return ref.m;
         }()},
        {"HString", [&] { dsview::show(H); },
         Ref("string").field("ch", "", Pointer).field("length", "4").cells("ch", {"t", "r", "e", "e"}, 4).m},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown theirs = shownBy(c.show);
        const Shown ours = ourModel(c.reference);
        // Without this check two empty pictures could match and the comparison would prove
        // nothing.
        ASSERT_FALSE(theirs.shot.pixels.empty());
        EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
        EXPECT_EQ(theirs.texts, ours.texts);
        EXPECT_EQ(theirs.err, "");
    }
    free(La.elem);
    free(Sa.base);
    free(Qa.base);
    free(H.ch);
}

namespace {

// A chain's reference, field by field and node by node.
struct ChainRef {
    // Nodes are kept as addresses, and every label column lists one label per node in the same
    // order. The pointers name a node by its index in that order, so 0 is the first node listed.
    dsview::ChainModel m;
    ChainRef(const char* kind, dsview::ChainModel::Flow flow) {
        m.kind = kind;
        m.flow = flow;
    }
    ChainRef& column(const char* name, const std::vector<std::string>& labels) {
        m.columns.emplace_back();
        m.columns.back().name = name;
        for (const std::string& l : labels)
            m.columns.back().labels.addText(l);
        return *this;
    }
    ChainRef& nodes(const std::vector<const void*>& at) {
        m.nodes = at;
        return *this;
    }
    ChainRef& pointer(const char* name, long long node) {
        m.pointers.push_back(dsview::ChainModel::Pointer{name, node, false});
        return *this;
    }
    ChainRef& field(const char* name, const std::string& text) {
        m.fields.push_back(ArrayModel::Field{name, text, ArrayModel::Field::Kind::Value, false});
        return *this;
    }
    ChainRef& note(const char* text) {
        m.notes.push_back(text);
        return *this;
    }
};

}  // namespace

TEST(TextbookArrays, LinkedStacksQueuesAndBlockStringsAsTheirReferences) {
    alloc::LinkQueue Q;
    alloc::InitQueue(Q);
    for (int e : {5, 6, 7}) alloc::EnQueue(Q, e);
    fixed::LinkStack S{NULL, 0};
    for (int e : {1, 2, 3}) fixed::Push(&S, e);
    alloc::LString T;
    alloc::StrAssign(T, "string");

    using Flow = dsview::ChainModel::Flow;
    // The addresses come from the live queue: head node, 5, 6, and rear for the node holding 7.
    // Pointer rear is therefore index 3.
    const dsview::ChainModel queue = ChainRef("linked queue", Flow::Across)
                                         .column("data", {"0", "5", "6", "7"})
                                         .nodes({Q.front, Q.front->next, Q.front->next->next, Q.rear})
                                         .pointer("front", 0)
                                         .pointer("rear", 3)
                                         .m;
    // The last value pushed is on top, so the labels read 3, 2, 1 from the top down.
    const dsview::ChainModel stack = ChainRef("linked stack", Flow::Down)
                                         .column("data", {"3", "2", "1"})
                                         .nodes({S.top, S.top->next, S.top->next->next})
                                         .pointer("top", 0)
                                         .field("count", "3")
                                         .m;
    // Column ch[k] holds character k of each chunk, so "stri" and "ng##" are read downwards: s and
    // n, t and g, r and #, i and #.
    const dsview::ChainModel string = ChainRef("block string", Flow::Across)
                                          .column("ch[0]", {"s", "n"})
                                          .column("ch[1]", {"t", "g"})
                                          .column("ch[2]", {"r", "#"})
                                          .column("ch[3]", {"i", "#"})
                                          .nodes({T.head, T.tail})
                                          .pointer("head", 0)
                                          .pointer("tail", 1)
                                          .field("curlen", "6")
                                          .note("fill character: #")
                                          .m;
    const std::vector<std::pair<std::function<void()>, const dsview::ChainModel*>> cases = {
        {[&] { dsview::show(Q); }, &queue}, {[&] { dsview::show(&S); }, &stack}, {[&] { dsview::show(T); }, &string}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second->kind);
        const Shown theirs = shownBy(c.first);
        const Shown ours = ourModel(*c.second);
        ASSERT_FALSE(theirs.shot.pixels.empty());
        EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
        EXPECT_EQ(theirs.texts, ours.texts);
        EXPECT_EQ(theirs.err, "");
    }
    // The chains are released only now, as the calls above walk them. Each loop below saves next
    // before freeing a node, since the freed node may no longer be read.
    alloc::DestroyQueue(Q);
    while (S.top) {
        fixed::LinkStackPtr p = S.top->next;
        free(S.top);
        S.top = p;
    }
    while (T.head) {
        alloc::Chunk *p = T.head->next;
        free(T.head);
        T.head = p;
    }
}

TEST(TextbookArrays, SparseMatricesAndGeneralisedListsAsTheirReferences) {
    // M: 3 x 4 with four triples, and its transpose by algorithm 5.1.
    static alloc::TSMatrix M, T;
    M.mu = 3;
    M.nu = 4;
    M.tu = 4;
    // Listed by rows and, within a row, by columns, the order the transpose needs for its result
    // to be ordered too. The loop stores them from data[1] on.
    const int t[4][3] = {{1, 2, 12}, {1, 4, 9}, {2, 1, -3}, {3, 3, 14}};
    for (int k = 0; k < 4; ++k) {
        M.data[k + 1].i = t[k][0];
        M.data[k + 1].j = t[k][1];
        M.data[k + 1].e = t[k][2];
    }
    alloc::TransposeSMatrix(M, T);
    static alloc::RLSMatrix R;
    R.mu = 2;
    R.nu = 2;
    R.tu = 2;
    R.data[1] = {1, 1, 5};
    R.data[2] = {2, 2, 6};
    // Row 1 starts at data[1] and row 2 at data[2].
    R.rpos[1] = 1;
    R.rpos[2] = 2;

    // The reference of a triple matrix: its table and the matrix.
    const auto triples = [](const char* kind, long long mu, long long nu, const std::vector<std::vector<long long>>& in,
                            bool rpos) {
        dsview::SparseModel m;
        ArrayModel& a = m.triples;
        a.kind = kind;
        a.shape = ArrayModel::Shape::Table;
        // The bounds are spelled out: 21 is MAXSIZE + 1 and, below, 11 is MAXRC + 1. Changing
        // either macro means changing these labels.
        a.addField("data[21]", "", ArrayModel::Field::Kind::Array);
        a.addField("mu", std::to_string(mu));
        a.addField("nu", std::to_string(nu));
        a.addField("tu", std::to_string(in.size()));
        if (rpos) a.addField("rpos[11]", "", ArrayModel::Field::Kind::Array);
        m.rows = mu;
        m.cols = nu;
        a.addColumn("i");
        a.addColumn("j");
        a.addColumn("e");
        // Cell 0 gets an unused state, a zero row and column and blank labels, so that an index in
        // the model equals the index in data. Triple k of the input thus lands at k + 1, which is
        // also the number put into placed.
        a.states.push_back(ArrayModel::State::Unused);
        m.row.push_back(0);
        m.col.push_back(0);
        for (int c = 0; c < 3; ++c)
            a.columns[static_cast<std::size_t>(c)].labels.addText("");
        for (std::size_t k = 0; k < in.size(); ++k) {
            a.states.push_back(ArrayModel::State::Used);
            m.row.push_back(in[k][0]);
            m.col.push_back(in[k][1]);
            m.placed.push_back(k + 1);
            for (int c = 0; c < 3; ++c)
                a.columns[static_cast<std::size_t>(c)].labels.addText(std::to_string(in[k][static_cast<std::size_t>(c)]));
        }
        return m;
    };
    const dsview::SparseModel transposed = triples("sparse matrix (triples)", 4, 3,
                                                   {{1, 2, -3}, {2, 1, 12}, {3, 3, 14}, {4, 1, 9}}, false);
    dsview::SparseModel rowLinked = triples("sparse matrix (triples, rpos)", 2, 2, {{1, 1, 5}, {2, 2, 6}}, true);
    rowLinked.rpos.kind = "rpos";
    rowLinked.rpos.addColumn("rpos");
    for (const char* label : {"", "1", "2"}) rowLinked.rpos.columns[0].labels.addText(label);
    rowLinked.rpos.states = {ArrayModel::State::Unused, ArrayModel::State::Used, ArrayModel::State::Used};
    rowLinked.rpos.links = {0, 1, 2};

    // A cross list of 2 x 3: (1, 1), (1, 3), (2, 2).
    alloc::CrossList C;
    C.mu = 2;
    C.nu = 3;
    C.tu = 0;
    // One slot more than there are rows, because indices start at 1, and calloc makes every list
    // empty. InsertOL reads these heads before it writes them.
    C.rhead = (alloc::OLink *)calloc(C.mu + 1, sizeof(alloc::OLink));
    C.chead = (alloc::OLink *)calloc(C.nu + 1, sizeof(alloc::OLink));
    // The order is deliberately not that of the rows: (1, 1) arrives after (1, 3) and has to go in
    // front of it as the new head of row 1.
    alloc::InsertOL(C, 1, 3, 8);
    alloc::InsertOL(C, 2, 2, 4);
    alloc::InsertOL(C, 1, 1, 7);
    dsview::CrossModel cross;
    cross.rows = 2;
    cross.cols = 3;
    for (const char* f : {"mu", "nu", "tu"})
        cross.fields.push_back(
            ArrayModel::Field{f, f[0] == 'm' ? "2" : "3", ArrayModel::Field::Kind::Value, false});
    // Numbered as met from the row heads: (1, 1) 0, (1, 3) 1, (2, 2) 2.
    const auto node = [](long long i, long long j, const char* e, int right, int down) {
        // right and down are indices into cross.nodes, with -1 for no successor. i and j count
        // from 1 as in the record, while row and col count from 0: (1, 3) gets row 0 and col 2.
        dsview::CrossModel::Node n;
        n.i = i;
        n.j = j;
        n.e = e;
        n.right.node = right;
        n.down.node = down;
        n.row = static_cast<int>(i - 1);
        n.col = static_cast<int>(j - 1);
        return n;
    };
    cross.nodes = {node(1, 1, "7", 1, -1), node(1, 3, "8", -1, -1), node(2, 2, "4", -1, -1)};
    cross.rowHeads = {{0, false}, {2, false}};
    // Per column the index of its first node: column 2 starts with node 2, which is (2, 2), and
    // column 3 with node 1, which is (1, 3).
    cross.colHeads = {{0, false}, {2, false}, {1, false}};

    // (a, (b)) in both forms.
    alloc::GLNode a, b, inner, outer1, outer2;
    // A list node's hp leads to the element and its tp to the rest of the list: outer1 holds a,
    // outer2 holds the sublist inner, and inner holds b. The nodes are locals, so nothing here is
    // freed.
    a.tag = alloc::ATOM;
    a.atom = 'a';
    b.tag = alloc::ATOM;
    b.atom = 'b';
    inner.tag = alloc::LIST;
    inner.ptr.hp = &b;
    inner.ptr.tp = NULL;
    outer2.tag = alloc::LIST;
    outer2.ptr.hp = &inner;
    outer2.ptr.tp = NULL;
    outer1.tag = alloc::LIST;
    outer1.ptr.hp = &a;
    outer1.ptr.tp = &outer2;
    alloc::GList L = &outer1;
    extended::GLNode ea, eb, esub, eroot;
    eb.tag = extended::ATOM;
    eb.atom = 'b';
    eb.tp = NULL;
    esub.tag = extended::LIST;
    esub.hp = &eb;
    esub.tp = NULL;
    ea.tag = extended::ATOM;
    ea.atom = 'a';
    // The successor hangs on the atom itself, so four nodes are enough where the other form takes
    // five.
    ea.tp = &esub;
    eroot.tag = extended::LIST;
    eroot.hp = &ea;
    eroot.tp = NULL;
    extended::GList E = &eroot;
    using GNode = dsview::GListModel::Node;
    const auto gnode = [](long long tag, const char* atom, int hp, int tp) {
        // hp and tp are indices into the node list, with -1 for NULL or for a pointer the node
        // does not have. Tag 0 is ATOM and 1 is LIST, following the enum order.
        GNode n;
        n.tag = tag;
        n.atom = atom;
        n.hp = hp;
        n.tp = tp;
        return n;
    };
    dsview::GListModel headTail;
    // Numbered as met: outer1 0, a 1, outer2 2, inner 3, b 4.
    headTail.nodes = {gnode(1, "", 1, 2), gnode(0, "a", -1, -1), gnode(1, "", 3, -1), gnode(1, "", 4, -1),
                      gnode(0, "b", -1, -1)};
    headTail.text = "(a, (b))";
    dsview::GListModel ext;
    ext.extended = true;
    // eroot 0, ea 1, esub 2, eb 3.
    ext.nodes = {gnode(1, "", 1, -1), gnode(0, "a", -1, 2), gnode(1, "", 3, -1), gnode(0, "b", -1, -1)};
    ext.text = "(a, (b))";

    struct Pair {
        const char* name;
        std::function<void()> show;
        // A function rather than a stored model, because the references have three different
        // types; each one is passed to ourModel inside its own lambda.
        std::function<Shown()> ours;
    };
    const std::vector<Pair> cases = {
        {"TSMatrix, transposed", [&] { dsview::show(T); }, [&] { return ourModel(transposed); }},
        {"RLSMatrix", [&] { dsview::show(R); }, [&] { return ourModel(rowLinked); }},
        {"CrossList", [&] { dsview::show(C); }, [&] { return ourModel(cross); }},
        {"GList, head and tail", [&] { dsview::show(L); }, [&] { return ourModel(headTail); }},
        {"GList, extended", [&] { dsview::show(E); }, [&] { return ourModel(ext); }},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown theirs = shownBy(c.show);
        const Shown ours = c.ours();
        ASSERT_FALSE(theirs.shot.pixels.empty());
        EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
        EXPECT_EQ(theirs.texts, ours.texts);
        EXPECT_EQ(theirs.err, "");
    }
    // Every node is in exactly one row list, so walking the rows frees each once. The column lists
    // share the same nodes and must not be walked as well; only their array of heads is freed.
    for (int i = 1; i <= C.mu; ++i)
        for (alloc::OLink p = C.rhead[i]; p;) {
            alloc::OLink q = p->right;
            free(p);
            p = q;
        }
    free(C.rhead);
    free(C.chead);
}
