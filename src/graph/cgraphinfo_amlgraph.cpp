#include "dsview/graph/cgraphinfo_amlgraph.h"

namespace dsview {

namespace {

// The box after e in the chain of vertex v, or null where that chain ends.
const EBOX* nextInChain(const EBOX* e, int v) {
    if (e->ivex == v && e->ilink != nullptr) return e->ilink;
    if (e->jvex == v && e->jlink != nullptr) return e->jlink;
    return nullptr;
}

bool isLoop(const EBOX* e, int v) {
    return e->ivex == v && e->jvex == v;
}

// The end of e that is not v.
int otherEnd(const EBOX* e, int v) {
    return e->ivex != v ? e->ivex : e->jvex;
}

}  // namespace

CGraphInfo_AMLGraph::CGraphInfo_AMLGraph(AMLGraph& G) : m_pAMLGraph(&G), m_pCurListNode(nullptr) {
    const int n = getVertexNum();
    m_nCurrentVertexIndex = 0;
    m_stCurrentArcIndex = INDEXPAIR{n, n};
    if (n > 0) m_pCurListNode = m_pAMLGraph->adjmulist[0].firstedge;
}

GraphKind CGraphInfo_AMLGraph::getGraphKind() const {
    return m_pAMLGraph->kind;
}
int CGraphInfo_AMLGraph::getVertexNum() const {
    return m_pAMLGraph->vexnum;
}
int CGraphInfo_AMLGraph::getArcNum() const {
    return m_pAMLGraph->edgenum;
}

const EBOX* CGraphInfo_AMLGraph::enterChain(int i) {
    const EBOX* first = m_pAMLGraph->adjmulist[i].firstedge;
    m_nChainLeft = m_Loops.nodes(i, first, [i](const EBOX* e) { return nextInChain(e, i); }) - 1;
    return first;
}

const EBOX* CGraphInfo_AMLGraph::stepChain(const EBOX* e, int i) {
    if (m_nChainLeft <= 0) return nullptr;
    --m_nChainLeft;
    return nextInChain(e, i);
}

int CGraphInfo_AMLGraph::settoFirstVertex() {
    return moveToFirstVertex(getVertexNum());
}
int CGraphInfo_AMLGraph::settoLastVertex() {
    return moveToLastVertex(getVertexNum());
}
int CGraphInfo_AMLGraph::settoNextVertex() {
    return moveToNextVertex(getVertexNum());
}

int CGraphInfo_AMLGraph::getCurrentVertex() const {
    if (!onVertex(getVertexNum())) return 0;
    return m_pAMLGraph->adjmulist[m_nCurrentVertexIndex].data;
}

// A loop at the head of a chain is stepped over like any other: a chain
// that starts with loops (the textbook inserts at the head) still shows the
// edges behind them.
int CGraphInfo_AMLGraph::settoFirstArc() {
    const int n = getVertexNum();
    if (n <= 0 || getArcNum() == 0) return 0;
    for (int i = 0; i < n; ++i) {
        m_stCurrentArcIndex.first = i;
        for (const EBOX* e = enterChain(i); e != nullptr; e = stepChain(e, i)) {
            if (isLoop(e, i)) continue;
            // settoNextArc walks on along this chain.
            m_pCurListNode = e;
            m_stCurrentArcIndex.second = otherEnd(e, i);
            return 1;
        }
    }
    m_stCurrentArcIndex.first = n;
    return 0;
}

// A loop met here, inside a chain or at the head of a following vertex's
// chain, is stepped over and the chain followed on past it: a loop has no
// line to draw, and it must not hide the edges linked behind it.
int CGraphInfo_AMLGraph::settoNextArc() {
    const int n = getVertexNum();
    int i = m_stCurrentArcIndex.first;
    if (m_pCurListNode != nullptr && i >= 0 && i < n) {
        const EBOX* e = stepChain(m_pCurListNode, i);
        for (;;) {
            for (; e != nullptr; e = stepChain(e, i)) {
                if (!isLoop(e, i)) {
                    m_pCurListNode = e;
                    m_stCurrentArcIndex.second = otherEnd(e, i);
                    return 1;
                }
            }
            if (++i >= n) break;
            m_stCurrentArcIndex.first = i;
            e = enterChain(i);
        }
    }
    m_pCurListNode = nullptr;
    m_stCurrentArcIndex = INDEXPAIR{n, n};
    return 0;
}

// The last box of the last chain that is not a loop.
int CGraphInfo_AMLGraph::settoLastArc() {
    const int n = getVertexNum();
    // Tested before n - 1 is formed: it overflows for INT_MIN.
    for (int i = n > 0 ? n - 1 : -1; i >= 0; --i) {
        m_stCurrentArcIndex.first = i;
        const EBOX* last = nullptr;
        long leftAtLast = 0;
        for (const EBOX* e = enterChain(i); e != nullptr; e = stepChain(e, i)) {
            if (isLoop(e, i)) continue;
            last = e;
            leftAtLast = m_nChainLeft;
        }
        if (last == nullptr) continue;
        m_pCurListNode = last;
        m_nChainLeft = leftAtLast;
        m_stCurrentArcIndex.second = otherEnd(last, i);
        return 1;
    }
    m_stCurrentArcIndex = INDEXPAIR{n, n};
    return 0;
}

INDEXPAIR CGraphInfo_AMLGraph::getCurrentArc() const {
    return m_stCurrentArcIndex;
}

int CGraphInfo_AMLGraph::getCurArcWeight() const {
    return m_pCurListNode != nullptr ? m_pCurListNode->weight : 0;
}

}  // namespace dsview
