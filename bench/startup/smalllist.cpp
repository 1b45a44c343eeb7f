// A learner's small program, as the start-up benchmark runs it headless:
// reads numbers up to -1 into a singly linked list behind a head node and
// shows it once.
#include <dsview/dsview.h>

#include <cstdio>
#include <cstdlib>

typedef LNode* LinkList;

int main() {
    LinkList head = (LinkList)std::malloc(sizeof(LNode));
    if (head == NULL) return -2;
    head->data = 0;
    head->next = NULL;
    LinkList tail = head;
    int value = 0;
    while (std::scanf("%d", &value) == 1 && value != -1) {
        LinkList node = (LinkList)std::malloc(sizeof(LNode));
        if (node == NULL) return -2;
        node->data = value;
        node->next = NULL;
        tail->next = node;
        tail = node;
        ++head->data;
    }
    showList(head);
    while (head != NULL) {
        LinkList next = head->next;
        std::free(head);
        head = next;
    }
    return 0;
}
