// The sample program: reads integers up to -1 into a list, shows it, asks
// for a range, deletes the elements inside it and shows the list again.
//
//   $ echo "5 10 15 -1 10 15" | dslist

#include <cstdio>

#include "create.h"
#include "del.h"

// Negative, zero or positive by the true order of a and b (a plain a - b
// could overflow).
int compare(int a, int b) { return (a > b) - (a < b); }

int main() {
    LinkList L = nullptr;
    createList_L1(&L);
    showList(L);

    std::printf("\nplease input mink and maxk:");
    std::fflush(stdout);
    int mink = 0;
    int maxk = 0;
    if (readNumber(&mink) == 1 && readNumber(&maxk) == 1) {
        delElems(L, mink, maxk, compare);
    } else {
        std::printf("\ncannot read two whole numbers for mink and maxk; nothing is deleted\n");
    }
    showList(L);

    destroyList_L(L);
    return 0;
}
