// The graph view over random adjacency multilists.
#include "dsview/graph/cgraphinfo_amlgraph.h"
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
    std::vector<EBOX> pool(static_cast<std::size_t>(in.intIn(0, kMaxRecords)));
    for (EBOX& e : pool) {
        e.mark = static_cast<VisitedIf>(in.byte() & 1);
        e.ivex = indexFrom(in, c.heads);
        e.jvex = indexFrom(in, c.heads);
        e.weight = in.intIn(-1000, 1000);
        e.ilink = linkFrom(in, pool);
        e.jlink = linkFrom(in, pool);
    }
    std::vector<VexBox> heads(static_cast<std::size_t>(c.heads));
    for (VexBox& v : heads) {
        v.data = in.intIn(-1000, 1000);
        v.firstedge = linkFrom(in, pool);
    }
    std::vector<VisitedIf> marks;
    for (const EBOX& e : pool)
        marks.push_back(e.mark);
    AMLGraph g{heads.data(), c.vexnum, c.arcnum, kind};

    // The chain of vertex i goes on through ilink where i is the box's ivex,
    // else through jlink where i is its jvex. Loops (both ends i) are passed
    // over wherever they stand.
    std::vector<Arc> expected;
    if (c.vexnum > 0 && c.arcnum != 0) {
        for (int i = 0; i < c.vexnum; ++i) {
            auto next = [i](const EBOX* e) -> const EBOX* {
                if (e->ivex == i && e->ilink != nullptr) return e->ilink;
                if (e->jvex == i && e->jlink != nullptr) return e->jlink;
                return nullptr;
            };
            const std::vector<const EBOX*> chain = chainOf(heads[i].firstedge, next);
            auto loop = [i](const EBOX* e) { return e->ivex == i && e->jvex == i; };
            for (const EBOX* e : chain)
                if (!loop(e)) expected.push_back(Arc{i, e->ivex != i ? e->ivex : e->jvex, e->weight});
        }
    }
    expectView<CGraphInfo_AMLGraph>(in, g, expected);
    // The marks are the caller's.
    for (std::size_t k = 0; k < pool.size(); ++k)
        FUZZ_CHECK(pool[k].mark == marks[k]);
    return 0;
}
