// Traversal of a graph stored as an adjacency matrix.
#pragma once

#include "dsview/graph/cgraphinfo.h"

namespace dsview {

// Arcs are the non-zero entries, row by row, each row left to right. For the
// undirected kinds only entries right of the diagonal follow the first arc, so
// each edge of a symmetric matrix comes once. Only rows and columns below
// vexnum are ever read.
class CGraphInfo_MGraph : public CGraphInfo {
public:
    explicit CGraphInfo_MGraph(MGraph& G);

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
    const MGraph* m_pMGraph;
    // Found once, in the constructor; (vexnum, vexnum) when there is none.
    INDEXPAIR m_stFirstArcIndex;
    INDEXPAIR m_stLastArcIndex;
};

}  // namespace dsview
