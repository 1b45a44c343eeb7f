/*
 * Moves a vertex cursor and an arc cursor over a graph kept as an orthogonal list. Arcs come
 * grouped by the vertex they enter: the cursor's second picks the firstin chain, hlink leads along
 * it, and first is copied from the box's tailvex. The three settoXxxArc methods enter a chain
 * through enterChain, which sets the step budget in m_nChainLeft that stepChain then uses up, so a
 * walk ends even where the links run in a circle. Each of them returns 1 on an arc and 0 when
 * there is none.
 */
#include "dsview/graph/cgraphinfo_olgraph.h"

namespace dsview {

CGraphInfo_OLGraph::CGraphInfo_OLGraph(OLGraph& G) : m_pOLGraph(&G), m_pCurListNode(nullptr) {
    const int n = getVertexNum();
    m_nCurrentVertexIndex = 0;
    // Being (n, n), the index is off every arc, so settoNextArc gives 0 until settoFirstArc or
    // settoLastArc has found one.
    m_stCurrentArcIndex = INDEXPAIR{n, n};
    if (n > 0) m_pCurListNode = m_pOLGraph->xlist[0].firstin;
}

GraphKind CGraphInfo_OLGraph::getGraphKind() const {
    return m_pOLGraph->kind;
}
int CGraphInfo_OLGraph::getVertexNum() const {
    return m_pOLGraph->vexnum;
}
int CGraphInfo_OLGraph::getArcNum() const {
    return m_pOLGraph->arcnum;
}

const ArcBox* CGraphInfo_OLGraph::enterChain(int i) {
    const ArcBox* first = m_pOLGraph->xlist[i].firstin;
    // One less than the node count, because the first box is handed out here without a step. The
    // budget belongs to this chain, so stepChain must not be used on a chain that was not entered
    // this way.
    m_nChainLeft = m_Loops.nodes(i, first, [](const ArcBox* p) { return p->hlink; }) - 1;
    return first;
}

const ArcBox* CGraphInfo_OLGraph::stepChain(const ArcBox* p) {
    // The budget is tested before the link is read. With a count of 3, two steps follow hlink and
    // the third gives null, whatever the last box links to.
    if (m_nChainLeft <= 0) return nullptr;
    --m_nChainLeft;
    return p->hlink;
}

int CGraphInfo_OLGraph::settoFirstVertex() {
    return moveToFirstVertex(getVertexNum());
}
int CGraphInfo_OLGraph::settoLastVertex() {
    return moveToLastVertex(getVertexNum());
}
int CGraphInfo_OLGraph::settoNextVertex() {
    return moveToNextVertex(getVertexNum());
}

int CGraphInfo_OLGraph::getCurrentVertex() const {
    if (!onVertex(getVertexNum())) return 0;
    return m_pOLGraph->xlist[m_nCurrentVertexIndex].data;
}

// The cursor's second is the vertex whose entering chain is walked.
int CGraphInfo_OLGraph::settoFirstArc() {
    const int n = getVertexNum();
    if (n <= 0 || getArcNum() == 0) return 0;
    for (int i = 0; i < n; ++i) {
        m_stCurrentArcIndex.second = i;
        const ArcBox* p = enterChain(i);
        if (p != nullptr) {
            m_pCurListNode = p;
            m_stCurrentArcIndex.first = p->tailvex;
            return 1;
        }
    }
    // Puts the cursor off the arcs again, since the loop has left second at the last vertex tried.
    m_stCurrentArcIndex.second = n;
    return 0;
}

int CGraphInfo_OLGraph::settoNextArc() {
    const int n = getVertexNum();
    int i = m_stCurrentArcIndex.second;
    // Off an arc there is no box to go on from (a fresh cursor, or after a 0).
    if (m_pCurListNode == nullptr || i < 0 || i >= n) return 0;

    // Null here means the chain is used up, and the search goes on with the chains of the later
    // vertices, skipping empty ones.
    m_pCurListNode = stepChain(m_pCurListNode);
    if (m_pCurListNode != nullptr) {
        m_stCurrentArcIndex.first = m_pCurListNode->tailvex;
        return 1;
    }
    for (++i; i < n; ++i) {
        m_stCurrentArcIndex.second = i;
        m_pCurListNode = enterChain(i);
        if (m_pCurListNode != nullptr) {
            m_stCurrentArcIndex.first = m_pCurListNode->tailvex;
            return 1;
        }
    }
    // m_pCurListNode is null by now, so further calls return 0 at once and getCurArcWeight gives
    // 0.
    return 0;
}

int CGraphInfo_OLGraph::settoLastArc() {
    const int n = getVertexNum();
    // Tested before n - 1 is formed: it overflows for INT_MIN.
    for (int i = n > 0 ? n - 1 : -1; i >= 0; --i) {
        m_stCurrentArcIndex.second = i;
        const ArcBox* p = enterChain(i);
        if (p == nullptr) continue;
        // The links lead forward only, so the last arc is reached by walking the whole of the last
        // chain that is not empty.
        while (const ArcBox* next = stepChain(p))
            p = next;
        m_pCurListNode = p;
        m_stCurrentArcIndex.first = p->tailvex;
        return 1;
    }
    m_stCurrentArcIndex.second = n;
    return 0;
}

INDEXPAIR CGraphInfo_OLGraph::getCurrentArc() const {
    return m_stCurrentArcIndex;
}

int CGraphInfo_OLGraph::getCurArcWeight() const {
    return m_pCurListNode != nullptr ? m_pCurListNode->weight : 0;
}

}  // namespace dsview
