// What a learner includes: the records of lists, trees and graphs, and the
// calls that show them. Each call returns when the user presses Esc.
// A program that declares its own records includes <dsview/show.h> instead.
#pragma once

#ifndef __cplusplus
#error "dsview is a C++ library and this file is being compiled as C: compile it with g++ (g++ -std=c++17 prog.c -o prog $(pkg-config --cflags --libs dsview)), and include <dsview/show.h> instead if the program declares its own LNode, BiTNode or other records"
#else

#include "dsview/show.h"
#include "dsview/structures.h"

// Shows a singly linked list from pHead (a head node, if the list has one,
// is the first box); "The single link list is NULL!!" for a null pHead.
void showList(const LNode* pHead);
// Shows a doubly linked list along its next links; a prior that is not the
// node before is drawn in red.
void showList(const DuLNode* pHead);
// Shows a binary tree.
void showBiTree(const BiTNode* pRoot);
// Shows a graph in any of its four storage forms; "No vertex!!" when it has none.
void showGraph(const MGraph& G);
void showGraph(const ALGraph& G);
void showGraph(const OLGraph& G);
void showGraph(const AMLGraph& G);

namespace dsview {

// Our records as roots of a scene (sceneroot.h), read as their own display
// calls read them.
std::unique_ptr<ScenePart> readBiTreePart(const void* root, bool report);
template <typename G>
std::unique_ptr<ScenePart> readOwnGraphPart(const void* graph, bool report);
template <>
struct OwnRootReader<BiTNode> {
    static constexpr bool own = true;
    static constexpr PartReader read = readBiTreePart;
    static constexpr bool graph = false;
};
#define DSVIEW_OWN_GRAPH_ROOT(G)                                \
    template <>                                                 \
    struct OwnRootReader<G> {                                   \
        static constexpr bool own = true;                       \
        static constexpr PartReader read = readOwnGraphPart<G>; \
        static constexpr bool graph = true;                     \
    };
DSVIEW_OWN_GRAPH_ROOT(MGraph)
DSVIEW_OWN_GRAPH_ROOT(ALGraph)
DSVIEW_OWN_GRAPH_ROOT(OLGraph)
DSVIEW_OWN_GRAPH_ROOT(AMLGraph)
#undef DSVIEW_OWN_GRAPH_ROOT

}  // namespace dsview

#endif
