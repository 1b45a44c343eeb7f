#include "dsview/graph/cgraphinfo.h"

namespace dsview {

int CGraphInfo::moveToFirstVertex(int vexnum) {
    if (vexnum <= 0) return 0;
    m_nCurrentVertexIndex = 0;
    return 1;
}

int CGraphInfo::moveToLastVertex(int vexnum) {
    if (vexnum <= 0) return 0;
    m_nCurrentVertexIndex = vexnum - 1;
    return 1;
}

// On the last vertex (or with no vertex at all) the cursor stays where it is.
int CGraphInfo::moveToNextVertex(int vexnum) {
    if (m_nCurrentVertexIndex + 1 >= vexnum) return 0;  // no vexnum - 1: it overflows for INT_MIN
    ++m_nCurrentVertexIndex;
    return 1;
}

}  // namespace dsview
