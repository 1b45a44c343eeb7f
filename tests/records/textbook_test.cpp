// A course's own declarations, as its textbook prints them, compiled
// unchanged against <dsview/show.h> and shown as our records of the same
// values are.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dsview/show.h"
#include "shown.h"

// Builds small lists and a tree with malloc, draws them through showList and showBiTree, and
// compares each captured picture with the one ourList or ourTree gives for the same values. The
// structures are freed only after the comparison. The last test passes null pointers and checks
// the printed message instead.
#define OK 1
#define ERROR 0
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

typedef char TElemType;
typedef struct BiTNode {
    TElemType data;
    struct BiTNode *lchild, *rchild;
} BiTNode, *BiTree;

namespace {

// Head insertion behind a head node, as the textbook builds a list of n
// elements (read in reverse); the head node keeps the count.
Status CreateList_L(LinkList &L, const int *a, int n) {
    L = (LinkList)malloc(sizeof(LNode));
    if (!L) return ERROR;
    L->data = n;
    L->next = NULL;
    // Going backwards makes head insertion end in array order: for {15, 10, 5, -3}, -3 goes in
    // first and 15 last, right behind the head node.
    for (int i = n - 1; i >= 0; --i) {
        LinkList p = (LinkList)malloc(sizeof(LNode));
        p->data = a[i];
        p->next = L->next;
        L->next = p;
    }
    return OK;
}

// Reads each successor before freeing its node; the caller's pointer ends as NULL.
void DestroyList_L(LinkList &L) {
    while (L) {
        LinkList q = L->next;
        free(L);
        L = q;
    }
}

// Inserts e as the i-th node behind the head node, which must exist. The walk stops at the last
// node, so a larger i appends.
Status ListInsert_DuL(DuLinkList &L, int i, ElemType e) {
    DuLinkList p = L;
    for (int j = 0; j < i - 1 && p->next; ++j) p = p->next;
    DuLinkList s = (DuLinkList)malloc(sizeof(DuLNode));
    if (!s) return ERROR;
    s->data = e;
    s->next = p->next;
    // Must precede p->next = s, or the old successor would keep p as its prior. At the tail there
    // is no successor.
    if (p->next) p->next->prior = s;
    s->prior = p;
    p->next = s;
    return OK;
}

// Preorder with '#' for an empty subtree.
void CreateBiTree(BiTree &T, const char *&s) {
    // s is shared by all the recursive calls, so each resumes where the last stopped; a string
    // that ends early reads as empty subtrees.
    char ch = *s ? *s++ : '#';
    if (ch == '#') {
        T = NULL;
    } else {
        T = (BiTree)malloc(sizeof(BiTNode));
        T->data = ch;
        CreateBiTree(T->lchild, s);
        CreateBiTree(T->rchild, s);
    }
}

void DestroyBiTree(BiTree &T) {
    if (!T) return;
    DestroyBiTree(T->lchild);
    DestroyBiTree(T->rchild);
    free(T);
    T = NULL;
}

}  // namespace

using namespace recordstest;

TEST(TextbookRecords, ASinglyLinkedListWithAHeadNode) {
    const int a[] = {15, 10, 5, -3};
    LinkList L = NULL;
    ASSERT_EQ(CreateList_L(L, a, 4), OK);
    const Shown theirs = shownBy([&] { showList(L); });
    // The leading 4 is the head node's count.
    const Shown ours = ourList({4, 15, 10, 5, -3}, false);
    EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
    EXPECT_EQ(theirs.texts, ours.texts);
    EXPECT_EQ(theirs.err, "");
    DestroyList_L(L);
}

TEST(TextbookRecords, ADoublyLinkedListBuiltByInsertion) {
    DuLinkList L = (DuLinkList)malloc(sizeof(DuLNode));
    L->data = 0;
    L->prior = NULL;
    L->next = NULL;
    // Each i is one past the current length, so every call appends.
    for (int i = 1; i <= 5; ++i) ListInsert_DuL(L, i, i * 11);
    const Shown theirs = shownBy([&] { showList(L); });
    const Shown ours = ourList({0, 11, 22, 33, 44, 55}, true);
    EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
    EXPECT_EQ(theirs.err, "");
    while (L) {
        DuLinkList q = L->next;
        free(L);
        L = q;
    }
}

TEST(TextbookRecords, ABinaryTreeTypedInPreorder) {
    const char *input = "ABD##E##CF###";
    BiTree T = NULL;
    CreateBiTree(T, input);
    const Shown theirs = shownBy([&] { showBiTree(T); });
    // The literal is repeated because CreateBiTree has advanced input to its end.
    const Shown ours = ourTree("ABD##E##CF###");
    EXPECT_TRUE(samePixels(theirs.shot, ours.shot));
    DestroyBiTree(T);
}

TEST(TextbookRecords, EmptyStructuresAreRefusedWithOurMessages) {
    LinkList L = NULL;
    DuLinkList D = NULL;
    BiTree T = NULL;
    // All three pointers are null, so only their static types can select the message.
    EXPECT_EQ(shownBy([&] { showList(L); }).out, "The single link list is NULL!!");
    EXPECT_EQ(shownBy([&] { showList(D); }).out, "The double link list is NULL!!");
    EXPECT_EQ(shownBy([&] { showBiTree(T); }).out, "The binray tree is NULL!!\n");
}
