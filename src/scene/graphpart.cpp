/*
 * Turns a graph record into a scene part, and the part into its view. The model comes either from
 * a reader function passed in or, for four graph types, from readOwnGraphPart(). Problems are
 * reported while the part is built, if asked for.
 */
#include "dsview/scene/graphpart.h"

#include "dsview/graph/cgraph.h"
#include "dsview/graph/recordaccess.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/dsview.h"
#include "dsview/view/callstate.h"

namespace dsview {

std::unique_ptr<ScenePart> makeGraphPart(const void* graph, GraphReader read, bool report) {
    return std::make_unique<GraphPart>(graph, read, report);
}

template <typename G>
std::unique_ptr<ScenePart> readOwnGraphPart(const void* graph, bool report) {
    const G& g = *static_cast<const G*>(graph);
    // A graph without vertices gives no part, so callers must expect null.
    if (g.vexnum <= 0) return nullptr;
    auto part = std::make_unique<GraphPart>(readGraph(g));
    if (report) reportProblems(*part->graph());
    return part;
}
// The template body stands in this source file, so a further graph type needs its own
// instantiation here to link.
template std::unique_ptr<ScenePart> readOwnGraphPart<MGraph>(const void*, bool);
template std::unique_ptr<ScenePart> readOwnGraphPart<ALGraph>(const void*, bool);
template std::unique_ptr<ScenePart> readOwnGraphPart<OLGraph>(const void*, bool);
template std::unique_ptr<ScenePart> readOwnGraphPart<AMLGraph>(const void*, bool);

GraphPart::GraphPart(const void* graph, GraphReader read, bool report) : m_Model(read(graph)) {
    if (report) reportProblems(m_Model);
}

std::unique_ptr<WinView> GraphPart::makeView(CallState& state) const {
    if (state.storageView && m_Model.hasStorage) return makeStorageView(m_Model);
    return std::make_unique<CGraph>(m_Model);
}

}  // namespace dsview
