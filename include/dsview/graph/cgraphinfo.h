// The one interface through which the graph view reads a graph, whatever its
// storage form: a vertex cursor and an arc cursor over the caller's records.
#pragma once

#include "dsview/structures.h"

namespace dsview {

// The two ends of an arc: the view draws it from `first` to `second`
// (for a directed kind, tail to head).
struct INDEXPAIR {
    int first;
    int second;
};

inline bool operator==(const INDEXPAIR& a, const INDEXPAIR& b) {
    return a.first == b.first && a.second == b.second;
}
inline bool operator!=(const INDEXPAIR& a, const INDEXPAIR& b) {
    return !(a == b);
}

// Cursor operations (settoXxx) return 1 when they found something, 0 otherwise.
// An arc index equal to the vertex count means "no arc". After an arc operation
// returned 0, read the arc cursor only once a new walk has found an arc.
class CGraphInfo {
public:
    CGraphInfo() = default;
    CGraphInfo(const CGraphInfo&) = delete;
    CGraphInfo& operator=(const CGraphInfo&) = delete;
    virtual ~CGraphInfo() = default;

    virtual GraphKind getGraphKind() const = 0;
    virtual int getVertexNum() const = 0;
    virtual int getArcNum() const = 0;
    virtual int settoFirstVertex() = 0;
    virtual int settoLastVertex() = 0;
    virtual int settoNextVertex() = 0;
    virtual int getCurrentVertex() const = 0;
    virtual int settoFirstArc() = 0;
    virtual int settoNextArc() = 0;
    virtual int settoLastArc() = 0;
    virtual INDEXPAIR getCurrentArc() const = 0;
    virtual int getCurArcWeight() const = 0;

protected:
    // The vertex walk is the same for every storage form; adapters pass their
    // vertex count. A count below 1 (negative ones included) has no vertex.
    int moveToFirstVertex(int vexnum);
    int moveToLastVertex(int vexnum);
    int moveToNextVertex(int vexnum);
    bool onVertex(int vexnum) const { return m_nCurrentVertexIndex >= 0 && m_nCurrentVertexIndex < vexnum; }

    // The arc cursor stands on an arc only with both ends inside 0..vexnum-1.
    bool onArc(int vexnum) const {
        return m_stCurrentArcIndex.first >= 0 && m_stCurrentArcIndex.first < vexnum &&
               m_stCurrentArcIndex.second >= 0 && m_stCurrentArcIndex.second < vexnum;
    }

    int m_nCurrentVertexIndex = 0;
    INDEXPAIR m_stCurrentArcIndex{0, 0};
};

}  // namespace dsview
