/* A learner's C program that includes dsview. */
#include <stdio.h>
#include <stdlib.h>
#include <dsview/dsview.h>

typedef struct LNode {
    int data;
    struct LNode *next;
} LNode, *LinkList;

int main(void) {
    LinkList L = (LinkList)malloc(sizeof(LNode));
    L->data = 1;
    L->next = NULL;
    showList(L);
    free(L);
    return 0;
}
