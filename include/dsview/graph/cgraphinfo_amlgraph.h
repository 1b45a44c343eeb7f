// Traversal of a graph stored as an adjacency multilist.
#pragma once

#include "dsview/graph/cgraphinfo.h"
#include "dsview/graph/chainloops.h"

namespace dsview {

// Arcs are the edge chains in vertex order. The chain of vertex i goes on
// through a box's ilink where i is its ivex, else through its jlink where i is
// its jvex. Each edge lies in both its ends' chains and is reported from each,
// as (i, j) and (j, i). Loops (both ends i) are never reported; the walk
// steps over them wherever they stand in a chain. The boxes' mark is the
// caller's and is neither read nor written. A chain that loops
// back on itself is walked up to the box it would meet a second time.
class CGraphInfo_AMLGraph : public CGraphInfo {
public:
    explicit CGraphInfo_AMLGraph(AMLGraph& G);

    GraphKind getGraphKind() const override;
    int getVertexNum() const override;
    int getArcNum() const override;  // edgenum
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
    // The first box of the chain of vertex i; its length is now known.
    const EBOX* enterChain(int i);
    // The box after e in the chain of vertex i being walked, or null where
    // the walk of that chain ends.
    const EBOX* stepChain(const EBOX* e, int i);

    const AMLGraph* m_pAMLGraph;
    const EBOX* m_pCurListNode;  // the box of the current arc
    long m_nChainLeft = 0;       // boxes of the chain after m_pCurListNode
    ChainLoops m_Loops{"edge chain", "firstedge, ilink/jlink"};
};

}  // namespace dsview
