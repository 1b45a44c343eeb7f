// The records in which a program keeps the structures it wants to see, as
// data-structure textbooks declare them. The display only reads them.
#pragma once

// ---- lists and trees ------------------------------------------------------

struct LNode {
    int data;
    LNode* next;  // the following node, or null
};
typedef LNode* LinkList;

struct DuLNode {
    int data;
    DuLNode* prior;  // the preceding node (never followed by the display)
    DuLNode* next;   // the following node, or null
};
typedef DuLNode* DuLinkList;

struct BiTNode {
    char data;  // shown as a one-character label
    BiTNode* lchild;
    BiTNode* rchild;
};
typedef BiTNode* BiTree;

// ---- graphs ---------------------------------------------------------------

// directed / undirected, graph / network. The fixed type makes every int a
// valid value, so a record holding some other kind can still be read.
enum GraphKind : int { DG = 0, DN = 1, UDG = 2, UDN = 3 };
enum VisitedIf { unvisited = 0, visited = 1 };

typedef int Status;  // 1 for success, 0 for failure
typedef int INDEX;

// Adjacency matrix: arcs[i][j] is the weight of the arc from i to j, 0 for none.
struct MGraph {
    int* vexs;   // vexnum vertex values
    int** arcs;  // vexnum rows of vexnum ints
    int vexnum;
    int arcnum;
    GraphKind kind;
};

// Adjacency list.
struct ArcNode {
    int adj;  // the vertex at the arc's other end
    int weight;
    ArcNode* nextarc;
};
struct VNode {
    int data;
    ArcNode* firstarc;
};
typedef VNode* AdjList;
struct ALGraph {
    AdjList vertices;  // vexnum vertex heads
    int vexnum;
    int arcnum;
    GraphKind kind;
};

// Orthogonal list.
struct ArcBox {
    int tailvex;  // the vertex the arc leaves
    int headvex;  // the vertex the arc enters
    ArcBox* hlink;  // next arc entering the same vertex
    ArcBox* tlink;  // next arc leaving the same vertex
    int weight;
};
struct VexNode {
    int data;
    ArcBox* firstin;
    ArcBox* firstout;
};
struct OLGraph {
    VexNode* xlist;  // vexnum vertex heads
    int vexnum;
    int arcnum;
    GraphKind kind;
};

// Adjacency multilist.
struct EBOX {
    VisitedIf mark;  // for the caller's own algorithms
    int ivex;
    int jvex;
    EBOX* ilink;  // next edge at vertex ivex
    EBOX* jlink;  // next edge at vertex jvex
    int weight;
};
typedef EBOX EBox;
struct VexBox {
    int data;
    EBOX* firstedge;
};
struct AMLGraph {
    VexBox* adjmulist;  // vexnum vertex heads
    int vexnum;
    int edgenum;
    GraphKind kind;
};
