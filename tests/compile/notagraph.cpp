// A record showGraph does not recognise: its arc nodes have no nextarc.
#include <dsview/show.h>

struct Arc {
    int adjvex;
    Arc* next;
};
struct Vertex {
    int data;
    Arc* firstarc;
};
struct Graph {
    Vertex vertices[10];
    int vexnum, arcnum;
};

int main() {
    static Graph G;
    showGraph(G);
}
