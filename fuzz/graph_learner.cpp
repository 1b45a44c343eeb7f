// The readers of a program's own graph records and of graphs in vectors,
// over random shapes: adjacency lists in a record with a fixed array of 16
// vertices whose vexnum may say more, a matrix record of vectors whose rows
// have any length, and adjacency lists and matrices kept in vectors, with
// indices anywhere. Each record is a heap block of its own, so that a read
// beyond what it holds is caught. The model must hold no more vertices than
// the record does and link only to its boxes, lists in vectors of a
// directed kind must give their elements as arcs in order, and the display
// call, with s among its keys, must end.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "dsview/show.h"
#include "graph_fuzz.h"

using namespace dsview;
using namespace dsview::fuzz;

namespace {

constexpr int kFixed = 16;

struct LArc {
    int adjvex;
    LArc* nextarc;
    int* info;
};
struct LVertex {
    int data;
    LArc* firstarc;
};
struct FixedLists {
    LVertex vertices[kFixed];
    int vexnum, arcnum, kind;
};
struct VectorMatrix {
    std::vector<int> vexs;
    std::vector<std::vector<int>> arcs;
    int vexnum, arcnum, kind;
};

int clampTo(int v, int hi) {
    return v < 0 ? 0 : v > hi ? hi : v;
}

int cellFrom(Reader& in) {
    switch (in.byte() % 6) {
        case 0:
        case 1:
            return 0;
        case 2:
            return INT_MAX;
        case 3:
            return 1;
        default:
            return in.intIn(-50, 50);
    }
}

void showModel(Reader& in, const GraphModel& m, int vertices) {
    expectModel(m, vertices);
    headlessKeysFrom(in, 32);
}

void fixedLists(Reader& in) {
    auto g = std::make_unique<FixedLists>();
    std::vector<LArc> pool(static_cast<std::size_t>(in.intIn(0, kMaxRecords)));
    std::vector<int> weights(pool.size());
    for (std::size_t k = 0; k < pool.size(); ++k) {
        pool[k].adjvex = indexFrom(in, kFixed);
        weights[k] = in.intIn(-1000, 1000);
        pool[k].info = in.byte() & 1 ? &weights[k] : nullptr;
        pool[k].nextarc = linkFrom(in, pool);
    }
    for (LVertex& v : g->vertices) {
        v.data = in.intIn(-1000, 1000);
        v.firstarc = linkFrom(in, pool);
    }
    g->vexnum = in.intIn(-2, 40);
    g->arcnum = in.intIn(-1, 200);
    g->kind = kindFrom(in);
    showModel(in, readGraphRecord(*g), clampTo(g->vexnum, kFixed));
    showGraph(*g);
}

void vectorMatrix(Reader& in) {
    auto g = std::make_unique<VectorMatrix>();
    g->vexs.resize(static_cast<std::size_t>(in.intIn(0, 20)));
    for (int& v : g->vexs) v = in.intIn(-9, 99);
    g->arcs.resize(static_cast<std::size_t>(in.intIn(0, 20)));
    for (std::vector<int>& row : g->arcs) {
        row.resize(static_cast<std::size_t>(in.intIn(0, 22)));
        for (int& c : row) c = cellFrom(in);
    }
    g->vexnum = in.intIn(-2, 24);
    g->arcnum = in.intIn(-1, 50);
    g->kind = kindFrom(in);
    const GraphModel m = readGraphRecord(*g);
    showModel(in, m, clampTo(g->vexnum, static_cast<int>(g->vexs.size())));
    showGraph(*g);
}

template <typename E, typename Make>
void vectorLists(Reader& in, Make make) {
    const int n = in.intIn(1, 24);
    std::vector<std::vector<E>> lists(static_cast<std::size_t>(n));
    for (std::vector<E>& row : lists) {
        row.resize(static_cast<std::size_t>(in.intIn(0, 8)));
        for (E& e : row) e = make(indexFrom(in, n), in.intIn(-99, 99));
    }
    GraphStyle style;
    style.directed = in.byte() & 1;
    style.labels.resize(static_cast<std::size_t>(in.intIn(0, n + 2)), "v");
    const GraphModel m = readAdjacencyLists(lists, style);
    showModel(in, m, n);
    if (style.directed) {
        // Each element is an arc, in order, except one that repeats an
        // earlier one (the same ends and weight), which is counted on it.
        std::size_t k = 0;
        int elements = 0;
        std::set<std::tuple<int, int, std::string>> seen;
        for (int i = 0; i < n; ++i) {
            for (const E& e : lists[static_cast<std::size_t>(i)]) {
                ++elements;
                int to;
                std::string weight;
                if constexpr (std::is_same_v<E, int>) {
                    to = e;
                } else {
                    to = e.first;
                    weight = labelOf(e.second);
                }
                if (to >= 0 && to < n && !seen.insert(std::make_tuple(i, to, weight)).second) continue;
                FUZZ_CHECK(k < m.arcs.size() && m.arcs[k].from == i && m.arcs[k].to == to);
                ++k;
            }
        }
        FUZZ_CHECK(k == m.arcs.size());
        int counted = 0;
        for (const GraphModel::Arc& a : m.arcs)
            counted += a.count;
        FUZZ_CHECK(counted == elements);
    }
    showAdjacencyLists(lists, style);
    // As showGraph reads them: the direction from the lists themselves.
    expectModel(readAdjacencyLists(lists, style, true), n);
}

void vectorMatrixOfDoubles(Reader& in) {
    const int n = in.intIn(1, 20);
    std::vector<std::vector<double>> matrix(static_cast<std::size_t>(n));
    for (std::vector<double>& row : matrix) {
        const unsigned b = in.byte();
        row.resize(static_cast<std::size_t>(b < 200 ? n : static_cast<int>(b % static_cast<unsigned>(n + 3))));
        for (double& c : row) {
            const unsigned v = in.byte();
            c = v < 20 ? std::numeric_limits<double>::infinity() : v < 30 ? 2.5 : static_cast<double>(cellFrom(in));
        }
    }
    GraphStyle style;
    style.directed = in.byte() & 1;
    showModel(in, readAdjacencyMatrix(matrix, style), n);
    showAdjacencyMatrix(matrix, style);
    // As showGraph reads it: its own infinity and direction found in the cells.
    expectModel(readMatrixRows(matrix, style, true), n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    resetSettings();
    if (in.byte() & 1) settingsFrom(in);
    platform::configureHeadless({}, "");
    switch (in.byte() % 5) {
        case 0:
            fixedLists(in);
            break;
        case 1:
            vectorMatrix(in);
            break;
        case 2:
            vectorLists<int>(in, [](int v, int) { return v; });
            break;
        case 3:
            vectorLists<std::pair<int, int>>(in, [](int v, int w) { return std::make_pair(v, w); });
            break;
        default:
            vectorMatrixOfDoubles(in);
            break;
    }
    return 0;
}
