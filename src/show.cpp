// The display entry points.
#include <cstdio>
#include <memory>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/platform/guard.h"
#include "dsview/platform/platform.h"
#include "dsview/platform/graphics.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/compacttree.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/tree/maketreeview.h"
#include "dsview/scene/changehistory.h"
#include "dsview/scene/graphpart.h"
#include "dsview/scene/scenecall.h"
#include "dsview/view/showview.h"

namespace dsview {

// Each display call is drawn as a scene of one structure while change marks
// are on (changehistory.h), as its own view otherwise.
void showListRead(const void* head, bool doubly, ListReader read) {
    platform::setWindowTitle(doubly ? "dsview - doubly linked list" : "dsview - singly linked list");
    bool first = true;
    SceneCall scene([&](const Marks*, bool report) { return Scene(makeListPart(head, read, report)); });
    runDisplayCallWith([&](CallState& state) -> std::unique_ptr<WinView> {
        if (ChangeHistory::on()) {
            auto view = scene.make(state, first);
            first = false;
            return view;
        }
        ListModel model;
        read(head, model);
        if (first) model.reportBacks();
        first = false;
        if (model.doubly) return std::make_unique<DuLink>(model);
        return std::make_unique<SLink>(model);
    });
}

void refuseCall(const char* text) {
    clearMarks();
    std::fputs(text, stdout);
}

// The layout the user chose with t, or the one that fits (maketreeview.h).
void showBinaryTreeRead(const void* root, TreeReader read) {
    platform::setWindowTitle("dsview - binary tree");
    bool first = true;
    SceneCall scene([&](const Marks*, bool report) { return Scene(makeTreePart(root, true, read, report)); });
    runDisplayCallWith([&](CallState& state) -> std::unique_ptr<WinView> {
        if (ChangeHistory::on()) {
            auto view = scene.make(state, first);
            first = false;
            return view;
        }
        TreeModel model;
        model.reportLeftOut = first;
        first = false;
        read(root, model);
        return makeBinaryTreeView(model, state);
    });
}

// A general tree has the compact layout only: t is not one of its keys.
void showGeneralTreeRead(const void* root, TreeReader read) {
    platform::setWindowTitle("dsview - tree");
    bool first = true;
    SceneCall scene([&](const Marks*, bool report) { return Scene(makeTreePart(root, false, read, report)); });
    runDisplayCallWith([&](CallState& state) -> std::unique_ptr<WinView> {
        if (ChangeHistory::on()) {
            auto view = scene.make(state, first);
            first = false;
            return view;
        }
        TreeModel model;
        model.reportLeftOut = first;
        first = false;
        read(root, model);
        return std::make_unique<CompactTree>(model, false);
    });
}

}  // namespace dsview

void showList(const LNode* pHead) {
    if (pHead == nullptr) {
        dsview::refuseCall("The single link list is NULL!!");
        return;
    }
    dsview::showListRead(pHead, false, [](const void* head, dsview::ListModel& model) {
        dsview::readList(static_cast<const LNode*>(head), model);
    });
}

void showList(const DuLNode* pHead) {
    if (pHead == nullptr) {
        dsview::refuseCall("The double link list is NULL!!");
        return;
    }
    dsview::showListRead(pHead, true, [](const void* head, dsview::ListModel& model) {
        dsview::readList(static_cast<const DuLNode*>(head), model);
    });
}

void showBiTree(const BiTNode* pRoot) {
    if (pRoot == nullptr) {
        dsview::refuseCall("The binray tree is NULL!!\n");
        return;
    }
    dsview::showBinaryTreeRead(pRoot, [](const void* root, dsview::TreeModel& model) {
        dsview::readBiTree(static_cast<const BiTNode*>(root), model);
    });
}

namespace dsview {

namespace {

const char* graphTitle(const GraphModel& model) {
    switch (model.form) {
        case GraphForm::Matrix:
            return model.fields.container ? "dsview - graph (adjacency matrix in vectors)"
                                          : "dsview - graph (adjacency matrix)";
        case GraphForm::AdjacencyList:
            return model.fields.container ? "dsview - graph (adjacency lists in vectors)"
                                          : "dsview - graph (adjacency list)";
        case GraphForm::OrthogonalList:
            return "dsview - graph (orthogonal list)";
        case GraphForm::Multilist:
            break;
    }
    return "dsview - graph (adjacency multilist)";
}

}  // namespace

// The graph display protocol: read the caller's graph once (its arrays stay
// the caller's; the read is outside the display call, so guarded on its
// own), say what is wrong with it, then show views of what was read until
// the user leaves: the circle, or the storage view that the key s switches to.
void showGraphRead(const void* graph, GraphReader read) {
    platform::guarded([&] {
        const GraphModel model = read(graph);
        platform::setWindowTitle(graphTitle(model));
        reportProblems(model);
        SceneCall scene([&](const Marks*, bool) { return Scene(std::make_unique<GraphPart>(model)); });
        runDisplayCallWith([&](CallState& state) -> std::unique_ptr<WinView> {
            if (ChangeHistory::on()) return scene.make(state, false);
            if (state.storageView) return makeStorageView(model);
            return std::make_unique<CGraph>(model);
        });
    });
}

void showAdjacencyLists(const std::vector<std::vector<int>>& lists, const GraphStyle& style) {
    if (lists.empty()) {
        refuseCall("No vertex!!");
        return;
    }
    const ContainerGraph<std::vector<std::vector<int>>> graph{lists, style};
    showGraphRead(&graph, readListsIn<std::vector<std::vector<int>>>);
}

}  // namespace dsview

namespace {

// Refuses a graph without vertices, and reads the caller's record once (its
// arrays stay the caller's).
template <typename Graph>
void showGraphWith(const Graph& G) {
    if (G.vexnum <= 0) {
        dsview::refuseCall("No vertex!!");
        return;
    }
    dsview::showGraphRead(&G, [](const void* g) { return dsview::readGraph(*static_cast<const Graph*>(g)); });
}

}  // namespace

void showGraph(const MGraph& G) {
    showGraphWith(G);
}
void showGraph(const ALGraph& G) {
    showGraphWith(G);
}
void showGraph(const OLGraph& G) {
    showGraphWith(G);
}
void showGraph(const AMLGraph& G) {
    showGraphWith(G);
}
