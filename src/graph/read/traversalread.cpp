// A traversal adapter as a model: what its walks give, in their order.
#include <string>

#include "dsview/graph/cgraph.h"

namespace dsview {

GraphModel readTraversal(CGraphInfo& info) {
    GraphModel m;
    m.ownRecord = true;
    m.storedKind = info.getGraphKind();
    m.vexnum = info.getVertexNum();
    m.arcnum = info.getArcNum();
    const int n = m.vexnum > 0 ? m.vexnum : 0;
    m.labels.reserve(static_cast<std::size_t>(n));
    if (info.settoFirstVertex() == 1) {
        do {
            // A walk that gives more vertices than it counts has no place for the rest.
            if (m.vertexCount() == n) break;
            m.labels.push_back(std::to_string(info.getCurrentVertex()));
        } while (info.settoNextVertex() == 1);
    }
    m.labels.resize(static_cast<std::size_t>(n));
    const int kind = m.storedKind;
    m.arcsRead = kind >= DG && kind <= UDN;
    m.kind = m.arcsRead ? kind : DN;
    if (m.arcsRead && info.settoFirstArc() == 1) {
        const bool network = m.network();
        do {
            const INDEXPAIR arc = info.getCurrentArc();
            m.arcs.push_back(GraphModel::Arc{arc.first, arc.second,
                                             network ? std::to_string(info.getCurArcWeight()) : std::string(),
                                             false, -1});
        } while (info.settoNextArc() == 1);
    }
    return m;
}

}  // namespace dsview
