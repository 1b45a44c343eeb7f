// A learner's program for the whole-process benchmarks: builds a binary
// tree with malloc, complete of L levels (complete L) or a search tree of
// N keys inserted in a shuffled order (search N), shows it once and frees
// it. With "floor PIXELS..." it shows nothing and deflates each PIXELS
// file once instead (see list_program.cpp).
#include <dsview/dsview.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "floor_encode.h"

// A search tree's node: the tree node first, then its key.
typedef struct {
    BiTNode t;
    int key;
} KeyNode;

static BiTree newNode(int key) {
    KeyNode* k = (KeyNode*)std::malloc(sizeof(KeyNode));
    if (k == NULL) std::exit(-2);
    k->t.data = (char)('A' + key % 26);
    k->t.lchild = k->t.rchild = NULL;
    k->key = key;
    return &k->t;
}

static int keyOf(BiTree t) { return ((KeyNode*)t)->key; }

static BiTree complete(int levels, int* next) {
    if (levels == 0) return NULL;
    BiTree t = newNode((*next)++);
    t->lchild = complete(levels - 1, next);
    t->rchild = complete(levels - 1, next);
    return t;
}

static void freeTree(BiTree t) {
    if (t == NULL) return;
    freeTree(t->lchild);
    freeTree(t->rchild);
    std::free(t);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s complete L | search N [floor PIXELS...]\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    BiTree root = NULL;
    if (std::strcmp(argv[1], "complete") == 0) {
        int next = 0;
        root = complete(size, &next);
    } else {
        // The keys 0..N-1 in the order of a fixed linear congruential shuffle.
        int* keys = (int*)std::malloc(sizeof(int) * (size_t)size);
        if (keys == NULL) return -2;
        for (int i = 0; i < size; i++) keys[i] = i;
        unsigned seed = 2024;
        for (int i = size - 1; i > 0; i--) {
            seed = seed * 1103515245u + 12345u;
            int j = (int)((seed >> 8) % (unsigned)(i + 1));
            int k = keys[i];
            keys[i] = keys[j];
            keys[j] = k;
        }
        for (int i = 0; i < size; i++) {
            BiTree p = newNode(keys[i]);
            BiTree* slot = &root;
            while (*slot != NULL) slot = keys[i] < keyOf(*slot) ? &(*slot)->lchild : &(*slot)->rchild;
            *slot = p;
        }
        std::free(keys);
    }
    if (argc > 3 && std::strcmp(argv[3], "floor") == 0)
        floorEncode(argc - 4, argv + 4);
    else
        showBiTree(root);
    freeTree(root);
    return 0;
}
