// Traversal of a graph stored as an orthogonal list.
#pragma once

#include "dsview/graph/cgraphinfo.h"
#include "dsview/graph/chainloops.h"

namespace dsview {

// Arcs are the entering chains in vertex order, each from firstin along hlink:
// a box in the chain of vertex i is the arc (tailvex, i). The out-chains
// (firstout, tlink) and headvex are never read, so the chain that holds a box
// decides its head. Every box is reported, whatever the kind. A chain that
// loops back on itself is walked up to the box it would meet a second time.
class CGraphInfo_OLGraph : public CGraphInfo {
public:
    explicit CGraphInfo_OLGraph(OLGraph& G);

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
    // The first box of the entering chain of vertex i; its length is now known.
    const ArcBox* enterChain(int i);
    // The box after p in the chain being walked, or null where the walk of
    // that chain ends.
    const ArcBox* stepChain(const ArcBox* p);

    const OLGraph* m_pOLGraph;
    const ArcBox* m_pCurListNode;  // the box of the current arc
    long m_nChainLeft = 0;         // boxes of the chain after m_pCurListNode
    ChainLoops m_Loops{"entering chain", "firstin, hlink"};
};

}  // namespace dsview
