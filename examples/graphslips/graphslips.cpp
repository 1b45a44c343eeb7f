// graphslips: graphs built the textbook way, each with a slip that learners
// make, to see how the pictures show it (in red, and said on standard
// error). Reads the number of the slip from standard input:
//
//   1  an undirected network in adjacency lists whose edge 2-3 went into
//      the chain of 2 only (the second insertion forgotten)
//   2  an orthogonal list whose entering chains (firstin, hlink) were
//      never built
//   3  a network matrix that writes "no arc" as INT_MAX, the textbooks'
//      infinity, with an arc from a vertex to itself
//   4  a multilist whose edges 0-0 and 1-1 (loops) went in at the front of
//      the chains, after the edge 0-1: nothing is wrong, the loops show
//   5  an adjacency list whose chain of vertex 0 links back into itself
//
// Press s in a picture for the storage view, s again for the circle.

#include <dsview/dsview.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#define INFINITY_ARC INT_MAX

static void* allocate(size_t size) {
    void* p = malloc(size);
    if (p == NULL) exit(-2);
    return p;
}

static void insertArc(VNode* v, int adj, int weight) {
    ArcNode* p = (ArcNode*)allocate(sizeof(ArcNode));
    p->adj = adj;
    p->weight = weight;
    p->nextarc = v->firstarc;
    v->firstarc = p;
}

static void oneSidedEdge() {
    ALGraph G;
    G.vexnum = 4;
    G.arcnum = 4;
    G.kind = UDN;
    G.vertices = (AdjList)allocate(sizeof(VNode) * G.vexnum);
    for (int i = 0; i < G.vexnum; i++) {
        G.vertices[i].data = 10 * (i + 1);
        G.vertices[i].firstarc = NULL;
    }
    int edges[4][3] = {{0, 1, 5}, {1, 2, 7}, {2, 3, 2}, {3, 0, 9}};
    for (int k = 0; k < 4; k++) {
        insertArc(&G.vertices[edges[k][0]], edges[k][1], edges[k][2]);
        if (k != 2) insertArc(&G.vertices[edges[k][1]], edges[k][0], edges[k][2]);  // the slip: k == 2
    }
    showGraph(G);
}

static void leavingChainsOnly() {
    OLGraph G;
    G.vexnum = 3;
    G.arcnum = 3;
    G.kind = DG;
    G.xlist = (VexNode*)allocate(sizeof(VexNode) * G.vexnum);
    for (int i = 0; i < G.vexnum; i++) {
        G.xlist[i].data = i + 1;
        G.xlist[i].firstin = G.xlist[i].firstout = NULL;
    }
    int arcs[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int k = 0; k < 3; k++) {
        ArcBox* p = (ArcBox*)allocate(sizeof(ArcBox));
        p->tailvex = arcs[k][0];
        p->headvex = arcs[k][1];
        p->weight = 0;
        p->tlink = G.xlist[p->tailvex].firstout;
        G.xlist[p->tailvex].firstout = p;
        p->hlink = NULL;  // the slip: never put at the head of firstin
    }
    showGraph(G);
}

static void infinityMatrix() {
    MGraph G;
    G.vexnum = 3;
    G.arcnum = 5;
    G.kind = DN;
    G.vexs = (int*)allocate(sizeof(int) * G.vexnum);
    G.arcs = (int**)allocate(sizeof(int*) * G.vexnum);
    int cells[3][3] = {{7, 4, INFINITY_ARC}, {INFINITY_ARC, INFINITY_ARC, 6}, {3, 2, INFINITY_ARC}};
    for (int i = 0; i < G.vexnum; i++) {
        G.vexs[i] = 10 * (i + 1);
        G.arcs[i] = (int*)allocate(sizeof(int) * G.vexnum);
        for (int j = 0; j < G.vexnum; j++)
            G.arcs[i][j] = cells[i][j];
    }
    showGraph(G);
}

static void loopsInAMultilist() {
    AMLGraph G;
    G.vexnum = 3;
    G.edgenum = 4;
    G.kind = UDN;
    G.adjmulist = (VexBox*)allocate(sizeof(VexBox) * G.vexnum);
    for (int i = 0; i < G.vexnum; i++) {
        G.adjmulist[i].data = i;
        G.adjmulist[i].firstedge = NULL;
    }
    int edges[4][3] = {{0, 1, 4}, {1, 2, 5}, {0, 0, 1}, {1, 1, 2}};
    for (int k = 0; k < 4; k++) {
        EBox* p = (EBox*)allocate(sizeof(EBox));
        p->mark = unvisited;
        p->ivex = edges[k][0];
        p->jvex = edges[k][1];
        p->weight = edges[k][2];
        p->ilink = G.adjmulist[p->ivex].firstedge;
        G.adjmulist[p->ivex].firstedge = p;
        p->jlink = G.adjmulist[p->jvex].firstedge;
        G.adjmulist[p->jvex].firstedge = p;
    }
    showGraph(G);
}

static void loopingChain() {
    ALGraph G;
    G.vexnum = 3;
    G.arcnum = 3;
    G.kind = DG;
    G.vertices = (AdjList)allocate(sizeof(VNode) * G.vexnum);
    for (int i = 0; i < G.vexnum; i++) {
        G.vertices[i].data = i;
        G.vertices[i].firstarc = NULL;
    }
    insertArc(&G.vertices[0], 2, 1);
    insertArc(&G.vertices[0], 1, 1);
    insertArc(&G.vertices[2], 0, 1);
    G.vertices[0].firstarc->nextarc->nextarc = G.vertices[0].firstarc;  // the slip: back to the first node
    showGraph(G);
}

int main() {
    int slip = 0;
    printf("slip (1 to 5): ");
    if (scanf("%d", &slip) != 1) return 1;
    switch (slip) {
        case 1: oneSidedEdge(); break;
        case 2: leavingChainsOnly(); break;
        case 3: infinityMatrix(); break;
        case 4: loopsInAMultilist(); break;
        case 5: loopingChain(); break;
        default: printf("no such slip\n"); return 1;
    }
    printf("\n");
    return 0;
}
