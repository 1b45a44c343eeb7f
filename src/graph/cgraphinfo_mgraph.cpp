#include "dsview/graph/cgraphinfo_mgraph.h"

namespace dsview {

namespace {

bool isDirected(GraphKind kind) {
    return kind == DG || kind == DN;
}
bool isUndirected(GraphKind kind) {
    return kind == UDG || kind == UDN;
}

}  // namespace

CGraphInfo_MGraph::CGraphInfo_MGraph(MGraph& G) : m_pMGraph(&G) {
    const int n = getVertexNum();
    m_nCurrentVertexIndex = 0;
    m_stFirstArcIndex = m_stLastArcIndex = m_stCurrentArcIndex = INDEXPAIR{n, n};
    if (n <= 0) return;  // nothing to scan, and no rows to read

    int* const* arcs = m_pMGraph->arcs;
    // The first arc is searched over the whole matrix, whatever the kind.
    for (int i = 0; i < n && m_stFirstArcIndex.first == n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (arcs[i][j] != 0) {
                m_stFirstArcIndex = INDEXPAIR{i, j};
                break;
            }
        }
    }

    const GraphKind kind = getGraphKind();
    if (isDirected(kind)) {
        for (int i = n - 1; i >= 0 && m_stLastArcIndex.first == n; --i) {
            for (int j = n - 1; j >= 0; --j) {
                if (arcs[i][j] != 0) {
                    m_stLastArcIndex = INDEXPAIR{i, j};
                    break;
                }
            }
        }
    } else if (isUndirected(kind)) {
        // Only right of the diagonal, where settoNextArc looks.
        for (int i = n - 2; i >= 0 && m_stLastArcIndex.first == n; --i) {
            for (int j = n - 1; j > i; --j) {
                if (arcs[i][j] != 0) {
                    m_stLastArcIndex = INDEXPAIR{i, j};
                    break;
                }
            }
        }
    }
}

GraphKind CGraphInfo_MGraph::getGraphKind() const {
    return m_pMGraph->kind;
}
int CGraphInfo_MGraph::getVertexNum() const {
    return m_pMGraph->vexnum;
}
int CGraphInfo_MGraph::getArcNum() const {
    return m_pMGraph->arcnum;
}

int CGraphInfo_MGraph::settoFirstVertex() {
    return moveToFirstVertex(getVertexNum());
}
int CGraphInfo_MGraph::settoLastVertex() {
    return moveToLastVertex(getVertexNum());
}
int CGraphInfo_MGraph::settoNextVertex() {
    return moveToNextVertex(getVertexNum());
}

int CGraphInfo_MGraph::getCurrentVertex() const {
    if (!onVertex(getVertexNum())) return 0;  // a graph without vertices has no vexs to read
    return m_pMGraph->vexs[m_nCurrentVertexIndex];
}

int CGraphInfo_MGraph::settoFirstArc() {
    if (getVertexNum() <= 0 || getArcNum() == 0) return 0;
    if (m_stFirstArcIndex.first == getVertexNum()) return 0;
    m_stCurrentArcIndex = m_stFirstArcIndex;
    return 1;
}

// A call that returns 0 leaves the cursor where it was.
int CGraphInfo_MGraph::settoNextArc() {
    const int n = getVertexNum();
    const GraphKind kind = getGraphKind();
    int i = m_stCurrentArcIndex.first;
    if (i < 0 || i >= n) return 0;  // not on an arc (a fresh cursor is (n, n))
    int j = m_stCurrentArcIndex.second + 1;
    for (;;) {
        if (j >= n) {
            ++i;
            if (i >= n) return 0;
            if (isDirected(kind)) {
                j = 0;
            } else if (isUndirected(kind)) {
                j = i + 1;
            } else {
                continue;  // any other kind: the remaining rows are passed without a read
            }
        }
        const int* row = m_pMGraph->arcs[i];
        for (; j < n; ++j) {
            if (row[j] != 0) {
                m_stCurrentArcIndex = INDEXPAIR{i, j};
                return 1;
            }
        }
    }
}

int CGraphInfo_MGraph::settoLastArc() {
    if (m_stLastArcIndex.first == getVertexNum()) return 0;
    m_stCurrentArcIndex = m_stLastArcIndex;
    return 1;
}

INDEXPAIR CGraphInfo_MGraph::getCurrentArc() const {
    return m_stCurrentArcIndex;
}

int CGraphInfo_MGraph::getCurArcWeight() const {
    if (!onArc(getVertexNum())) return 0;  // e.g. a fresh cursor at (vexnum, vexnum)
    return m_pMGraph->arcs[m_stCurrentArcIndex.first][m_stCurrentArcIndex.second];
}

}  // namespace dsview
