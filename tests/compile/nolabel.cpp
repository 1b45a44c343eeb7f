// A list whose value type has no label: no operator<<, no dsview_label.
#include <dsview/show.h>

struct Money {
    long cents;
};

struct Node {
    Money data;
    Node* next;
};

int main() {
    Node b{{250}, nullptr};
    Node a{{100}, &b};
    showList(&a);
}
