// A learner's program: builds a list and shows it.
#include <dsview/dsview.h>

int main() {
    LNode c{15, nullptr};
    LNode b{10, &c};
    LNode a{5, &b};
    showList(&a);
    return 0;
}
