// Depth-first search of an undirected graph kept in adjacency lists, the
// textbook's recursive DFS, shown at every visit: the vertex being visited
// in yellow with v pointing at it, the vertices visited before in green,
// the arcs the search took (its spanning tree) thick in the highlight's
// magenta (red is for faults only), and a caption with
// the order so far. The key s shows the same marks in the adjacency lists.
// Run it with DSVIEW_FILM=dfs.html (and DSVIEW_NOWAIT=1 to go through
// without a key) to keep every step as one web page.
//   input: n e, then e edges "u v" (vertices 0 to n-1), e.g.
//     6 7  0 1  0 2  1 3  2 3  3 4  2 5  4 5
#include <dsview/dsview.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>

#define MAX_VERTEX_NUM 20
#define OK 1
#define ERROR 0
#define OVERFLOW -2
typedef int Status;

bool Visited[MAX_VERTEX_NUM];
int treeFrom[MAX_VERTEX_NUM];  // the vertex each was reached from, -1 for the start
std::string order;

// An edge u - v: a node at the head of both chains.
Status InsertEdge(ALGraph &G, int u, int v) {
    ArcNode *p = (ArcNode *)malloc(sizeof(ArcNode));
    ArcNode *q = (ArcNode *)malloc(sizeof(ArcNode));
    if (!p || !q) exit(OVERFLOW);
    p->adj = v;
    p->weight = 1;
    p->nextarc = G.vertices[u].firstarc;
    G.vertices[u].firstarc = p;
    q->adj = u;
    q->weight = 1;
    q->nextarc = G.vertices[v].firstarc;
    G.vertices[v].firstarc = q;
    return OK;
}

Status CreateUDG(ALGraph &G) {
    if (scanf("%d %d", &G.vexnum, &G.arcnum) != 2 || G.vexnum < 1 || G.vexnum > MAX_VERTEX_NUM) return ERROR;
    G.kind = UDG;
    G.vertices = (AdjList)malloc(G.vexnum * sizeof(VNode));
    if (!G.vertices) exit(OVERFLOW);
    for (int i = 0; i < G.vexnum; ++i) {
        G.vertices[i].data = i;
        G.vertices[i].firstarc = NULL;
    }
    for (int k = 0; k < G.arcnum; ++k) {
        int u, v;
        if (scanf("%d %d", &u, &v) != 2 || u < 0 || v < 0 || u >= G.vexnum || v >= G.vexnum) return ERROR;
        InsertEdge(G, u, v);
    }
    return OK;
}

void DestroyGraph(ALGraph &G) {
    if (!G.vertices) return;
    for (int i = 0; i < G.vexnum; ++i) {
        ArcNode *p = G.vertices[i].firstarc;
        while (p) {
            ArcNode *q = p->nextarc;
            free(p);
            p = q;
        }
    }
    free(G.vertices);
    G.vertices = NULL;
    G.vexnum = G.arcnum = 0;
}

// The marks of the search as it stands, then the picture.
void ShowStep(ALGraph &G, int v, const std::string &what) {
    for (int w = 0; w < G.vexnum; ++w) {
        if (Visited[w]) dsview::highlightVertex(w, 10);
        if (treeFrom[w] >= 0) dsview::highlightArc(treeFrom[w], w);
    }
    if (v >= 0) {
        dsview::highlightVertex(v, 14);
        dsview::pointVertex("v", v);
    }
    dsview::caption(what + "   order: " + order);
    showGraph(G);
}

void DFS(ALGraph &G, int v) {
    Visited[v] = true;
    if (!order.empty()) order += " ";
    order += std::to_string(G.vertices[v].data);
    ShowStep(G, v, "visit " + std::to_string(v));
    for (ArcNode *p = G.vertices[v].firstarc; p; p = p->nextarc)
        if (!Visited[p->adj]) {
            treeFrom[p->adj] = v;
            DFS(G, p->adj);
        }
}

int main() {
    ALGraph G;
    printf("Enter n e and the edges: ");
    G.vertices = NULL;
    G.vexnum = 0;
    if (CreateUDG(G) != OK) {
        printf("bad input\n");
        DestroyGraph(G);
        return 1;
    }
    for (int v = 0; v < G.vexnum; ++v) {
        Visited[v] = false;
        treeFrom[v] = -1;
    }
    ShowStep(G, -1, "the graph; the search starts at 0");
    for (int v = 0; v < G.vexnum; ++v)
        if (!Visited[v]) DFS(G, v);
    ShowStep(G, -1, "done: the thick arcs are the depth-first spanning tree");
    printf("\n%s\n", order.c_str());
    DestroyGraph(G);
    return 0;
}
