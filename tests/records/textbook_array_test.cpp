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

#define OK 1
#define ERROR 0
#define OVERFLOW -2
typedef int Status;
typedef int ElemType;
typedef int SElemType;
typedef int QElemType;

// ---- the first textbook: storage allocated at run time ------------------------
namespace alloc {

#define LIST_INIT_SIZE 100
#define LISTINCREMENT 10
typedef struct {
    ElemType *elem;
    int length;
    int listsize;
} SqList;

Status InitList_Sq(SqList &L) {
    L.elem = (ElemType *)malloc(LIST_INIT_SIZE * sizeof(ElemType));
    if (!L.elem) exit(OVERFLOW);
    L.length = 0;
    L.listsize = LIST_INIT_SIZE;
    return OK;
}

Status ListInsert_Sq(SqList &L, int i, ElemType e) {
    if (i < 1 || i > L.length + 1) return ERROR;
    if (L.length >= L.listsize) {
        ElemType *newbase = (ElemType *)realloc(L.elem, (L.listsize + LISTINCREMENT) * sizeof(ElemType));
        if (!newbase) exit(OVERFLOW);
        L.elem = newbase;
        L.listsize += LISTINCREMENT;
    }
    ElemType *q = &(L.elem[i - 1]);
    for (ElemType *p = &(L.elem[L.length - 1]); p >= q; --p) *(p + 1) = *p;
    *q = e;
    ++L.length;
    return OK;
}

#define STACK_INIT_SIZE 100
#define STACKINCREMENT 10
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

Status Push(SqStack &S, SElemType e) {
    if (S.top - S.base >= S.stacksize) {
        S.base = (SElemType *)realloc(S.base, (S.stacksize + STACKINCREMENT) * sizeof(SElemType));
        if (!S.base) exit(OVERFLOW);
        S.top = S.base + S.stacksize;
        S.stacksize += STACKINCREMENT;
    }
    *S.top++ = e;
    return OK;
}

#define MAXQSIZE 6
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
    if ((Q.rear + 1) % MAXQSIZE == Q.front) return ERROR;
    Q.base[Q.rear] = e;
    Q.rear = (Q.rear + 1) % MAXQSIZE;
    return OK;
}

Status DeQueue(SqQueue &Q, QElemType &e) {
    if (Q.front == Q.rear) return ERROR;
    e = Q.base[Q.front];
    Q.front = (Q.front + 1) % MAXQSIZE;
    return OK;
}

#define MAXSTRLEN 16
typedef unsigned char SString[MAXSTRLEN + 1];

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

Status StrAssign(HString &T, const char *chars) {
    int i = (int)strlen(chars);
    T.ch = NULL;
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

}  // namespace alloc

// ---- the second textbook: fixed arrays of MAXSIZE -----------------------------
namespace fixed {

#define MAXSIZE 20
typedef struct {
    ElemType data[MAXSIZE];
    int length;
} SqList;

Status ListInsert(SqList *L, int i, ElemType e) {
    if (L->length == MAXSIZE) return ERROR;
    if (i < 1 || i > L->length + 1) return ERROR;
    for (int k = L->length - 1; k >= i - 1; k--) L->data[k + 1] = L->data[k];
    L->data[i - 1] = e;
    L->length++;
    return OK;
}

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

}  // namespace fixed

using namespace recordstest;
using dsview::ArrayModel;

namespace {

// The reference: a model spelled out field by field and cell by cell.
struct Ref {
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
            const bool used = i < labels.size() && !labels[i].empty();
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
        c.start = static_cast<long long>(cells.front());
        c.cells = cells;
        m.chains.push_back(c);
        return *this;
    }
};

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

    fixed::SqQueue Qb{};
    Qb.front = Qb.rear = 5;

    alloc::SString S;
    alloc::StrAssign(S, "data");
    alloc::HString H;
    alloc::StrAssign(H, "tree");

    fixed::SLinkList space;
    for (fixed::component &c : space) c.data = 0;
    fixed::InitSpace_SL(space);
    const int head = fixed::Malloc_SL(space);  // the list's head slot
    int r = head;
    for (int e : {30, 10, 20}) {
        const int i = fixed::Malloc_SL(space);
        space[i].data = e;
        space[r].cur = i;
        r = i;
    }
    space[r].cur = 0;
    fixed::Free_SL(space, 3);  // 10 leaves the list
    space[2].cur = 4;
    // The slots: 0 heads the spare list 0 -> 3 -> 5 -> ... -> 19, the list 1 -> 2 -> 4.
    std::vector<std::string> data(MAXSIZE), cur(MAXSIZE);
    std::vector<long long> curs(MAXSIZE);
    std::vector<std::size_t> spare{0, 3};
    for (std::size_t i = 0; i < MAXSIZE; ++i) curs[i] = space[i].cur;
    for (std::size_t i = 5; i < MAXSIZE; ++i) spare.push_back(i);

    std::vector<std::string> sstring(MAXSTRLEN + 1);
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
