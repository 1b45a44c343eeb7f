// The graph view over random orthogonal lists.
#include "dsview/graph/cgraphinfo_olgraph.h"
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
    // The pool has its full size before any link is drawn, because growing it later would move the
    // boxes that links point to.
    std::vector<ArcBox> pool(static_cast<std::size_t>(in.intIn(0, kMaxRecords)));
    for (ArcBox& a : pool) {
        a.tailvex = indexFrom(in, c.heads);
        a.headvex = indexFrom(in, c.heads);
        a.weight = in.intIn(-1000, 1000);
        a.hlink = linkFrom(in, pool);
        a.tlink = linkFrom(in, pool);
    }
    std::vector<VexNode> heads(static_cast<std::size_t>(c.heads));
    for (VexNode& v : heads) {
        v.data = in.intIn(-1000, 1000);
        v.firstin = linkFrom(in, pool);
        // The leaving chains are filled too, but the expected arcs below never use firstout or
        // tlink.
        v.firstout = linkFrom(in, pool);
    }
    OLGraph g{heads.data(), c.vexnum, c.arcnum, kind};

    // Each entering chain from firstin along hlink, whatever the kind.
    std::vector<Arc> expected;
    // A negative arcnum still lets the chains be walked; only 0 stops it.
    if (c.vexnum > 0 && c.arcnum != 0) {
        // The arc ends at the chain's own vertex i, not at headvex: a box with tailvex 2 and
        // headvex 5 on vertex 1's chain is expected as 2 to 1.
        for (int i = 0; i < c.vexnum; ++i)
            for (const ArcBox* p : chainOf(heads[i].firstin, [](const ArcBox* q) { return q->hlink; }))
                expected.push_back(Arc{p->tailvex, i, p->weight});
    }
    expectView<CGraphInfo_OLGraph>(in, g, expected);
    return 0;
}
