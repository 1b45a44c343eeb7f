/*
 * One pass with a trailing pointer links past each match before freeing it.
 */
#include "del.h"

#include <cstdlib>

int delElems(LinkList L, int mink, int maxk, int (*compare)(int, int)) {
    if (L == nullptr) return 0;
    LNode* pre = L;
    LNode* p = L->next;
    while (p != nullptr) {
        if (compare(p->data, mink) >= 0 && compare(p->data, maxk) <= 0) {
            pre->next = p->next;
            std::free(p);
            // pre stays put, as its new successor may match too.
            p = pre->next;
            --L->data;
        } else {
            pre = p;
            p = p->next;
        }
    }
    return 1;
}
