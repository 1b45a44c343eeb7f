// What a learner includes: the records of lists, trees and graphs, and the
// calls that show them. Each call returns when the user presses Esc.
#pragma once

#include "dsview/structures.h"

// Shows a singly linked list from pHead (a head node, if the list has one,
// is the first box); "The single link list is NULL!!" for a null pHead.
void showList(const LNode* pHead);
// Shows a doubly linked list along its next links.
void showList(const DuLNode* pHead);
// Shows a binary tree.
void showBiTree(const BiTNode* pRoot);
// Shows a graph in any of its four storage forms; "No vertex!!" when it has none.
void showGraph(const MGraph& G);
void showGraph(const ALGraph& G);
void showGraph(const OLGraph& G);
void showGraph(const AMLGraph& G);

namespace dsview {

// The value that means "no arc" in a cell of an adjacency matrix, for the
// display calls that follow. Until it is set, 0 and INT_MAX (the textbooks'
// infinity) both mean no arc; once set, only this value does, and 0 is a
// weight like any other.
void setNoArc(int value);

}  // namespace dsview
