// A learner's program for the whole-process benchmarks: builds a list of n
// numbers with malloc, singly (s) or doubly (d) linked, shows it `calls`
// times and frees it. With "floor PIXELS" it shows nothing and instead
// deflates PIXELS (a file of the rows the display call's PNG compressed)
// once with zlib: the program's own work plus the one encoding the picture
// needs, the least a display call could cost.
#include <dsview/dsview.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "floor_encode.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s s|d N [calls | floor PIXELS...]\n", argv[0]);
        return 2;
    }
    const int doubly = argv[1][0] == 'd';
    const int n = std::atoi(argv[2]);
    const int floorRun = argc > 3 && std::strcmp(argv[3], "floor") == 0;
    const int calls = argc > 3 && !floorRun ? std::atoi(argv[3]) : 1;
    if (doubly) {
        DuLinkList head = (DuLinkList)std::malloc(sizeof(DuLNode));
        if (head == NULL) return -2;
        head->data = n;
        head->prior = head->next = NULL;
        DuLinkList tail = head;
        for (int i = 1; i <= n; i++) {
            DuLinkList p = (DuLinkList)std::malloc(sizeof(DuLNode));
            if (p == NULL) return -2;
            p->data = i;
            p->prior = tail;
            p->next = NULL;
            tail->next = p;
            tail = p;
        }
        if (floorRun)
            floorEncode(argc - 4, argv + 4);
        else
            for (int c = 0; c < calls; c++) showList(head);
        while (head != NULL) {
            DuLinkList next = head->next;
            std::free(head);
            head = next;
        }
    } else {
        LinkList head = (LinkList)std::malloc(sizeof(LNode));
        if (head == NULL) return -2;
        head->data = n;
        head->next = NULL;
        LinkList tail = head;
        for (int i = 1; i <= n; i++) {
            LinkList p = (LinkList)std::malloc(sizeof(LNode));
            if (p == NULL) return -2;
            p->data = i;
            p->next = NULL;
            tail->next = p;
            tail = p;
        }
        if (floorRun)
            floorEncode(argc - 4, argv + 4);
        else
            for (int c = 0; c < calls; c++) showList(head);
        while (head != NULL) {
            LinkList next = head->next;
            std::free(head);
            head = next;
        }
    }
    return 0;
}
