// One structure of a scene, read into the model of its kind: what the scene
// asks of every kind. Its nodes by address (for the marks onto them, for
// nodes that two structures share and for what changed since the last
// picture), the links between them, and the view of its kind, which lays it
// out as one band of the scene. A new kind of root is one subclass, one
// reader and one branch of SceneRoot.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "dsview/common.h"

namespace dsview {

class AddressTable;
class CallState;
class WinView;
struct GraphModel;

class ScenePart {
public:
    virtual ~ScenePart();

    // What it is, as the window title names it ("singly linked list").
    virtual const char* kind() const = 0;

    // The nodes by the index of its model, each once; empty for a graph,
    // whose vertices are numbered, not addressed.
    virtual const std::vector<const void*>& nodes() const = 0;
    std::size_t size() const { return nodes().size(); }
    // Node i's label.
    virtual const char* label(std::size_t i) const = 0;

    // How many links each node has (a list's next; a tree's two), and where
    // link `slot` of node i leads: a node's address, of this part or of
    // another (a cut link), or null.
    virtual int slots() const = 0;
    virtual const void* target(std::size_t i, int slot) const = 0;

    // Leaves out the nodes that an earlier part of the scene draws (those in
    // drawn), and what only they reach: the links into them become cut
    // links, which the scene draws from this part's band into the other's.
    // A part whose first node is drawn already is left empty.
    virtual void cutAt(const AddressTable& drawn) = 0;
    struct Cut {
        std::size_t node;
        int slot;
        const void* target;
    };
    // Ascending by node, then slot.
    const std::vector<Cut>& cuts() const { return m_Cuts; }
    // The node the part's root would have been, when cutAt left it empty.
    const void* cutRoot() const { return m_CutRoot; }
    bool empty() const { return size() == 0 && graph() == nullptr; }

    // The view of its kind, laid out as the band that state.band holds.
    virtual std::unique_ptr<WinView> makeView(CallState& state) const = 0;

    // Node i's whole box, from the box its view told the band (a list's
    // data field: the pointer fields are added).
    virtual Rect wholeBox(const Rect& told) const { return told; }
    // Where a cut link `slot` leaves a node whose whole box is box.
    virtual Point linkStart(const Rect& box, int slot) const;

    // The graph of a graph part, else null.
    virtual const GraphModel* graph() const { return nullptr; }
    // Whether its view has the key t (the two layouts of a binary tree).
    virtual bool binaryTree() const { return false; }

protected:
    // The cut link of node i's slot, or null.
    const Cut* cutOf(std::size_t node, int slot) const;

    std::vector<Cut> m_Cuts;
    const void* m_CutRoot = nullptr;
};

}  // namespace dsview
