// A graph whose vertex value type has no label: no operator<<, no dsview_label.
#include <dsview/show.h>

#define MAX_VERTEX_NUM 20

struct City {
    double x, y;
};

typedef struct ArcNode {
    int adjvex;
    struct ArcNode *nextarc;
} ArcNode;
typedef struct VNode {
    City data;
    ArcNode *firstarc;
} VNode, AdjList[MAX_VERTEX_NUM];
typedef struct {
    AdjList vertices;
    int vexnum, arcnum;
} ALGraph;

int main() {
    static ALGraph G;
    G.vexnum = 1;
    showGraph(G);
}
