// Traversal of a graph stored as adjacency lists.
#pragma once

#include "dsview/graph/cgraphinfo.h"
#include "dsview/graph/chainloops.h"

namespace dsview {

// Arcs are the chains in vertex order, each from firstarc along nextarc. An
// undirected edge is held in both its ends' chains; after the first arc only
// nodes whose adj is greater than the chain's vertex are reported, so each
// edge comes once, from its smaller end. A chain that loops back on itself is
// walked up to the node it would meet a second time.
class CGraphInfo_ALGraph : public CGraphInfo {
public:
    explicit CGraphInfo_ALGraph(ALGraph& G);

    GraphKind getGraphKind() const override;
    int getVertexNum() const override;
    int getArcNum() const override;
    int settoFirstVertex() override;
    int settoLastVertex() override;
    int settoNextVertex() override;
    int getCurrentVertex() const override;
    int settoFirstArc() override;
    int settoNextArc() override;
    int settoLastArc() override;
    INDEXPAIR getCurrentArc() const override;
    int getCurArcWeight() const override;

private:
    // The first node of the chain of vertex i; its length is now known.
    const ArcNode* enterChain(int i);
    // The node after p in the chain being walked, or null where the walk
    // of that chain ends.
    const ArcNode* stepChain(const ArcNode* p);

    const ALGraph* m_pALGraph;
    const ArcNode* m_pCurListNode;  // the node of the current arc
    long m_nChainLeft = 0;          // nodes of the chain after m_pCurListNode
    ChainLoops m_Loops{"arc chain", "firstarc, nextarc"};
};

}  // namespace dsview
