// The view of a graph: the vertices as labelled boxes on a circle, vertex 0
// at the top and the others counter-clockwise, and every arc or edge as a
// line between two boxes (an arrow for the directed kinds, with the weight
// beside its middle for networks). A loop is a small circle beside its
// vertex; arcs between the same two vertices are drawn apart; what the
// reader found wrong is red. Labels and weights sit on patches of the
// background, so that no line runs through them.
#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dstext.h"
#include "dsview/graph/cgraphinfo.h"
#include "dsview/graph/graphmodel.h"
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

    // Lays the graph of a model out; the model must outlive the view. Its
    // problems are the caller's to report. With a storage form, the key s
    // switches to the storage view (through the display call's state).
    explicit CGraph(const GraphModel& model);
    // Lays out what a traversal adapter walks. The adapter stays the
    // caller's. An arc with an end outside 0 to vertex count - 1 is left out
    // and reported once on standard error; `skipped` remembers what was
    // reported (null: this view remembers for itself).
    explicit CGraph(CGraphInfo* pInfo, SkippedArcs* skipped = nullptr);
    ~CGraph() override;

    // The window's four entries, then the distance and the smallest radius.
    void setConfig() override;
    KeyAction OnKey(int ch, int scan) override;

    // What shows vertex v, and the line (or loop) and weight of the model's
    // arc k: null where there is none (an arc to a vertex that does not
    // exist, a graph's weight).
    const DsGraphNode* VertexBox(int v) const;
    const DsSrc* ArcLine(int k) const;
    const DsText* ArcWeight(int k) const;

protected:
    // The first screen shows the whole circle when it fits, else vertex 0.
    bool OpeningFocus(Point& focus) const override;

    // The layout steps, in the order the constructor runs them.
    void setRadius();
    void setCircleCenter();
    void setRectCenter();
    void AddSrcList();

    CGraphInfo* m_pInfo;  // the adapter read, if the view was made on one
    Point m_stCircleCenter;
    int m_nRadius;
    std::vector<Point> NodeCenter;    // centre of each vertex box, by vertex index
    std::vector<Point> ArcLinkPoint;  // where each vertex's arcs attach, by vertex index
    int CurrentNodeNum;               // boxes made so far: the index of the next one
    int m_nRectHei;

private:
    void layOut();
    // The vertex count as the layout uses it.
    int vertexCount() const;
    void reportSkipped(int from, int to);
    // The drawable of arc k (its line, loop or arrow), and its weight's place.
    void addArc(int k, int place, int count);
    void addLoop(int k, int round);
    int arcColour(const GraphModel::Arc& a) const;
    void AddVertexPointers(const std::vector<int>& loops);


    std::unique_ptr<GraphModel> m_OwnModel;  // read from the adapter
    const GraphModel* m_pModel;
    SkippedArcs m_OwnSkipped;
    SkippedArcs* m_pSkipped;

    std::vector<const DsGraphNode*> m_VertexBoxes;
    std::vector<SrcItem> m_ArcLines;
    std::vector<SrcItem> m_ArcWeights;
    // Weights are added after the boxes, over every line.
    struct PendingWeight {
        int arc;
        Point topLeft;
    };
    std::vector<PendingWeight> m_PendingWeights;
    // The display call's marks, and the room kept above and left of the
    // circle for the pointer marks.
    VertexMarks m_Marks;
    int m_MarkTop = 0;
    int m_MarkLeft = 0;
    // The boxes while they are laid out, before they go into the list.
    const std::vector<std::unique_ptr<DsGraphNode>>* m_Boxes = nullptr;

    // A learner's graph (not one of our records: GraphModel::ownRecord):
    // the circle as large as the screen allows and centred on it, for up to
    // kFitVertices vertices; each arc from a point of its own on each box;
    // each weight where it crosses no other line, if its arc has such a place.
    static constexpr int kFitVertices = 30;
    bool fitCircle();
    void placeArcEnds(const std::vector<int>& place, const std::vector<int>& count);
    Point placeWeight(int k, Point s, Point e, const std::vector<Rect>& placed) const;
    bool m_Readable = false;
    bool m_Fitted = false;
    struct Ends {
        Point from, to;
    };
    std::vector<Ends> m_ArcEnds;        // by arc, in the readable circle
    std::vector<Rect> m_BoxRects;       // by vertex
    std::vector<char> m_SearchWeight;   // by arc: its weight's place is searched for
};

// Where a learner's weight may stand on the line from s to e: its centre d
// pixels from the middle along the line's longer axis (CGraph places each
// weight at the first such place from the middle where nothing else is).
Point weightCentre(Point s, Point e, int d);

// The model of what a traversal adapter walks: the labels and the arcs in
// its order (none for a kind outside the four).
GraphModel readTraversal(CGraphInfo& info);

}  // namespace dsview
