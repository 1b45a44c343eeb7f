// Our own records shown, for the comparisons of the other files.
#include <gtest/gtest.h>

#include <deque>

#include "dsview/array/showarray.h"
#include "dsview/chain/showchain.h"
#include "dsview/glist/showglist.h"
#include "dsview/sparse/showsparse.h"
#include "dsview/dsview.h"
#include "dsview/graph/recordaccess.h"
#include "shown.h"

namespace recordstest {

// Builds lists, trees and graphs from plain values in our own record types and shows them, as the
// reference pictures for other declarations. Nodes live in local containers, linked by raw
// pointers, and shownBy runs the display lambda before it returns, so they outlive the drawing.
// Models built by hand need no records and pass through same. The graph functions all start from
// an OurGraph, which holds one arc list in four forms. A list must have at least one value.
Shown ourList(const std::vector<int>& values, bool doubly, bool circular) {
    std::vector<LNode> s(values.size());
    std::vector<DuLNode> d(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        s[i] = LNode{values[i], i + 1 < values.size() ? &s[i + 1] : nullptr};
        d[i] = DuLNode{values[i], i > 0 ? &d[i - 1] : nullptr, i + 1 < values.size() ? &d[i + 1] : nullptr};
    }
    if (circular) {
        s.back().next = &s[0];
        d.back().next = &d[0];
        d[0].prior = &d.back();
    }
    if (doubly) return shownBy([&] { showList(&d[0]); });
    return shownBy([&] { showList(&s[0]); });
}

namespace {

// A model shown through the display protocol of its kind, as it is.
template <typename Model>
Model same(const void* p) {
    // What the display gets as a record is already the model, so reading it is just a copy. p must
    // point to exactly a Model, because the cast from a void pointer checks nothing.
    return *static_cast<const Model*>(p);
}

}  // namespace

Shown ourModel(const dsview::ArrayModel& model, const std::string& keys, int snapshot) {
    return shownBy([&] { dsview::showArrayRead(&model, same<dsview::ArrayModel>); }, keys, snapshot);
}
Shown ourModel(const dsview::ChainModel& model, const std::string& keys, int snapshot) {
    return shownBy([&] { dsview::showChainRead(&model, same<dsview::ChainModel>); }, keys, snapshot);
}
Shown ourModel(const dsview::SparseModel& model, const std::string& keys, int snapshot) {
    return shownBy([&] { dsview::showSparseRead(&model, same<dsview::SparseModel>); }, keys, snapshot);
}
Shown ourModel(const dsview::CrossModel& model, const std::string& keys, int snapshot) {
    return shownBy([&] { dsview::showCrossListRead(&model, same<dsview::CrossModel>); }, keys, snapshot);
}
Shown ourModel(const dsview::GListModel& model, const std::string& keys, int snapshot) {
    return shownBy([&] { dsview::showGListRead(&model, same<dsview::GListModel>); }, keys, snapshot);
}

// Works without recursion, from a stack of child pointers still to be filled. In "AB##C##" A fills
// root, B fills A's lchild, two '#' leave B's children null, and C fills A's rchild. A string that
// ends early reads as if '#' followed, and characters after the tree is complete are ignored.
Shown ourTree(const std::string& preorder, const std::string& keys, int snapshot) {
    std::deque<BiTNode> nodes;
    BiTNode* root = nullptr;
    std::size_t pos = 0;
    std::vector<BiTNode**> pending{&root};
    while (!pending.empty()) {
        BiTNode** slot = pending.back();
        pending.pop_back();
        const char ch = pos < preorder.size() ? preorder[pos++] : '#';
        if (ch == '#') continue;
        // The stack holds addresses of fields inside the nodes, so the nodes must not move;
        // push_back on a deque leaves them in place.
        nodes.push_back(BiTNode{ch, nullptr, nullptr});
        *slot = &nodes.back();
        // The right child goes on the stack first so that the left one comes off first, as
        // preorder needs.
        pending.push_back(&nodes.back().rchild);
        pending.push_back(&nodes.back().lchild);
    }
    return shownBy([&] { showBiTree(root); }, keys, snapshot);
}

namespace {

// Our four records of one graph, kept alive while they are shown.
struct OurGraph {
    std::vector<int> vexs, cells;
    std::vector<int*> rows;
    std::vector<VNode> vertices;
    std::deque<ArcNode> arcNodes;
    std::vector<VexNode> xlist;
    std::deque<ArcBox> arcBoxes;
    std::vector<VexBox> adjmulist;
    std::deque<EBOX> edges;
    MGraph m{};
    ALGraph l{};
    OLGraph o{};
    AMLGraph a{};

    // Fills all four forms whatever the kind. The vectors have their full size from the start and
    // the deques grow only at the end, so the pointers between them stay valid. A copy of this
    // object would still point into the storage of the first.
    OurGraph(int kind, int n, const std::vector<ArcSpec>& arcs)
        : vexs(n), cells(static_cast<std::size_t>(n) * n, 0), rows(n), vertices(n), xlist(n), adjmulist(n) {
        const bool undirected = kind == UDG || kind == UDN;
        for (int i = 0; i < n; ++i) {
            vexs[i] = 10 + i;
            rows[i] = &cells[static_cast<std::size_t>(i) * n];
            vertices[i] = VNode{10 + i, nullptr};
            xlist[i] = VexNode{10 + i, nullptr, nullptr};
            adjmulist[i] = VexBox{10 + i, nullptr};
        }
        // Each new node links to the old first node of its chain and then takes its place, so
        // chains run against the input order: arcs 0-1 and then 0-2 give vertex 0 the list 2, 1.
        for (const ArcSpec& s : arcs) {
            // An arc given twice keeps only its last weight in the matrix, while the linked forms
            // get a node for each.
            rows[s.tail][s.head] = s.weight;
            if (undirected) rows[s.head][s.tail] = s.weight;
            arcNodes.push_back(ArcNode{s.head, s.weight, vertices[s.tail].firstarc});
            vertices[s.tail].firstarc = &arcNodes.back();
            if (undirected) {
                arcNodes.push_back(ArcNode{s.tail, s.weight, vertices[s.head].firstarc});
                vertices[s.head].firstarc = &arcNodes.back();
            }
            // One box lies on two chains, that of the arcs into its head and that of the arcs out
            // of its tail. Both old first boxes are read here, before the next line replaces them.
            arcBoxes.push_back(ArcBox{s.tail, s.head, xlist[s.head].firstin, xlist[s.tail].firstout, s.weight});
            xlist[s.head].firstin = xlist[s.tail].firstout = &arcBoxes.back();
            // One node serves both ends of an edge. If 0-1 is followed by 1-2, the second
            // continues vertex 1's chain with 0-1, and its jlink is null because vertex 2 had no
            // edge yet.
            edges.push_back(EBOX{unvisited, s.tail, s.head, adjmulist[s.tail].firstedge, nullptr, s.weight});
            adjmulist[s.tail].firstedge = &edges.back();
            edges.back().jlink = adjmulist[s.head].firstedge;
            adjmulist[s.head].firstedge = &edges.back();
        }
        // Arcs are counted as given, so an undirected edge counts once although it has two nodes
        // in the adjacency lists.
        const int count = static_cast<int>(arcs.size());
        m = MGraph{vexs.data(), rows.data(), n, count, static_cast<GraphKind>(kind)};
        l = ALGraph{vertices.data(), n, count, static_cast<GraphKind>(kind)};
        o = OLGraph{xlist.data(), n, count, static_cast<GraphKind>(kind)};
        a = AMLGraph{adjmulist.data(), n, count, static_cast<GraphKind>(kind)};
    }
};

}  // namespace

dsview::GraphModel ourGraphModel(Form form, int kind, int n, const std::vector<ArcSpec>& arcs) {
    const OurGraph g(kind, n, arcs);
    switch (form) {
        case Form::Matrix:
            return dsview::readGraph(g.m);
        case Form::List:
            return dsview::readGraph(g.l);
        case Form::Orthogonal:
            return dsview::readGraph(g.o);
        case Form::Multi:
            break;
    }
    return dsview::readGraph(g.a);
}

Shown ourGraph(Form form, int kind, int n, const std::vector<ArcSpec>& arcs, const std::string& keys, int snapshot) {
    const OurGraph g(kind, n, arcs);
    return shownBy(
        [&] {
            switch (form) {
                case Form::Matrix:
                    return showGraph(g.m);
                case Form::List:
                    return showGraph(g.l);
                case Form::Orthogonal:
                    return showGraph(g.o);
                case Form::Multi:
                    return showGraph(g.a);
            }
        },
        keys, snapshot);
}

Shown ourGraphAsLearners(Form form, int kind, int n, const std::vector<ArcSpec>& arcs) {
    struct Read {
        Form form;
        int kind, n;
        const std::vector<ArcSpec>* arcs;
    } read{form, kind, n, &arcs};
    return shownBy([&] {
        // The lambda captures nothing and finds its arguments through the pointer, so read and
        // arcs must last until shownBy returns. Each call builds the graph anew and clears
        // ownRecord on the fresh model.
        dsview::showGraphRead(&read, [](const void* p) {
            const Read& r = *static_cast<const Read*>(p);
            dsview::GraphModel m = ourGraphModel(r.form, r.kind, r.n, *r.arcs);
            m.ownRecord = false;
            return m;
        });
    });
}

std::vector<std::string> arcTexts(const dsview::GraphModel& m) {
    std::vector<std::string> out;
    for (const dsview::GraphModel::Arc& a : m.arcs)
        out.push_back(std::to_string(a.from) + "-" + std::to_string(a.to) + ":" + a.weight + (a.wrong ? "!" : ""));
    return out;
}

}  // namespace recordstest
