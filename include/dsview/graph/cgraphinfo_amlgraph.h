// Traversal of a graph stored as an adjacency multilist.
#pragma once

#include "dsview/graph/cgraphinfo.h"

namespace dsview {

// Arcs are the edge chains in vertex order. The chain of vertex i goes on
// through a box's ilink where i is its ivex, else through its jlink where i is
// its jvex. Each edge lies in both its ends' chains and is reported from each,
// as (i, j) and (j, i). Loops (both ends i) are never reported. The boxes'
// mark is the caller's and is neither read nor written.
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
    const AMLGraph* m_pAMLGraph;
    const EBOX* m_pCurListNode;  // the box of the current arc
};

}  // namespace dsview
