// The display calls for a program that declares its own records: any list
// node with a next pointer (doubly linked with prior or prev too), binary
// tree nodes with lchild/rchild or left/right, general trees and forests
// with firstchild/nextsibling or a container of children, graphs in the
// four textbook forms or in standard containers. The value shown
// is the node's first member among data, val, value, key and elem, written
// as label.h says. Each call returns when the user presses Esc; the
// structure is only read. <dsview/dsview.h> adds our own records and their
// calls, which are chosen for them.
//
// Before a display call a program may set marks for it: a caption, named
// pointers onto nodes or vertices, highlighted nodes, vertices and arcs.
// They apply to the next display call of any kind and are then cleared.
#pragma once

#ifndef __cplusplus
#error "dsview is a C++ library and this file is being compiled as C: compile it with g++ (g++ -std=c++17 prog.c -o prog $(pkg-config --cflags --libs dsview)) or rename it to .cpp"
#else

#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "dsview/list/listreader.h"
#include "dsview/scene/sceneroot.h"
#include "dsview/tree/treereader.h"
#include "dsview/view/colourroles.h"

namespace dsview {

// One line shown above the structure (the picture moves down to make room),
// and in the window title after the structure's name.
void caption(std::string text);
// A labelled arrow onto the box of the list or tree node that node points
// at; names on one node stack. A null pointer is listed as "name = NULL"
// under the caption, a pointer to no node shown as
// "name -> (not in this structure)". The same name set again moves it.
// A pointer of a list or tree node type also tells how to read the node: a
// scene (show below) draws a node that none of its roots reaches, and what
// that node reaches, beside its structures.
void point(const char* name, const void* node);
void pointRead(const char* name, const void* node, PartReader read);
template <typename Node>
void point(const char* name, const Node* node) {
    pointRead(name, node, pointReaderFor<Node>());
}
// That node's box filled with the colour (0 to 15) behind its text, which
// takes a colour that reads on it.
void highlight(const void* node, int colour = colour::kHighlightFill);

// For graphs, by vertex index, in the circle and in the storage view: a
// labelled arrow onto vertex v, vertex v filled with the colour, the arc
// from -> to drawn in the colour (an undirected edge in either order).
// An index out of range or an arc the graph lacks is said once on
// standard error.
void pointVertex(const char* name, int v);
void highlightVertex(int v, int colour = colour::kHighlightFill);
void highlightArc(int from, int to, int colour = colour::kHighlightLine);
// For structures kept in arrays, by index of a cell (of the array's cells
// as the picture numbers them: a table's rows, a stack's cells from the
// bottom): a labelled arrow onto cell i, cell i filled with the colour. An
// index outside the cells is listed as "i = 12 (no such cell)" and said on
// standard error. point and highlight take a pointer to an element too.
void pointIndex(const char* name, long long i);
void highlightIndex(long long i, int colour = colour::kHighlightFill);
// Drops every mark set so far; a display call that shows nothing (a null
// list) drops them too.
void clearMarks();

// The display protocol over a reader: read(node, model) fills a model from
// the caller's nodes, once for each view the call builds (the first view
// and each rebuild), and the model goes as soon as the view is built, so a
// picture holds nothing but its drawables. What a read finds wrong is said
// on standard error the first time only. (ListReader and TreeReader are
// declared with the readers.)
void showListRead(const void* head, bool doubly, ListReader read);
void showBinaryTreeRead(const void* root, TreeReader read);
void showGeneralTreeRead(const void* root, TreeReader read);
// Several structures in one picture, each on its root's name, stacked in
// the order given: dsview::show({{"La", La}, {"Lb", Lb}, {"T", T}}) with any
// records the display calls take (list nodes, tree roots, graph records).
// A node that two roots reach is drawn once, with both arrows into it.
void show(std::initializer_list<SceneRoot> roots);
// Whether display calls mark what changed since the last picture of the
// run: new links and nodes, changed values, removed links and nodes as
// grey ghosts. On in a film (DSVIEW_FILM) and with DSVIEW_CHANGES=1, off
// otherwise; the key c switches it in the view.
void showChanges(bool on);
bool showingChanges();

// A display call with nothing to show (a null list): it drops the marks
// set for it, as a call that shows something does, and says text on
// standard output.
void refuseCall(const char* text);

}  // namespace dsview

// A singly or doubly linked list from head; drawn along next.
template <typename Node, std::enable_if_t<dsview::kIsListNode<Node>, int> = 0>
void showList(const Node* head) {
    if (head == nullptr) {
        dsview::refuseCall(dsview::kIsDoublyNode<Node> ? "The double link list is NULL!!"
                                                       : "The single link list is NULL!!");
        return;
    }
    dsview::showListRead(head, dsview::kIsDoublyNode<Node>, [](const void* h, dsview::ListModel& model) {
        dsview::readList(static_cast<const Node*>(h), model);
    });
}

// A binary tree from its root.
template <typename Node, std::enable_if_t<dsview::kIsBinaryNode<Node>, int> = 0>
void showBiTree(const Node* root) {
    if (root == nullptr) {
        dsview::refuseCall("The binray tree is NULL!!\n");
        return;
    }
    dsview::showBinaryTreeRead(root, [](const void* r, dsview::TreeModel& model) {
        dsview::readBinaryTree(static_cast<const Node*>(r), model);
    });
}

// A general tree from its root; for child-sibling nodes the root's next
// siblings are further trees of a forest, drawn side by side.
template <typename Node, std::enable_if_t<dsview::kIsGeneralNode<Node>, int> = 0>
void showTree(const Node* root) {
    if (root == nullptr) {
        dsview::refuseCall("The tree is NULL!!\n");
        return;
    }
    dsview::showGeneralTreeRead(root, [](const void* r, dsview::TreeModel& model) {
        dsview::readGeneralTree(static_cast<const Node*>(r), model);
    });
}

// Graphs: showGraph for the program's own graph records, and graphs kept in
// standard containers.
#include "dsview/graph/showgraph.h"

// dsview::show(x) for all of them and for the structures kept in arrays.
#include "dsview/showrecord.h"

#endif
