// A general tree kept as the textbook's child-sibling binary list, read in
// the bracket form "A(B(E,F),C,D(G))": each node's children in brackets,
// separated by commas. Several trees separated by spaces are a forest,
// their roots linked as siblings. Shows the tree (or forest).
//   input: A(B(E,F),C,D(G)) H(I,J)
#include <dsview/show.h>

#include <stdio.h>
#include <stdlib.h>

typedef char TElemType;
typedef struct CSNode {
    TElemType data;
    struct CSNode *firstchild, *nextsibling;
} CSNode, *CSTree;

// Reads one node and its bracketed children from *s.
CSTree ReadTree(const char *&s) {
    if (*s == '\0' || *s == ',' || *s == ')' || *s == '(') return NULL;
    CSTree t = (CSTree)malloc(sizeof(CSNode));
    t->data = *s++;
    t->firstchild = t->nextsibling = NULL;
    if (*s == '(') {
        ++s;
        CSTree *slot = &t->firstchild;
        while (*s && *s != ')') {
            if (*s == ',') {
                ++s;
                continue;
            }
            *slot = ReadTree(s);
            if (!*slot) break;
            slot = &(*slot)->nextsibling;
        }
        if (*s == ')') ++s;
    }
    return t;
}

void DestroyTree(CSTree t) {
    while (t) {
        DestroyTree(t->firstchild);
        CSTree next = t->nextsibling;
        free(t);
        t = next;
    }
}

int main() {
    char line[1024];
    CSTree forest = NULL;
    CSTree *slot = &forest;
    while (scanf("%1023s", line) == 1) {
        const char *s = line;
        *slot = ReadTree(s);
        if (*slot) slot = &(*slot)->nextsibling;
    }
    showTree(forest);
    DestroyTree(forest);
    return 0;
}
