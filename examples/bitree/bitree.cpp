// Reads a binary tree from standard input in preorder, '#' standing for an
// empty child ("ABD##E##C#F##" is A with children B and C, B with D and E,
// C with only a right child F), shows it and frees it. White space between
// the characters is skipped; input that ends early leaves the missing
// children empty.
#include <dsview/dsview.h>

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

// The next character that is not white space, or '#' once the input ends.
char nextChar() {
    int ch = std::getchar();
    while (ch != EOF && std::isspace(ch))
        ch = std::getchar();
    return ch == EOF ? '#' : static_cast<char>(ch);
}

}  // namespace

// The textbook's recursive CreateBiTree (read a character; '#' makes an
// empty tree, anything else a node whose left, then right subtree is read
// the same way), with the pending subtrees kept on a stack of their own so
// that a chain of any length fits.
Status CreateBiTree(BiTree& T) {
    std::vector<BiTree*> pending{&T};
    while (!pending.empty()) {
        BiTree* slot = pending.back();
        pending.pop_back();
        const char ch = nextChar();
        if (ch == '#') {
            *slot = nullptr;
            continue;
        }
        *slot = new BiTNode{ch, nullptr, nullptr};
        pending.push_back(&(*slot)->rchild);
        pending.push_back(&(*slot)->lchild);
    }
    return 1;
}

// Frees every node without one call per level.
void DestroyBiTree(BiTree& T) {
    std::vector<BiTree> pending;
    if (T != nullptr) pending.push_back(T);
    while (!pending.empty()) {
        BiTree node = pending.back();
        pending.pop_back();
        if (node->lchild != nullptr) pending.push_back(node->lchild);
        if (node->rchild != nullptr) pending.push_back(node->rchild);
        delete node;
    }
    T = nullptr;
}

int main() {
    BiTree T = nullptr;
    CreateBiTree(T);
    showBiTree(T);
    DestroyBiTree(T);
    return 0;
}
