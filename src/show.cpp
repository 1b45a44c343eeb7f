// The display entry points.
#include <cstdio>
#include <memory>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_amlgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/platform/guard.h"
#include "dsview/platform/platform.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/tree/treeshape.h"
#include "dsview/view/showview.h"

void showList(const LNode* pHead) {
    if (pHead == nullptr) {
        std::printf("The single link list is NULL!!");
        return;
    }
    dsview::platform::setWindowTitle("dsview - singly linked list");
    dsview::runDisplayCall<dsview::SLink>(pHead);
}

void showList(const DuLNode* pHead) {
    if (pHead == nullptr) {
        std::printf("The double link list is NULL!!");
        return;
    }
    dsview::platform::setWindowTitle("dsview - doubly linked list");
    dsview::runDisplayCall<dsview::DuLink>(pHead);
}

void showBiTree(const BiTNode* pRoot) {
    if (pRoot == nullptr) {
        std::printf("The binray tree is NULL!!\n");
        return;
    }
    dsview::platform::setWindowTitle("dsview - binary tree");
    // The shape is made outside the display call, so guarded on its own.
    dsview::platform::guarded([&] {
        // Checked once a call, so that rebuilt views do not report again.
        const dsview::TreeShape shape(pRoot);
        dsview::runDisplayCall<dsview::DsBiTree>(shape.root());
    });
}

namespace {

// The graph display protocol: refuse a graph without vertices, copy the
// caller's record (its arrays stay the caller's), build one adapter on the
// copy for the whole call, and show views on it until the user leaves. The
// views of one call share what they have reported about broken arcs.
template <typename Adapter, typename Graph>
void showGraphWith(const Graph& G, const char* title) {
    if (G.vexnum <= 0) {
        std::printf("No vertex!!");
        return;
    }
    dsview::platform::setWindowTitle(title);
    dsview::platform::guarded([&] {
        Graph copy = G;
        const std::unique_ptr<dsview::CGraphInfo> info = std::make_unique<Adapter>(copy);
        dsview::SkippedArcs skipped;
        dsview::runDisplayCall<dsview::CGraph>(info.get(), &skipped);
    });
}

}  // namespace

void showGraph(const MGraph& G) {
    showGraphWith<dsview::CGraphInfo_MGraph>(G, "dsview - graph (adjacency matrix)");
}
void showGraph(const ALGraph& G) {
    showGraphWith<dsview::CGraphInfo_ALGraph>(G, "dsview - graph (adjacency list)");
}
void showGraph(const OLGraph& G) {
    showGraphWith<dsview::CGraphInfo_OLGraph>(G, "dsview - graph (orthogonal list)");
}
void showGraph(const AMLGraph& G) {
    showGraphWith<dsview::CGraphInfo_AMLGraph>(G, "dsview - graph (adjacency multilist)");
}
