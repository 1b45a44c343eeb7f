// Traversal of a graph stored as adjacency lists.
#pragma once

#include "dsview/graph/cgraphinfo.h"

namespace dsview {

// Arcs are the chains in vertex order, each from firstarc along nextarc. An
// undirected edge is held in both its ends' chains; after the first arc only
// nodes whose adj is greater than the chain's vertex are reported, so each
// edge comes once, from its smaller end.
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
    const ALGraph* m_pALGraph;
    const ArcNode* m_pCurListNode;  // the node of the current arc
};

}  // namespace dsview
