// The view of a graph: the vertices as labelled boxes on a circle, vertex 0
// at the top and the others counter-clockwise, and every arc or edge as a
// line between two boxes (an arrow for the directed kinds, with the weight
// at its middle for networks). The graph is read only through a traversal
// adapter, so one layout serves all four storage forms.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "dsview/common.h"
#include "dsview/graph/cgraphinfo.h"
#include "dsview/view/winview.h"

namespace dsview {

// Arcs (first, second) already reported as skipped. A display call hands
// one set to every view it builds, so a rebuild does not repeat a message.
using SkippedArcs = std::set<std::pair<int, int>>;

class CGraph : public WinView {
public:
    // Spacing figure from which the radius follows for 3 or more vertices.
    static int GraphNodeDistance;
    // Smallest radius: a computed radius below it is raised to it.
    static int UserDefinedRadius;

    // Lays the whole graph out. The adapter stays the caller's. An arc with
    // an end outside 0 to vertex count - 1 is left out and reported once on
    // standard error; `skipped` remembers what was reported (null: this view
    // remembers for itself).
    explicit CGraph(CGraphInfo* pInfo, SkippedArcs* skipped = nullptr);
    ~CGraph() override;

    // The window's four entries, then the distance and the smallest radius.
    void setConfig() override;

protected:
    // The first screen shows the whole circle when it fits, else vertex 0.
    bool OpeningFocus(Point& focus) const override;

    // The layout steps, in the order the constructor runs them.
    void setRadius();
    void setCircleCenter();
    void setRectCenter();
    void AddSrcList();
    // The box of the vertex at the adapter's vertex cursor.
    void setNodeImage();
    // The drawable of the arc at the adapter's arc cursor.
    void setArcImage();

    CGraphInfo* m_pInfo;
    Point m_stCircleCenter;
    int m_nRadius;
    std::vector<Point> NodeCenter;    // centre of each vertex box, by vertex index
    std::vector<Point> ArcLinkPoint;  // where each vertex's arcs attach, by vertex index
    int CurrentNodeNum;               // boxes made so far: the index of the next one
    int m_nRectHei;

private:
    // The vertex count as the layout uses it: a negative count has no vertex.
    int vertexCount() const;
    void reportSkipped(INDEXPAIR arc);

    SkippedArcs m_OwnSkipped;
    SkippedArcs* m_pSkipped;
};

}  // namespace dsview
