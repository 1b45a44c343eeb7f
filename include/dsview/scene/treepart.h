// A binary or general tree (or forest) as a part of a scene; drawn by the
// tree views. Cut at subtrees drawn before it: the link into one points
// into the other tree's band.
#pragma once

#include "dsview/scene/scenepart.h"
#include "dsview/tree/treemodel.h"
#include "dsview/tree/treereader.h"

namespace dsview {

class TreePart : public ScenePart {
public:
    TreePart(const void* root, bool binary, TreeReader read, bool report);
    // Our BiTNode, through its own reader.
    TreePart(const void* root, bool report);

    const char* kind() const override { return m_Model.binary ? "binary tree" : "tree"; }
    const std::vector<const void*>& nodes() const override { return m_Model.nodes; }
    const char* label(std::size_t i) const override { return m_Model.labels[i]; }
    int slots() const override { return 2; }
    const void* target(std::size_t i, int slot) const override;
    void cutAt(const AddressTable& drawn) override;
    std::unique_ptr<WinView> makeView(CallState& state) const override;
    Point linkStart(const Rect& box, int slot) const override;
    bool binaryTree() const override { return m_Model.binary; }

    const TreeModel& model() const { return m_Model; }

private:
    TreeModel m_Model;
};

}  // namespace dsview
