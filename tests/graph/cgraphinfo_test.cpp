// What all four adapters share: the vertex walk, the fresh cursor, restarts,
// independent cursors and graphs without vertices.
#include "dsview/graph/cgraphinfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_amlgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "graphinfo_support.h"

using namespace dsview;
using namespace dsview::graphtest;

namespace {

// Each form builds the same undirected network of three vertices with the
// edges {0, 1} of weight 4 and {1, 2} of weight 7, a one-vertex graph, and a
// record of the given vertex count whose arrays are null.
struct MatrixForm {
    using Graph = MatrixGraph;
    using Adapter = CGraphInfo_MGraph;
    using Chart = std::vector<std::vector<int>>;
    static std::unique_ptr<Graph> path() {
        return std::make_unique<Graph>(UDN, Chart{{0, 4, 0}, {4, 0, 7}, {0, 7, 0}});
    }
    static std::unique_ptr<Graph> single() { return std::make_unique<Graph>(UDN, Chart{{0}}); }
    static MGraph bare(int n) { return MGraph{nullptr, nullptr, n, 5, UDN}; }
};

struct ListForm {
    using Graph = ListGraph;
    using Adapter = CGraphInfo_ALGraph;
    static std::unique_ptr<Graph> path() {
        return std::make_unique<Graph>(UDN, Chains{{{1, 4}}, {{0, 4}, {2, 7}}, {{1, 7}}});
    }
    static std::unique_ptr<Graph> single() { return std::make_unique<Graph>(UDN, Chains{{}}); }
    static ALGraph bare(int n) { return ALGraph{nullptr, n, 5, UDN}; }
};

struct OrthogonalForm {
    using Graph = OrthogonalGraph;
    using Adapter = CGraphInfo_OLGraph;
    static std::unique_ptr<Graph> path() {
        return std::make_unique<Graph>(UDN, InChains{{{1, 4}}, {{0, 4}, {2, 7}}, {{1, 7}}});
    }
    static std::unique_ptr<Graph> single() { return std::make_unique<Graph>(UDN, InChains{{}}); }
    static OLGraph bare(int n) { return OLGraph{nullptr, n, 5, UDN}; }
};

struct MultiForm {
    using Graph = MultiGraph;
    using Adapter = CGraphInfo_AMLGraph;
    static std::unique_ptr<Graph> path() {
        return std::make_unique<Graph>(UDN, std::vector<Edge>{{0, 1, 4}, {1, 2, 7}},
                                       std::vector<std::vector<int>>{{0}, {0, 1}, {1}});
    }
    static std::unique_ptr<Graph> single() {
        return std::make_unique<Graph>(UDN, std::vector<Edge>{}, std::vector<std::vector<int>>{{}});
    }
    static AMLGraph bare(int n) { return AMLGraph{nullptr, n, 5, UDN}; }
};

template <typename Form>
class EveryAdapter : public ::testing::Test {};

using Forms = ::testing::Types<MatrixForm, ListForm, OrthogonalForm, MultiForm>;
struct FormName {
    template <typename Form>
    static std::string GetName(int) {
        if (std::is_same_v<Form, MatrixForm>) return "Matrix";
        if (std::is_same_v<Form, ListForm>) return "List";
        if (std::is_same_v<Form, OrthogonalForm>) return "Orthogonal";
        return "Multilist";
    }
};
TYPED_TEST_SUITE(EveryAdapter, Forms, FormName);

TYPED_TEST(EveryAdapter, ReportsTheRecord) {
    auto graph = TypeParam::path();
    typename TypeParam::Adapter info(graph->g);
    EXPECT_EQ(info.getGraphKind(), UDN);
    EXPECT_EQ(info.getVertexNum(), 3);
    graph->g.kind = DG;  // read from the record, not kept
    EXPECT_EQ(info.getGraphKind(), DG);
}

TYPED_TEST(EveryAdapter, FreshAdapterStandsOnVertexZeroAndNoArc) {
    auto graph = TypeParam::path();
    typename TypeParam::Adapter info(graph->g);
    EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{3, 3}));
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(0));
}

TYPED_TEST(EveryAdapter, VertexWalkInIndexOrder) {
    auto graph = TypeParam::path();
    typename TypeParam::Adapter info(graph->g);
    EXPECT_EQ(vertexWalk(info), (std::vector<int>{vertexValue(0), vertexValue(1), vertexValue(2)}));
    // The failing step leaves the cursor on the last vertex.
    EXPECT_EQ(info.settoNextVertex(), 0);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(2));

    ASSERT_EQ(info.settoFirstVertex(), 1);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(0));
    ASSERT_EQ(info.settoLastVertex(), 1);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(2));
    EXPECT_EQ(info.settoNextVertex(), 0);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(2));
}

TYPED_TEST(EveryAdapter, OneVertex) {
    auto graph = TypeParam::single();
    typename TypeParam::Adapter info(graph->g);
    ASSERT_EQ(info.settoFirstVertex(), 1);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(0));
    EXPECT_EQ(info.settoNextVertex(), 0);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(0));
    ASSERT_EQ(info.settoLastVertex(), 1);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(0));
    EXPECT_EQ(walk(info), Walk{});
}

TYPED_TEST(EveryAdapter, WalksRestartAndCursorsAreIndependent) {
    auto graph = TypeParam::path();
    typename TypeParam::Adapter info(graph->g);
    const Walk first = walk(info);
    ASSERT_GE(first.arcs.size(), 2u);
    EXPECT_EQ(walk(info), first);
    EXPECT_EQ(vertexWalk(info), vertexWalk(info));

    // Arcs do not move the vertex cursor ...
    ASSERT_EQ(info.settoNextVertex(), 0);  // on the last vertex after the walk
    ASSERT_EQ(info.settoFirstVertex(), 1);
    ASSERT_EQ(info.settoNextVertex(), 1);
    walk(info);
    EXPECT_EQ(info.getCurrentVertex(), vertexValue(1));

    // ... and vertices do not move the arc cursor, in the middle of a walk.
    ASSERT_EQ(info.settoFirstArc(), 1);
    vertexWalk(info);
    info.settoLastVertex();
    EXPECT_EQ(currentArc(info), first.arcs[0]);
    ASSERT_EQ(info.settoNextArc(), 1);
    EXPECT_EQ(currentArc(info), first.arcs[1]);

    // settoLastArc in between does not spoil the next walk.
    info.settoLastArc();
    EXPECT_EQ(arcWalk(info), first.arcs);
}

// A step past the end, or from a fresh cursor, finds nothing and keeps
// finding nothing.
TYPED_TEST(EveryAdapter, NextArcOffAnArcFindsNothing) {
    auto graph = TypeParam::path();
    typename TypeParam::Adapter info(graph->g);
    EXPECT_EQ(info.settoNextArc(), 0);
    arcWalk(info);
    EXPECT_EQ(info.settoNextArc(), 0);
    EXPECT_EQ(info.settoNextArc(), 0);
}

// vexnum 0 is refused before a view is built, a negative one is not: neither
// may make the adapter touch the (here null) arrays.
TYPED_TEST(EveryAdapter, NoVertexForZeroOrNegativeCounts) {
    for (int n : {0, -1, -3, INT_MIN}) {
        SCOPED_TRACE(n);
        auto record = TypeParam::bare(n);
        typename TypeParam::Adapter info(record);
        EXPECT_EQ(info.getVertexNum(), n);
        EXPECT_EQ(info.getCurrentArc(), (INDEXPAIR{n, n}));
        EXPECT_EQ(info.settoFirstVertex(), 0);
        EXPECT_EQ(info.settoLastVertex(), 0);
        EXPECT_EQ(info.settoNextVertex(), 0);
        EXPECT_EQ(info.getCurrentVertex(), 0);
        EXPECT_EQ(info.settoFirstArc(), 0);
        EXPECT_EQ(info.settoNextArc(), 0);
        EXPECT_EQ(info.settoLastArc(), 0);
        EXPECT_EQ(info.getCurArcWeight(), 0);
    }
}

TYPED_TEST(EveryAdapter, DestroyedThroughTheInterface) {
    auto graph = TypeParam::path();
    std::unique_ptr<CGraphInfo> info = std::make_unique<typename TypeParam::Adapter>(graph->g);
    EXPECT_EQ(vertexWalk(*info).size(), 3u);
    info.reset();  // ASan reports a mismatched delete should the destructor not be virtual
    EXPECT_EQ(graph->g.vexnum, 3);
}

}  // namespace
