// Chains of a graph's storage that loop back on themselves: measured in
// constant memory, walked up to the node met a second time, reported once on
// standard error, and drawn as far as they go. The first looping shapes were
// found by the graph fuzz targets.
#include "dsview/graph/chainloops.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_amlgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "graphinfo_support.h"
#include "graphview_support.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

// ---- measuring one chain --------------------------------------------------

struct Node {
    Node* next;
};

// `lead` nodes before the loop, then a loop of `loop` nodes (0: the chain
// ends in a null link after `lead` nodes).
std::vector<Node> rho(long lead, long loop) {
    std::vector<Node> nodes(static_cast<std::size_t>(lead + loop));
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        nodes[i].next = &nodes[i + 1];
    if (!nodes.empty()) nodes.back().next = loop > 0 ? &nodes[static_cast<std::size_t>(lead)] : nullptr;
    return nodes;
}

ChainShape measure(const std::vector<Node>& nodes) {
    return measureChain(nodes.empty() ? nullptr : nodes.data(), [](const Node* p) { return p->next; });
}

TEST(MeasureChain, EveryShapeUpToEightNodes) {
    for (long lead = 0; lead <= 8; ++lead) {
        for (long loop = 0; lead + loop <= 8; ++loop) {
            const ChainShape shape = measure(rho(lead, loop));
            EXPECT_EQ(shape.nodes, lead + loop) << "lead " << lead << ", loop " << loop;
            EXPECT_EQ(shape.loopsTo, loop > 0 ? lead + 1 : 0) << "lead " << lead << ", loop " << loop;
        }
    }
}

// Millions of nodes, open and looping at every place: the measure needs no
// memory of its own (what it costs is bench_graph's ChainMeasure).
TEST(MeasureChain, LongChainsOpenAndLooping) {
    struct Case {
        long lead, loop;
    };
    for (const Case c : {Case{2000000, 0}, Case{1, 1999999}, Case{1000000, 1000000}, Case{1999999, 1}}) {
        const std::vector<Node> nodes = rho(c.lead, c.loop);
        const ChainShape shape = measure(nodes);
        EXPECT_EQ(shape.nodes, c.lead + c.loop);
        EXPECT_EQ(shape.loopsTo, c.loop > 0 ? c.lead + 1 : 0);
    }
}

// ---- the adapters' walks ----------------------------------------------------

struct LoopCase {
    std::string name;
    std::function<std::unique_ptr<CGraphInfo>()> make;  // over a graph the case keeps alive
    Walk expected;
    std::string message;  // standard error of the walk (twice walked, said once)
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopingChain : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopingChain, WalksEachNodeOnceAndSaysWhichChainLooped) {
    const LoopCase& c = GetParam();
    std::unique_ptr<CGraphInfo> info = c.make();
    testing::internal::CaptureStderr();
    const Walk first = walk(*info);
    const Walk again = walk(*info);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, c.expected);
    EXPECT_EQ(again, c.expected);
    EXPECT_EQ(err, c.message);
}

// The graphs the cases walk; each case builds its own and keeps it.
template <typename Owner, typename Adapter, typename... Args>
std::function<std::unique_ptr<CGraphInfo>()> over(std::function<void(Owner&)> breakIt, Args... args) {
    return [=]() -> std::unique_ptr<CGraphInfo> {
        static std::vector<std::unique_ptr<Owner>> kept;
        kept.push_back(std::make_unique<Owner>(args...));
        breakIt(*kept.back());
        return std::make_unique<Adapter>(kept.back()->g);
    };
}

const std::string kAlLoop0 =
    "dsview: the arc chain of vertex 0 (firstarc, nextarc) loops: node 3 of the chain links back to node 2; "
    "its walk stops after node 3\n";

const LoopCase kLoopCases[] = {
    {"ListBackIntoItsMiddle",
     over<ListGraph, CGraphInfo_ALGraph>([](ListGraph& l) { l.nodes[2].nextarc = &l.nodes[1]; }, DN,
                                         Chains{{{1, 11}, {2, 12}, {3, 13}}, {{2, 21}}, {}, {}}),
     Walk{{{0, 1, 11}, {0, 2, 12}, {0, 3, 13}, {1, 2, 21}}, Arc{1, 2, 21}}, kAlLoop0},
    {"ListSelfLoopAtTheLastVertex",
     over<ListGraph, CGraphInfo_ALGraph>([](ListGraph& l) { l.nodes[1].nextarc = &l.nodes[1]; }, DG,
                                         Chains{{{1, 1}}, {}, {{0, 2}}}),
     Walk{{{0, 1, 1}, {2, 0, 2}}, Arc{2, 0, 2}},
     "dsview: the arc chain of vertex 2 (firstarc, nextarc) loops: node 1 of the chain links back to node 1; "
     "its walk stops after node 1\n"},
    // Undirected: nothing in the looping chain lies above its vertex, so the
    // walk would spin inside it for ever without reporting anything.
    {"UndirectedListLoopWithNothingToReport",
     over<ListGraph, CGraphInfo_ALGraph>([](ListGraph& l) { l.nodes[2].nextarc = &l.nodes[1]; }, UDG,
                                         Chains{{{1, 1}}, {{0, 1}, {0, 1}}, {{0, 1}}}),
     Walk{{{0, 1, 1}}, Arc{0, 1, 1}},
     "dsview: the arc chain of vertex 1 (firstarc, nextarc) loops: node 2 of the chain links back to node 1; "
     "its walk stops after node 2\n"},
    {"EnteringChainBackToItsFirstBox",
     over<OrthogonalGraph, CGraphInfo_OLGraph>([](OrthogonalGraph& o) { o.boxes[2].hlink = &o.boxes[0]; }, DG,
                                               InChains{{}, {{0, 5}, {2, 6}, {3, 7}}, {{1, 8}}, {}}),
     Walk{{{0, 1, 5}, {2, 1, 6}, {3, 1, 7}, {1, 2, 8}}, Arc{1, 2, 8}},
     "dsview: the entering chain of vertex 1 (firstin, hlink) loops: node 3 of the chain links back to node "
     "1; "
     "its walk stops after node 3\n"},
    {"EnteringChainOfTheLastVertexLoops",
     over<OrthogonalGraph, CGraphInfo_OLGraph>([](OrthogonalGraph& o) { o.boxes[2].hlink = &o.boxes[1]; },
                                               UDN, InChains{{{1, 4}}, {}, {{0, 5}, {1, 6}}}),
     Walk{{{1, 0, 4}, {0, 2, 5}, {1, 2, 6}}, Arc{1, 2, 6}},
     "dsview: the entering chain of vertex 2 (firstin, hlink) loops: node 2 of the chain links back to node "
     "1; "
     "its walk stops after node 2\n"},
    // The shape the fuzz target found first: the triangle of edges, with the
    // second box at vertex 0 linked back to the first through its ilink.
    {"EdgeChainBackThroughIlink",
     over<MultiGraph, CGraphInfo_AMLGraph>([](MultiGraph& m) { m.boxes[1].ilink = &m.boxes[0]; }, UDG,
                                           std::vector<Edge>{{0, 1, 1}, {0, 2, 2}, {1, 2, 3}},
                                           std::vector<std::vector<int>>{{0, 1}, {0, 2}, {1, 2}}),
     Walk{{{0, 1, 1}, {0, 2, 2}, {1, 0, 1}, {1, 2, 3}, {2, 0, 2}, {2, 1, 3}}, Arc{2, 1, 3}},
     "dsview: the edge chain of vertex 0 (firstedge, ilink/jlink) loops: node 2 of the chain links back to "
     "node "
     "1; its walk stops after node 2\n"},
    // A loop edge (both ends 1) in the looping part is passed over as always.
    {"EdgeChainThroughALoopEdgeBackToItself",
     over<MultiGraph, CGraphInfo_AMLGraph>([](MultiGraph& m) { m.boxes[1].ilink = &m.boxes[1]; }, DN,
                                           std::vector<Edge>{{0, 1, 1}, {1, 1, 9}},
                                           std::vector<std::vector<int>>{{0}, {0, 1}}),
     Walk{{{0, 1, 1}, {1, 0, 1}}, Arc{1, 0, 1}},
     "dsview: the edge chain of vertex 1 (firstedge, ilink/jlink) loops: node 2 of the chain links back to "
     "node "
     "2; its walk stops after node 2\n"},
};

INSTANTIATE_TEST_SUITE_P(Adapters, LoopingChain, ::testing::ValuesIn(kLoopCases), CaseName());

// Well-formed chains: the same walk as ever, and nothing on standard error.
TEST(WellFormedChains, WalkAsBeforeAndSayNothing) {
    ListGraph l(DG, Chains{{{1, 1}, {2, 2}}, {{2, 3}}, {{0, 4}}});
    CGraphInfo_ALGraph al(l.g);
    OrthogonalGraph o(DN, InChains{{{2, 4}}, {{0, 1}}, {{0, 2}, {1, 3}}});
    CGraphInfo_OLGraph ol(o.g);
    MultiGraph m(UDN, {{0, 1, 1}, {0, 2, 2}, {1, 2, 3}}, {{0, 1}, {0, 2}, {1, 2}});
    CGraphInfo_AMLGraph aml(m.g);
    testing::internal::CaptureStderr();
    EXPECT_EQ(walk(al), (Walk{{{0, 1, 1}, {0, 2, 2}, {1, 2, 3}, {2, 0, 4}}, Arc{2, 0, 4}}));
    EXPECT_EQ(walk(ol), (Walk{{{2, 0, 4}, {0, 1, 1}, {0, 2, 2}, {1, 2, 3}}, Arc{1, 2, 3}}));
    EXPECT_EQ(walk(aml),
              (Walk{{{0, 1, 1}, {0, 2, 2}, {1, 0, 1}, {1, 2, 3}, {2, 0, 2}, {2, 1, 3}}, Arc{2, 1, 3}}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// ---- the display ------------------------------------------------------------

class LoopingGraphView : public ::testing::Test {
protected:
    GraphSettingsGuard guard;
};

// The arcs found before the loop are drawn: four vertex boxes and four
// arrows, and the rebuild after the dialog says nothing new.
TEST_F(LoopingGraphView, DrawsTheArcsFoundAndReportsOncePerDisplayCall) {
    ListGraph l(DG, Chains{{{1, 11}, {2, 12}, {3, 13}}, {{2, 21}}, {}, {}});
    l.nodes[2].nextarc = &l.nodes[1];
    {
        testsupport::useHeadless();
        CGraphInfo_ALGraph info(l.g);
        testing::internal::CaptureStderr();
        GraphView view(&info);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), kAlLoop0);
        for (int k = 0; k < 4; ++k)
            EXPECT_NE(view.ArcLine(k), nullptr) << "arc " << k;
        EXPECT_EQ(view.ArcLine(4), nullptr);
    }
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("Right o Esc Down Esc", dir);
    testing::internal::CaptureStderr();
    showGraph(l.g);
    // The display call names the vertex by its value too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dsview: the arc chain of vertex 100 (0) (firstarc, nextarc) loops: node 3 of the chain links back to "
              "node 2; its walk stops after node 3\n");
    EXPECT_EQ(platform::snapshotCount(), 5);
}

}  // namespace
