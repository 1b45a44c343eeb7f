// josephus: n people stand in a circle (a circular singly linked list);
// counting round from the first, every m-th leaves the circle until one is
// left. Shows the circle at the start and the one left at the end, and
// writes the order in which they leave.
//
//   $ echo "7 3" | josephus
//   leave: 3 6 2 7 5 1
//   left: 4

#include <dsview/dsview.h>

#include <cstdio>
#include <cstdlib>

int main() {
    int n = 0;
    int m = 0;
    if (std::scanf("%d%d", &n, &m) != 2 || n < 1 || m < 1 || n > 100000) {
        std::printf("give n (1 to 100000) and m (1 or more)\n");
        return 1;
    }
    // Build the circle 1..n; tail points to the last, whose next is the first.
    LNode* tail = nullptr;
    for (int i = 1; i <= n; ++i) {
        LNode* node = static_cast<LNode*>(std::malloc(sizeof(LNode)));
        if (node == nullptr) return -2;
        node->data = i;
        if (tail == nullptr) {
            node->next = node;
        } else {
            node->next = tail->next;
            tail->next = node;
        }
        tail = node;
    }
    showList(tail->next);

    std::printf("leave:");
    LNode* before = tail;  // the node before the one counted next
    while (before->next != before) {
        for (int k = 1; k < m; ++k) before = before->next;
        LNode* out = before->next;
        std::printf(" %d", out->data);
        before->next = out->next;
        std::free(out);
    }
    std::printf("\nleft: %d\n", before->data);
    std::fflush(stdout);
    showList(before);
    std::free(before);
    return 0;
}
