// The display calls for a program that declares its own records: any list
// node with a next pointer (doubly linked with prior or prev too), binary
// tree nodes with lchild/rchild or left/right, general trees and forests
// with firstchild/nextsibling or a container of children. The value shown
// is the node's first member among data, val, value, key and elem, written
// as label.h says. Each call returns when the user presses Esc; the
// structure is only read. <dsview/dsview.h> adds our own records and their
// calls, which are chosen for them.
#pragma once

#ifndef __cplusplus
#error "dsview is a C++ library and this file is being compiled as C: compile it with g++ (g++ -std=c++17 prog.c -o prog $(pkg-config --cflags --libs dsview)) or rename it to .cpp"
#else

#include <cstdio>
#include <type_traits>

#include "dsview/list/listreader.h"
#include "dsview/tree/treereader.h"

namespace dsview {

// Show what a reader read, following the display protocol; each model is
// read once a call, so what it found wrong is said once.
void showListModel(const ListModel& model);
void showBinaryTreeModel(const TreeModel& model);
void showGeneralTreeModel(const TreeModel& model);

}  // namespace dsview

// A singly or doubly linked list from head; drawn along next.
template <typename Node, std::enable_if_t<dsview::kIsListNode<Node>, int> = 0>
void showList(const Node* head) {
    if (head == nullptr) {
        std::fputs(dsview::kIsDoublyNode<Node> ? "The double link list is NULL!!" : "The single link list is NULL!!",
                   stdout);
        return;
    }
    dsview::ListModel model;
    dsview::readList(head, model);
    dsview::showListModel(model);
}

// A binary tree from its root.
template <typename Node, std::enable_if_t<dsview::kIsBinaryNode<Node>, int> = 0>
void showBiTree(const Node* root) {
    if (root == nullptr) {
        std::fputs("The binray tree is NULL!!\n", stdout);
        return;
    }
    dsview::TreeModel model;
    dsview::readBinaryTree(root, model);
    dsview::showBinaryTreeModel(model);
}

// A general tree from its root; for child-sibling nodes the root's next
// siblings are further trees of a forest, drawn side by side.
template <typename Node, std::enable_if_t<dsview::kIsGeneralNode<Node>, int> = 0>
void showTree(const Node* root) {
    if (root == nullptr) {
        std::fputs("The tree is NULL!!\n", stdout);
        return;
    }
    dsview::TreeModel model;
    dsview::readGeneralTree(root, model);
    dsview::showGeneralTreeModel(model);
}

#endif
