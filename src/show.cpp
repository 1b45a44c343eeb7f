// The display entry points.
#include <cstdio>

#include "dsview/dsview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/platform/platform.h"
#include "dsview/view/showview.h"

void showList(const LNode* pHead) {
    if (pHead == nullptr) {
        std::printf("The single link list is NULL!!");
        return;
    }
    dsview::platform::setWindowTitle("dsview - singly linked list");
    dsview::runDisplayCall<dsview::SLink>(pHead);
}

void showList(const DuLNode* pHead) {
    if (pHead == nullptr) {
        std::printf("The double link list is NULL!!");
        return;
    }
    dsview::platform::setWindowTitle("dsview - doubly linked list");
    dsview::runDisplayCall<dsview::DuLink>(pHead);
}
