#include "create.h"

#include <cstdio>
#include <cstdlib>

int isEndData(int a) { return a == -1 ? 1 : 0; }

namespace {

LNode* newNode() {
    LNode* node = static_cast<LNode*>(std::malloc(sizeof(LNode)));
    if (node == nullptr) std::exit(-2);
    node->next = nullptr;
    return node;
}

}  // namespace

int createList_L(LinkList& L) {
    int count = 0;
    L = newNode();
    int value = 0;
    // scanf gives 1 for a number; EOF or 0 (not a number) ends the input
    // early, and the list keeps what was read so far.
    while (std::scanf("%d", &value) == 1 && !isEndData(value)) {
        LNode* node = newNode();
        node->data = value;
        node->next = L->next;
        L->next = node;
        ++count;
    }
    L->data = count;
    return 1;
}

int createList_L1(LinkList* pL) { return createList_L(*pL); }

void destroyList_L(LinkList L) {
    while (L != nullptr) {
        LNode* next = L->next;
        std::free(L);
        L = next;
    }
}
