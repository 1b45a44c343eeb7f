// The display entry points.
#include <cstdio>

#include "dsview/dsview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/view/showview.h"

void showList(const LNode* pHead) {
    if (pHead == nullptr) {
        std::printf("The single link list is NULL!!");
        return;
    }
    dsview::runDisplayCall<dsview::SLink>(pHead);
}

void showList(const DuLNode* pHead) {
    if (pHead == nullptr) {
        std::printf("The double link list is NULL!!");
        return;
    }
    dsview::runDisplayCall<dsview::DuLink>(pHead);
}

void showBiTree(const BiTNode* pRoot) {
    if (pRoot == nullptr) {
        std::printf("The binray tree is NULL!!\n");
        return;
    }
    dsview::runDisplayCall<dsview::DsBiTree>(pRoot);
}
