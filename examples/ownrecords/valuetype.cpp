// A list whose values are a type of the program's own: each node holds a
// student, written by the type's operator<<. Reads "name score" pairs up to
// the end of the input, keeps them sorted by score, and shows the list.
//   input: Li 88 Wang 95 Zhang 72 Chen 95.5
#include <dsview/show.h>

#include <cstdlib>
#include <iostream>
#include <string>

struct Student {
    std::string name;
    double score;
};

std::ostream &operator<<(std::ostream &os, const Student &s) { return os << s.name << ':' << s.score; }

typedef struct LNode {
    Student data;
    LNode *next;
} LNode, *LinkList;

int main() {
    LinkList L = new LNode{{"(head)", 0}, nullptr};
    Student s;
    while (std::cin >> s.name >> s.score) {
        LinkList p = L;
        while (p->next && p->next->data.score >= s.score) p = p->next;
        p->next = new LNode{s, p->next};
    }
    showList(L);
    while (L) {
        LinkList q = L->next;
        delete L;
        L = q;
    }
    return 0;
}
