// A course's own graph declarations, exactly as its textbook prints them,
// shown with <dsview/show.h>: an undirected network typed in is built as an
// adjacency matrix of ArcCells (char vertices, INFINITY for no arc) and
// shown, then turned into adjacency lists whose arc nodes keep their weight
// behind InfoType *info, and shown again (press s in either for the storage).
//   input: vexnum arcnum, the vertices, then one edge a line: v1 v2 weight
//   6 9  ABCDEF  A B 6  A C 1  A D 5  B C 5  B E 3  C D 5  C E 6  C F 4  D F 2
#include <dsview/show.h>

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#define OK 1
#define ERROR 0
#define OVERFLOW -2
#define INFINITY INT_MAX
#define MAX_VERTEX_NUM 20
typedef int Status;
typedef int VRType;
typedef int InfoType;
typedef char VertexType;
typedef enum { DG, DN, UDG, UDN } GraphKind;

typedef struct ArcCell {
    VRType adj;       // the weight; INFINITY for no arc
    InfoType *info;
} ArcCell, AdjMatrix[MAX_VERTEX_NUM][MAX_VERTEX_NUM];
typedef struct {
    VertexType vexs[MAX_VERTEX_NUM];
    AdjMatrix arcs;
    int vexnum, arcnum;
    GraphKind kind;
} MGraph;

typedef struct ArcNode {
    int adjvex;
    struct ArcNode *nextarc;
    InfoType *info;   // the weight
} ArcNode;
typedef struct VNode {
    VertexType data;
    ArcNode *firstarc;
} VNode, AdjList[MAX_VERTEX_NUM];
typedef struct {
    AdjList vertices;
    int vexnum, arcnum;
    int kind;
} ALGraph;

int LocateVex(MGraph &G, VertexType v) {
    for (int i = 0; i < G.vexnum; ++i)
        if (G.vexs[i] == v) return i;
    return -1;
}

Status CreateUDN(MGraph &G) {
    if (scanf("%d%d", &G.vexnum, &G.arcnum) != 2) return ERROR;
    if (G.vexnum < 0 || G.vexnum > MAX_VERTEX_NUM) return ERROR;
    for (int i = 0; i < G.vexnum; ++i) scanf(" %c", &G.vexs[i]);
    for (int i = 0; i < G.vexnum; ++i)
        for (int j = 0; j < G.vexnum; ++j) {
            G.arcs[i][j].adj = INFINITY;
            G.arcs[i][j].info = NULL;
        }
    for (int k = 0; k < G.arcnum; ++k) {
        char v1, v2;
        int w;
        if (scanf(" %c %c %d", &v1, &v2, &w) != 3) return ERROR;
        int i = LocateVex(G, v1), j = LocateVex(G, v2);
        if (i < 0 || j < 0) return ERROR;
        G.arcs[i][j].adj = w;
        G.arcs[j][i] = G.arcs[i][j];
    }
    G.kind = UDN;
    return OK;
}

// Each row of the matrix becomes a chain, its nodes inserted at the head.
Status MatrixToLists(MGraph &M, ALGraph &G) {
    G.vexnum = M.vexnum;
    G.arcnum = M.arcnum;
    G.kind = M.kind;
    for (int i = 0; i < M.vexnum; ++i) {
        G.vertices[i].data = M.vexs[i];
        G.vertices[i].firstarc = NULL;
        for (int j = M.vexnum - 1; j >= 0; --j) {
            if (M.arcs[i][j].adj == INFINITY) continue;
            ArcNode *p = (ArcNode *)malloc(sizeof(ArcNode));
            if (!p) exit(OVERFLOW);
            p->adjvex = j;
            p->info = (InfoType *)malloc(sizeof(InfoType));
            if (!p->info) exit(OVERFLOW);
            *p->info = M.arcs[i][j].adj;
            p->nextarc = G.vertices[i].firstarc;
            G.vertices[i].firstarc = p;
        }
    }
    return OK;
}

void DestroyLists(ALGraph &G) {
    for (int i = 0; i < G.vexnum; ++i) {
        ArcNode *p = G.vertices[i].firstarc;
        while (p) {
            ArcNode *q = p->nextarc;
            free(p->info);
            free(p);
            p = q;
        }
    }
}

int main() {
    static MGraph M;
    static ALGraph G;
    printf("vexnum arcnum, the vertices, then the edges (v1 v2 weight):\n");
    if (CreateUDN(M) != OK) {
        printf("bad input\n");
        return 1;
    }
    showGraph(M);
    MatrixToLists(M, G);
    showGraph(G);
    DestroyLists(G);
    return 0;
}
