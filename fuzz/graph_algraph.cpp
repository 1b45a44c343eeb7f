// The graph view over random adjacency lists.
#include "dsview/graph/cgraphinfo_algraph.h"
#include "graph_fuzz.h"

using namespace dsview;
using namespace dsview::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    resetSettings();
    const Counts c = countsFrom(in);
    const GraphKind kind = kindFrom(in);
    std::vector<ArcNode> pool(static_cast<std::size_t>(in.intIn(0, kMaxRecords)));
    for (ArcNode& a : pool) {
        a.adj = indexFrom(in, c.heads);
        a.weight = in.intIn(-1000, 1000);
        a.nextarc = linkFrom(in, pool);
    }
    std::vector<VNode> heads(static_cast<std::size_t>(c.heads));
    for (VNode& v : heads) {
        v.data = in.intIn(-1000, 1000);
        v.firstarc = linkFrom(in, pool);
    }
    ALGraph g{heads.data(), c.vexnum, c.arcnum, kind};

    // Each chain from firstarc; after the first arc the undirected kinds
    // keep only nodes whose adj is above the chain's vertex, and kinds that
    // are neither directed nor undirected have no further arc.
    std::vector<Arc> expected;
    const bool directed = kind == DG || kind == DN;
    const bool undirected = kind == UDG || kind == UDN;
    if (c.vexnum > 0 && c.arcnum != 0) {
        for (int i = 0; i < c.vexnum; ++i) {
            for (const ArcNode* p : chainOf(heads[i].firstarc, [](const ArcNode* q) { return q->nextarc; })) {
                if (expected.empty() || directed || (undirected && p->adj > i))
                    expected.push_back(Arc{i, p->adj, p->weight});
            }
            if (!expected.empty() && !directed && !undirected) break;
        }
    }
    expectView<CGraphInfo_ALGraph>(in, g, expected);

    // The model's arcs of a directed kind (or one drawn as directed): every
    // chain walked up to the node it meets a second time.
    if (!undirected) {
        std::vector<Arc> walked;
        if (c.vexnum > 0 && c.arcnum != 0) {
            for (int i = 0; i < c.vexnum; ++i)
                for (const ArcNode* p : chainOf(heads[i].firstarc, [](const ArcNode* q) { return q->nextarc; }))
                    walked.push_back(Arc{i, p->adj, p->weight});
        }
        const GraphModel m = readGraph(g);
        FUZZ_CHECK(m.arcs.size() == walked.size());
        for (std::size_t k = 0; k < walked.size(); ++k) {
            FUZZ_CHECK(m.arcs[k].from == walked[k].first && m.arcs[k].to == walked[k].second);
            FUZZ_CHECK(m.arcs[k].weight == std::to_string(walked[k].weight));
        }
    }
    return 0;
}
