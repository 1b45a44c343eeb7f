// dulist: reads integers up to -1 (or the end of the input) into a doubly
// linked list, appending each at the tail, and shows it; then closes the list
// into a circle (the last node's next is the first, the first's prior the
// last) and shows it again.
//
//   $ echo "3 1 4 1 5 -1" | dulist

#include <dsview/dsview.h>

#include <cstdio>
#include <cstdlib>

namespace {

DuLNode* newNode(int value) {
    DuLNode* node = static_cast<DuLNode*>(std::malloc(sizeof(DuLNode)));
    if (node == nullptr) std::exit(-2);
    node->data = value;
    node->prior = nullptr;
    node->next = nullptr;
    return node;
}

}  // namespace

int main() {
    DuLNode* first = nullptr;
    DuLNode* last = nullptr;
    int value = 0;
    while (std::scanf("%d", &value) == 1 && value != -1) {
        DuLNode* node = newNode(value);
        node->prior = last;
        if (last) last->next = node;
        else first = node;
        last = node;
    }
    if (first == nullptr) {
        std::printf("no numbers before -1: ");
        showList(first);  // says the list is empty
        std::printf("\n");
        return 0;
    }

    showList(first);

    last->next = first;
    first->prior = last;
    showList(first);

    // Open the circle again to free the nodes.
    last->next = nullptr;
    while (first) {
        DuLNode* next = first->next;
        std::free(first);
        first = next;
    }
    return 0;
}
