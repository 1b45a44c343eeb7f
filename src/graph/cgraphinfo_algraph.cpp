/*
 * Walks a graph held as adjacency lists with two independent cursors, one on a vertex and one on
 * an arc. The arc cursor is a list node, its index pair and a count of steps left in the chain,
 * and these must move together. enterChain starts that count and stepChain spends it, so
 * settoFirstArc or settoLastArc has to succeed before settoNextArc can go on. Moves return 1 on
 * success and 0 otherwise.
 */
#include "dsview/graph/cgraphinfo_algraph.h"

namespace dsview {

// Keeps the address of G, so the graph must outlive this object.
CGraphInfo_ALGraph::CGraphInfo_ALGraph(ALGraph& G) : m_pALGraph(&G), m_pCurListNode(nullptr) {
    const int n = getVertexNum();
    m_nCurrentVertexIndex = 0;
    // The pair n, n lies outside the vertex range, which makes settoNextArc return 0 until an arc
    // has been set.
    m_stCurrentArcIndex = INDEXPAIR{n, n};
    if (n > 0) m_pCurListNode = m_pALGraph->vertices[0].firstarc;
}

GraphKind CGraphInfo_ALGraph::getGraphKind() const {
    return m_pALGraph->kind;
}
int CGraphInfo_ALGraph::getVertexNum() const {
    return m_pALGraph->vexnum;
}
int CGraphInfo_ALGraph::getArcNum() const {
    return m_pALGraph->arcnum;
}

const ArcNode* CGraphInfo_ALGraph::enterChain(int i) {
    const ArcNode* first = m_pALGraph->vertices[i].firstarc;
    // The first node is already in hand, hence the - 1: a count of 3 nodes allows 2 steps.
    m_nChainLeft = m_Loops.nodes(i, first, [](const ArcNode* p) { return p->nextarc; }) - 1;
    return first;
}

// Ends the chain when the count runs out, even if nextarc is not null. p must not be null.
const ArcNode* CGraphInfo_ALGraph::stepChain(const ArcNode* p) {
    if (m_nChainLeft <= 0) return nullptr;
    --m_nChainLeft;
    return p->nextarc;
}

int CGraphInfo_ALGraph::settoFirstVertex() {
    return moveToFirstVertex(getVertexNum());
}
int CGraphInfo_ALGraph::settoLastVertex() {
    return moveToLastVertex(getVertexNum());
}
int CGraphInfo_ALGraph::settoNextVertex() {
    return moveToNextVertex(getVertexNum());
}

// Returns 0 when the cursor is on no vertex, which looks the same as a vertex whose data is 0.
int CGraphInfo_ALGraph::getCurrentVertex() const {
    if (!onVertex(getVertexNum())) return 0;
    return m_pALGraph->vertices[m_nCurrentVertexIndex].data;
}

// The first node of the first non-empty chain, whatever the kind and its adj.
int CGraphInfo_ALGraph::settoFirstArc() {
    const int n = getVertexNum();
    if (n <= 0 || getArcNum() == 0) return 0;
    for (int i = 0; i < n; ++i) {
        m_pCurListNode = enterChain(i);
        if (m_pCurListNode != nullptr) {
            m_stCurrentArcIndex = INDEXPAIR{i, m_pCurListNode->adj};
            return 1;
        }
    }
    return 0;
}

int CGraphInfo_ALGraph::settoNextArc() {
    const int n = getVertexNum();
    int i = m_stCurrentArcIndex.first;
    // Off an arc there is no node to go on from (a fresh cursor, or after a 0).
    if (m_pCurListNode == nullptr || i < 0 || i >= n) return 0;

    const GraphKind kind = getGraphKind();
    if (kind == DG || kind == DN) {
        m_pCurListNode = stepChain(m_pCurListNode);
        if (m_pCurListNode != nullptr) {
            m_stCurrentArcIndex.second = m_pCurListNode->adj;
            return 1;
        }
        for (++i; i < n; ++i) {
            m_stCurrentArcIndex.first = i;
            m_pCurListNode = enterChain(i);
            if (m_pCurListNode != nullptr) {
                m_stCurrentArcIndex.second = m_pCurListNode->adj;
                return 1;
            }
        }
        // The node is null by now, so further calls also return 0.
        return 0;
    }
    if (kind == UDG || kind == UDN) {
        // Each edge from the chain of its smaller end only; loops never.
        const ArcNode* p = stepChain(m_pCurListNode);
        for (;;) {
            for (; p != nullptr; p = stepChain(p)) {
                // An edge 1-3 is reported from chain 1, as 3 > 1, and passed over in chain 3.
                if (p->adj > i) {
                    m_pCurListNode = p;
                    m_stCurrentArcIndex = INDEXPAIR{i, p->adj};
                    return 1;
                }
            }
            ++i;
            if (i >= n) {
                m_pCurListNode = nullptr;
                return 0;
            }
            m_stCurrentArcIndex.first = i;
            p = enterChain(i);
        }
    }
    return 0;
}

int CGraphInfo_ALGraph::settoLastArc() {
    const int n = getVertexNum();
    if (n <= 0) return 0;
    const GraphKind kind = getGraphKind();
    if (kind == DG || kind == DN) {
        for (int i = n - 1; i >= 0; --i) {
            const ArcNode* p = enterChain(i);
            if (p == nullptr) continue;
            // Stops with p on the final node, since stepChain gives null only after it.
            while (const ArcNode* next = stepChain(p))
                p = next;
            m_pCurListNode = p;
            m_stCurrentArcIndex = INDEXPAIR{i, p->adj};
            return 1;
        }
        return 0;
    }
    if (kind == UDG || kind == UDN) {
        // The last vertex has no larger neighbour to report.
        for (int i = n - 2; i >= 0; --i) {
            const ArcNode* last = nullptr;
            long leftAtLast = 0;
            for (const ArcNode* p = enterChain(i); p != nullptr; p = stepChain(p)) {
                if (p->adj > i) {
                    last = p;
                    leftAtLast = m_nChainLeft;
                }
            }
            if (last == nullptr) continue;
            m_pCurListNode = last;
            // The scan ran to the chain's end and used up the count. With adj 3, 2, 0 in chain 1,
            // the last match is 2 with 1 step left; restoring that 1 lets settoNextArc still visit
            // the node behind it.
            m_nChainLeft = leftAtLast;
            m_stCurrentArcIndex = INDEXPAIR{i, last->adj};
            return 1;
        }
        return 0;
    }
    return 0;
}

INDEXPAIR CGraphInfo_ALGraph::getCurrentArc() const {
    return m_stCurrentArcIndex;
}

int CGraphInfo_ALGraph::getCurArcWeight() const {
    return m_pCurListNode != nullptr ? m_pCurListNode->weight : 0;
}

}  // namespace dsview
