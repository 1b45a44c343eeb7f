// A graph in any of its forms as a part of a scene; drawn as the circle, or
// with the key s as the storage view. Its vertices are numbered, not
// addressed: it shares no nodes with the other parts, and what changed in
// it is found by vertex number against the graph of the same name.
#pragma once

#include "dsview/graph/graphmodel.h"
#include "dsview/graph/showgraph.h"
#include "dsview/scene/scenepart.h"

namespace dsview {

class GraphPart : public ScenePart {
public:
    GraphPart(const void* graph, GraphReader read, bool report);
    explicit GraphPart(GraphModel model) : m_Model(std::move(model)) {}

    const char* kind() const override { return "graph"; }
    const std::vector<const void*>& nodes() const override { return m_NoNodes; }
    const char* label(std::size_t i) const override { return m_Model.labels[i].c_str(); }
    int slots() const override { return 0; }
    const void* target(std::size_t, int) const override { return nullptr; }
    void cutAt(const AddressTable&) override {}
    std::unique_ptr<WinView> makeView(CallState& state) const override;
    const GraphModel* graph() const override { return &m_Model; }

private:
    GraphModel m_Model;
    std::vector<const void*> m_NoNodes;
};

}  // namespace dsview
