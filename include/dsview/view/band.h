// A view laid out as one band of a scene (several structures in one
// picture): the scene tells it where to start, which list it adds its
// drawables to, what its head shows and which of its links are new since
// the last picture; the view tells back where each node's box went. A view
// reaches the band through the call's state (CallState::band) while it is
// built; outside a scene there is none and every view draws as it always
// has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dsview/common.h"
#include "dsview/view/colourroles.h"

namespace dsview {

class SrcList;

class Band {
public:
    // What stands before a list's first box: the plain "H", the root's name
    // on a pointer box, or nothing (a piece no root reaches, which the
    // pointer marks onto it name).
    enum class Head { Plain, Named, None };

    Band(SrcList& into, int top) : m_Into(&into), m_Top(top) {}

    SrcList& into() const { return *m_Into; }
    // Where the view lays its structure out from (instead of below its own
    // header: the scene has one header for all).
    int top() const { return m_Top; }

    Head head = Head::Plain;
    std::string name;
    // How far right of its usual place a list without a head starts.
    int firstShift = 0;

    // Where node (or vertex) i's box went, by the index of the model; an
    // empty rectangle (right < left) for a node not drawn. expect sizes the
    // table for a model of that many nodes; all false keeps node 0's alone
    // (a scene needs every box only to mark changes and shared nodes).
    void expect(std::size_t nodes, bool all = true);
    void placed(std::size_t node, const Rect& box);
    const std::vector<Rect>& boxes() const { return m_Boxes; }
    std::vector<Rect> takeBoxes() { return std::move(m_Boxes); }
    bool hasBox(std::size_t node) const { return node < m_Boxes.size() && m_Boxes[node].right >= m_Boxes[node].left; }

    // The links that are new since the last picture, drawn in newClr: slot
    // s of node i (a list's next, a tree's two links), or the arc from ->
    // to of a graph.
    void markNewLink(std::size_t node, int slot);
    void markNewArc(int from, int to);
    // Done marking: the arcs sorted for lookup.
    void finishMarks();
    bool hasNewLinks() const { return !m_NewSlots.empty() || !m_NewArcs.empty(); }
    bool newLink(std::size_t node, int slot) const {
        return node < m_NewSlots.size() && ((m_NewSlots[node] >> slot) & 1u) != 0;
    }
    bool newArc(int from, int to) const;
    // The colour of slot `slot` of node i: lineClr, or newClr when it is new.
    int linkClr(std::size_t node, int slot, int lineClr) const {
        return newLink(node, slot) ? newClr : lineClr;
    }
    int newClr = colour::kNew;

private:
    SrcList* m_Into;
    int m_Top;
    std::vector<Rect> m_Boxes;
    bool m_All = true;
    std::vector<std::uint8_t> m_NewSlots;
    std::vector<std::uint64_t> m_NewArcs;
};

}  // namespace dsview
