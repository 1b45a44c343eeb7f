// A course's own graph declarations and creation algorithms as its textbook
// prints them (fixed arrays of MAX_VERTEX_NUM, char vertices, ArcCell cells
// with adj and info, arc nodes with adjvex and InfoType *info, kind only
// where the book keeps one), reading their input with scanf, compiled
// unchanged against <dsview/show.h> and shown as our records of the same
// graphs read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dsview/show.h"
#include "shown.h"
#include "support/test_support.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#define OK 1
#define ERROR 0
#define INFINITY INT_MAX
#define MAX_VERTEX_NUM 20
typedef int Status;
typedef int VRType;
typedef int InfoType;
typedef char VertexType;
typedef enum { DG, DN, UDG, UDN } GraphKind;

// ---- the adjacency matrix ----------------------------------------------------
typedef struct ArcCell {
    VRType adj;
    InfoType *info;
} ArcCell, AdjMatrix[MAX_VERTEX_NUM][MAX_VERTEX_NUM];
typedef struct {
    VertexType vexs[MAX_VERTEX_NUM];
    AdjMatrix arcs;
    int vexnum, arcnum;
    GraphKind kind;
} MGraph;

// ---- adjacency lists -----------------------------------------------------------
typedef struct ArcNode {
    int adjvex;
    struct ArcNode *nextarc;
    InfoType *info;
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

// ---- the orthogonal list -------------------------------------------------------
typedef struct ArcBox {
    int tailvex, headvex;
    struct ArcBox *hlink, *tlink;
    InfoType *info;
} ArcBox;
typedef struct VexNode {
    VertexType data;
    ArcBox *firstin, *firstout;
} VexNode;
typedef struct {
    VexNode xlist[MAX_VERTEX_NUM];
    int vexnum, arcnum;
} OLGraph;

// ---- the adjacency multilist ---------------------------------------------------
typedef enum { unvisited, visited } VisitIf;
typedef struct EBox {
    VisitIf mark;
    int ivex, jvex;
    struct EBox *ilink, *jlink;
    InfoType *info;
} EBox;
typedef struct VexBox {
    VertexType data;
    EBox *firstedge;
} VexBox;
typedef struct {
    VexBox adjmulist[MAX_VERTEX_NUM];
    int vexnum, edgenum;
} AMLGraph;

namespace {

int LocateVex(const MGraph &G, VertexType v) {
    for (int i = 0; i < G.vexnum; ++i)
        if (G.vexs[i] == v) return i;
    return -1;
}
template <typename Heads>
int LocateVex(const Heads *heads, int n, VertexType v) {
    for (int i = 0; i < n; ++i)
        if (heads[i].data == v) return i;
    return -1;
}

// An undirected network: vexnum arcnum IncInfo, the vertices, then v1 v2 w.
Status CreateUDN(MGraph &G) {
    int IncInfo;
    scanf("%d%d%d", &G.vexnum, &G.arcnum, &IncInfo);
    for (int i = 0; i < G.vexnum; ++i) scanf(" %c", &G.vexs[i]);
    for (int i = 0; i < G.vexnum; ++i)
        for (int j = 0; j < G.vexnum; ++j) G.arcs[i][j] = {INFINITY, NULL};
    for (int k = 0; k < G.arcnum; ++k) {
        char v1, v2;
        int w;
        scanf(" %c %c %d", &v1, &v2, &w);
        int i = LocateVex(G, v1), j = LocateVex(G, v2);
        G.arcs[i][j].adj = w;
        G.arcs[j][i] = G.arcs[i][j];
    }
    G.kind = UDN;
    return OK;
}

// A directed network in adjacency lists, the weight kept behind info.
Status CreateDN(ALGraph &G) {
    scanf("%d%d", &G.vexnum, &G.arcnum);
    for (int i = 0; i < G.vexnum; ++i) {
        scanf(" %c", &G.vertices[i].data);
        G.vertices[i].firstarc = NULL;
    }
    for (int k = 0; k < G.arcnum; ++k) {
        char v1, v2;
        int w;
        scanf(" %c %c %d", &v1, &v2, &w);
        int i = LocateVex(G.vertices, G.vexnum, v1), j = LocateVex(G.vertices, G.vexnum, v2);
        ArcNode *p = (ArcNode *)malloc(sizeof(ArcNode));
        if (!p) return ERROR;
        p->adjvex = j;
        p->info = (InfoType *)malloc(sizeof(InfoType));
        *p->info = w;
        p->nextarc = G.vertices[i].firstarc;
        G.vertices[i].firstarc = p;
    }
    G.kind = DN;
    return OK;
}

// A directed graph as an orthogonal list (no kind: the book's OLGraph holds
// directed graphs only).
Status CreateDG(OLGraph &G) {
    scanf("%d%d", &G.vexnum, &G.arcnum);
    for (int i = 0; i < G.vexnum; ++i) {
        scanf(" %c", &G.xlist[i].data);
        G.xlist[i].firstin = NULL;
        G.xlist[i].firstout = NULL;
    }
    for (int k = 0; k < G.arcnum; ++k) {
        char v1, v2;
        scanf(" %c %c", &v1, &v2);
        int i = LocateVex(G.xlist, G.vexnum, v1), j = LocateVex(G.xlist, G.vexnum, v2);
        ArcBox *p = (ArcBox *)malloc(sizeof(ArcBox));
        if (!p) return ERROR;
        *p = {i, j, G.xlist[j].firstin, G.xlist[i].firstout, NULL};
        G.xlist[j].firstin = G.xlist[i].firstout = p;
    }
    return OK;
}

// An undirected graph as a multilist (no kind: it holds undirected graphs only).
Status CreateUDG(AMLGraph &G) {
    scanf("%d%d", &G.vexnum, &G.edgenum);
    for (int i = 0; i < G.vexnum; ++i) {
        scanf(" %c", &G.adjmulist[i].data);
        G.adjmulist[i].firstedge = NULL;
    }
    for (int k = 0; k < G.edgenum; ++k) {
        char v1, v2;
        scanf(" %c %c", &v1, &v2);
        int i = LocateVex(G.adjmulist, G.vexnum, v1), j = LocateVex(G.adjmulist, G.vexnum, v2);
        EBox *p = (EBox *)malloc(sizeof(EBox));
        if (!p) return ERROR;
        *p = {unvisited, i, j, G.adjmulist[i].firstedge, G.adjmulist[j].firstedge, NULL};
        G.adjmulist[i].firstedge = G.adjmulist[j].firstedge = p;
    }
    return OK;
}

// The program's standard input, as a learner would type it.
void typeIn(const std::string &text) {
    const std::string path = dsview::testsupport::makeTempDir() + "/input.txt";
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);
}

// The arcs of a graph without weights: "from-to", "!" after a red one.
std::vector<std::string> endsOf(const dsview::GraphModel &m) {
    std::vector<std::string> out;
    for (const dsview::GraphModel::Arc &a : m.arcs)
        out.push_back(std::to_string(a.from) + "-" + std::to_string(a.to) + (a.wrong ? "!" : ""));
    return out;
}

bool has(const std::vector<std::string> &texts, const std::string &want) {
    return std::find(texts.begin(), texts.end(), want) != texts.end();
}

// A, B, C, D, E and the arcs A-B 6, A-C 1, B-D 5, C-D 3, D-E 2, E-A 4, read
// into our records (vertex k is 10 + k there) for the comparison.
const char *const kArcsTyped = "A B 6\nA C 1\nB D 5\nC D 3\nD E 2\nE A 4\n";
const std::vector<recordstest::ArcSpec> kArcs = {{0, 1, 6}, {0, 2, 1}, {1, 3, 5}, {2, 3, 3}, {3, 4, 2}, {4, 0, 4}};
const std::vector<std::string> kLetters = {"A", "B", "C", "D", "E"};

}  // namespace

using namespace recordstest;

TEST(TextbookGraphs, AnUndirectedNetworkInAnArcCellMatrixWithCharVertices) {
    typeIn(std::string("5 6 0\nA B C D E\n") + kArcsTyped);
    static MGraph G;  // some 6 KB, as the book declares it
    ASSERT_EQ(CreateUDN(G), OK);
    const dsview::GraphModel m = dsview::readGraphRecord(G);
    EXPECT_EQ(m.labels, kLetters);
    EXPECT_EQ(arcTexts(m), arcTexts(ourGraphModel(Form::Matrix, UDN, 5, kArcs)));
    EXPECT_TRUE(m.problems.empty()) << "INT_MAX is no arc";
    const Shown circle = shownBy([&] { showGraph(G); });
    EXPECT_EQ(circle.err, "");
    for (const char *text : {"A", "E", "6", "4"})
        EXPECT_TRUE(has(circle.texts, text)) << text;
    const Shown storage = shownBy([&] { showGraph(G); }, "s", 2);
    for (const char *text : {"vexs[20]", "arcs[20][20]", "arcnum", "kind", "UDN"})
        EXPECT_TRUE(has(storage.texts, text)) << text;
}

TEST(TextbookGraphs, ADirectedNetworkInAdjacencyListsWeighedThroughInfo) {
    typeIn(std::string("5 6\nA B C D E\n") + kArcsTyped);
    static ALGraph G;
    ASSERT_EQ(CreateDN(G), OK);
    const dsview::GraphModel m = dsview::readGraphRecord(G);
    EXPECT_EQ(m.labels, kLetters);
    EXPECT_EQ(arcTexts(m), arcTexts(ourGraphModel(Form::List, DN, 5, kArcs)));
    const Shown storage = shownBy([&] { showGraph(G); }, "s", 2);
    EXPECT_EQ(storage.err, "");
    EXPECT_TRUE(has(storage.texts, "vertices[20]"));
    EXPECT_TRUE(dsview::testsupport::showsTemplates(storage.texts, "vertex: data|firstarc  arc node: adjvex|*info|nextarc"));
}

TEST(TextbookGraphs, AnOrthogonalListWithoutKindIsADirectedGraph) {
    typeIn("5 6\nABCDE\nA B\nA C\nB D\nC D\nD E\nE A\n");
    static OLGraph G;
    ASSERT_EQ(CreateDG(G), OK);
    const dsview::GraphModel m = dsview::readGraphRecord(G);
    EXPECT_TRUE(m.directed());
    EXPECT_EQ(m.labels, kLetters);
    EXPECT_EQ(endsOf(m), endsOf(ourGraphModel(Form::Orthogonal, DG, 5, kArcs)));
    const Shown storage = shownBy([&] { showGraph(G); }, "s", 2);
    EXPECT_EQ(storage.err, "");
    EXPECT_TRUE(has(storage.texts, "xlist[20]"));
    EXPECT_FALSE(has(storage.texts, "kind"));
}

TEST(TextbookGraphs, AMultilistWithoutKindIsAnUndirectedGraph) {
    typeIn("5 6\nA B C D E\nA B\nA C\nB D\nC D\nD E\nE A\n");
    static AMLGraph G;
    ASSERT_EQ(CreateUDG(G), OK);
    const dsview::GraphModel m = dsview::readGraphRecord(G);
    EXPECT_FALSE(m.directed());
    EXPECT_EQ(m.labels, kLetters);
    EXPECT_EQ(endsOf(m), endsOf(ourGraphModel(Form::Multi, UDG, 5, kArcs)));
    const Shown storage = shownBy([&] { showGraph(G); }, "s", 2);
    EXPECT_EQ(storage.err, "");
    EXPECT_TRUE(has(storage.texts, "adjmulist[20]"));
    EXPECT_TRUE(has(storage.texts, "edgenum"));
}

TEST(TextbookGraphs, NoVertexIsRefusedWithOurMessage) {
    static MGraph G;
    G.vexnum = 0;
    EXPECT_EQ(shownBy([&] { showGraph(G); }).out, "No vertex!!");
}
