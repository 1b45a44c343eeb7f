// The display entry points.
#include <cstdio>
#include <memory>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/graphreader.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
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
    // Checked once a call, so that rebuilt views do not report again.
    const dsview::TreeShape shape(pRoot);
    dsview::runDisplayCall<dsview::DsBiTree>(shape.root());
}

namespace {

// The graph display protocol: refuse a graph without vertices, read the
// caller's record once (its arrays stay the caller's) and say what is wrong
// with it, then show views of what was read until the user leaves: the
// circle, or the storage view that the key s switches to.
template <typename Graph>
void showGraphWith(const Graph& G, const char* title) {
    if (G.vexnum <= 0) {
        std::printf("No vertex!!");
        return;
    }
    dsview::platform::setWindowTitle(title);
    const dsview::GraphModel model = dsview::readGraph(G);
    dsview::reportProblems(model);
    dsview::runDisplayCallWith([&](dsview::CallState& state) -> std::unique_ptr<dsview::WinView> {
        if (state.storageView) return dsview::makeStorageView(model);
        return std::make_unique<dsview::CGraph>(model);
    });
}

}  // namespace

void showGraph(const MGraph& G) {
    showGraphWith(G, "dsview - graph (adjacency matrix)");
}
void showGraph(const ALGraph& G) {
    showGraphWith(G, "dsview - graph (adjacency list)");
}
void showGraph(const OLGraph& G) {
    showGraphWith(G, "dsview - graph (orthogonal list)");
}
void showGraph(const AMLGraph& G) {
    showGraphWith(G, "dsview - graph (adjacency multilist)");
}
