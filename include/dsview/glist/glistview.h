// A generalised list as the textbook's node diagram: list nodes
// (tag | hp | tp) and atoms (tag | atom), or (tag | atom | tp) in the
// extended form; a chain along tp left to right, a head down from its hp
// field; the list written as text above, "(a, (b, c), d)". A sublist met a
// second time (shared, or the list itself: a recursive list) is not drawn
// again: its link ends in #k, and node k carries #k above it. A tail that
// leads back into its own chain is red, as is a tag that is neither ATOM
// nor LIST.
#pragma once

#include <vector>

#include "dsview/draw/dsfieldbox.h"
#include "dsview/glist/glistmodel.h"
#include "dsview/view/marks.h"
#include "dsview/view/winview.h"

namespace dsview {

class GListView : public WinView {
public:
    // The deepest nesting laid out; a deeper head is only its mark #k.
    static constexpr int kMostDepth = 1000;

    explicit GListView(const GListModel& model);

    void setConfig() override;

    const DsFieldBox* NodeBox(std::size_t k) const { return k < m_Boxes.size() ? m_Boxes[k] : nullptr; }

private:
    // Places node k's chain along tp from (x, y), each one's head below it;
    // returns the right end of what was placed.
    int Place(int k, int x, int y, int depth);
    int BoxWidth(int k) const;
    void AddNode(int k);
    void AddLinks(int k);
    // A link to a node placed elsewhere: a short arrow to "#k" (and #k
    // above that node).
    void AddReference(Point from, bool down, int target, int clr);

    const GListModel& m_Model;
    NodeMarks m_Marks;
    std::vector<Point> m_At;
    std::vector<int> m_PlacedBy;  // the node whose link placed it (-1: the root or none)
    std::vector<bool> m_Referenced;
    std::vector<const DsFieldBox*> m_Boxes;
    int m_FieldHei;
    int m_TagW = 0;
    int m_AtomW = 0;
};

}  // namespace dsview
