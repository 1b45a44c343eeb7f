// The read of a graph declared by the program itself, recognised by its
// members, beside the read of our record of the same graph (graph_forms.h:
// n vertices, arcs i -> i + 1 and i -> i + 7, a directed network): our
// record read through those templates (Generic: the same data), the
// textbook's declarations (Course: 16-byte ArcCells, info pointers), and
// the graph kept in vectors. The circle and the storage views are built
// from the model alone, so the read is all that differs: its time, and the
// model it leaves (B/node: the heap it holds a vertex).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "dsview/graph/containergraph.h"
#include "dsview/graph/learnergraph.h"
#include "dsview/graph/recordaccess.h"
#include "graph_forms.h"
#include "heap_count.h"

using namespace benchgraph;

namespace course {

// The textbook's declarations, with pointers where the book has fixed arrays
// (2 000 vertices), the weight behind InfoType *info, and kind an int.
typedef int InfoType;
struct ArcCell { int adj; InfoType* info; };
struct MGraph { int* vexs; ArcCell** arcs; int vexnum, arcnum, kind; };

struct ArcNode { int adjvex; ArcNode* nextarc; InfoType* info; };
struct VNode { int data; ArcNode* firstarc; };
struct ALGraph { VNode* vertices; int vexnum, arcnum, kind; };

struct ArcBox { int tailvex, headvex; ArcBox *hlink, *tlink; InfoType* info; };
struct VexNode { int data; ArcBox *firstin, *firstout; };
struct OLGraph { VexNode* xlist; int vexnum, arcnum, kind; };

enum VisitIf { unvisited, visited };
struct EBox { VisitIf mark; int ivex, jvex; EBox *ilink, *jlink; InfoType* info; };
struct VexBox { int data; EBox* firstedge; };
struct AMLGraph { VexBox* adjmulist; int vexnum, edgenum, kind; };

}  // namespace course

namespace {

struct CourseMatrix {
    std::vector<int> vexs, weights;
    std::vector<course::ArcCell> cells;
    std::vector<course::ArcCell*> rows;
    course::MGraph g{};
    explicit CourseMatrix(int n) : vexs(n), cells(static_cast<std::size_t>(n) * n, {0, nullptr}), rows(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        weights.reserve(arcs.size());
        for (int i = 0; i < n; ++i) {
            vexs[i] = i;
            rows[i] = &cells[static_cast<std::size_t>(i) * n];
        }
        for (const ArcSpec& a : arcs) rows[a.tail][a.head].adj = a.weight;
        g = course::MGraph{vexs.data(), rows.data(), n, static_cast<int>(arcs.size()), DN};
    }
    const course::MGraph& record() const { return g; }
};

struct CourseLists {
    std::vector<course::VNode> vertices;
    std::vector<course::ArcNode> nodes;
    std::vector<int> weights;
    course::ALGraph g{};
    explicit CourseLists(int n) : vertices(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        nodes.resize(arcs.size());
        weights.resize(arcs.size());
        for (int i = 0; i < n; ++i) vertices[i] = course::VNode{i, nullptr};
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            weights[k] = arcs[k].weight;
            nodes[k] = course::ArcNode{arcs[k].head, vertices[arcs[k].tail].firstarc, &weights[k]};
            vertices[arcs[k].tail].firstarc = &nodes[k];
        }
        g = course::ALGraph{vertices.data(), n, static_cast<int>(arcs.size()), DN};
    }
    const course::ALGraph& record() const { return g; }
};

struct CourseOrthogonal {
    std::vector<course::VexNode> xlist;
    std::vector<course::ArcBox> boxes;
    std::vector<int> weights;
    course::OLGraph g{};
    explicit CourseOrthogonal(int n) : xlist(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        boxes.resize(arcs.size());
        weights.resize(arcs.size());
        for (int i = 0; i < n; ++i) xlist[i] = course::VexNode{i, nullptr, nullptr};
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            const ArcSpec& a = arcs[k];
            weights[k] = a.weight;
            boxes[k] = course::ArcBox{a.tail, a.head, xlist[a.head].firstin, xlist[a.tail].firstout, &weights[k]};
            xlist[a.head].firstin = xlist[a.tail].firstout = &boxes[k];
        }
        g = course::OLGraph{xlist.data(), n, static_cast<int>(arcs.size()), DN};
    }
    const course::OLGraph& record() const { return g; }
};

struct CourseMulti {
    std::vector<course::VexBox> adjmulist;
    std::vector<course::EBox> boxes;
    std::vector<int> weights;
    course::AMLGraph g{};
    explicit CourseMulti(int n) : adjmulist(n) {
        const std::vector<ArcSpec> arcs = arcsOf(n);
        boxes.resize(arcs.size());
        weights.resize(arcs.size());
        for (int i = 0; i < n; ++i) adjmulist[i] = course::VexBox{i, nullptr};
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            const ArcSpec& a = arcs[k];
            weights[k] = a.weight;
            boxes[k] = course::EBox{course::unvisited, a.tail, a.head, adjmulist[a.tail].firstedge,
                                    adjmulist[a.head].firstedge, &weights[k]};
            adjmulist[a.tail].firstedge = adjmulist[a.head].firstedge = &boxes[k];
        }
        g = course::AMLGraph{adjmulist.data(), n, static_cast<int>(arcs.size()), DN};
    }
    const course::AMLGraph& record() const { return g; }
};

// The same graph in vectors: (vertex, weight) lists, and a matrix of ints.
struct VectorLists {
    std::vector<std::vector<std::pair<int, int>>> lists;
    explicit VectorLists(int n) : lists(n) {
        for (const ArcSpec& a : arcsOf(n)) lists[a.tail].insert(lists[a.tail].begin(), {a.head, a.weight});
    }
};
struct VectorMatrix {
    std::vector<std::vector<int>> matrix;
    explicit VectorMatrix(int n) : matrix(n, std::vector<int>(n, 0)) {
        for (const ArcSpec& a : arcsOf(n)) matrix[a.tail][a.head] = a.weight;
    }
};

dsview::GraphModel readOf(const MatrixForm& f) { return dsview::readGraph(f.g); }
dsview::GraphModel readOf(const ListForm& f) { return dsview::readGraph(f.g); }
dsview::GraphModel readOf(const OrthogonalForm& f) { return dsview::readGraph(f.g); }
dsview::GraphModel readOf(const MultiForm& f) { return dsview::readGraph(f.g); }
template <typename Course>
dsview::GraphModel readOf(const Course& f) {
    return dsview::readGraphRecord(f.record());
}
// Our record read through the templates that read a program's own: the
// same data, the generic code.
template <typename Form>
struct Generic : Form {
    using Form::Form;
};
template <typename Form>
dsview::GraphModel readOf(const Generic<Form>& f) {
    return dsview::readGraphRecord(f.g);
}
dsview::GraphModel readOf(const VectorLists& f) { return dsview::readAdjacencyLists(f.lists, {}); }
dsview::GraphModel readOf(const VectorMatrix& f) { return dsview::readAdjacencyMatrix(f.matrix, {}); }

template <typename Form>
void BM_Read(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Form form(n);
    for (auto _ : state) {
        dsview::GraphModel model = readOf(form);
        benchmark::DoNotOptimize(model.arcs.data());
    }
    const std::size_t before = benchheap::inUse().bytes;
    const dsview::GraphModel model = readOf(form);
    state.counters["nodes"] = n;
    state.counters["B/node"] = static_cast<double>(benchheap::inUse().bytes - before) / n;
}

#define DSVIEW_READ_BENCH(Form) \
    BENCHMARK_TEMPLATE(BM_Read, Form)->RangeMultiplier(10)->Range(10, 1000)->Arg(2000)->Unit(benchmark::kMicrosecond)

DSVIEW_READ_BENCH(MatrixForm);
DSVIEW_READ_BENCH(Generic<MatrixForm>);
DSVIEW_READ_BENCH(CourseMatrix);
DSVIEW_READ_BENCH(VectorMatrix);
DSVIEW_READ_BENCH(ListForm);
DSVIEW_READ_BENCH(Generic<ListForm>);
DSVIEW_READ_BENCH(CourseLists);
DSVIEW_READ_BENCH(VectorLists);
DSVIEW_READ_BENCH(OrthogonalForm);
DSVIEW_READ_BENCH(Generic<OrthogonalForm>);
DSVIEW_READ_BENCH(CourseOrthogonal);
DSVIEW_READ_BENCH(MultiForm);
DSVIEW_READ_BENCH(Generic<MultiForm>);
DSVIEW_READ_BENCH(CourseMulti);

}  // namespace

BENCHMARK_MAIN();
