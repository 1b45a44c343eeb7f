// The display call's marks on a graph, for the circle and the storage
// views alike: resolved against the model's vertex range and its arcs, and
// where a vertex's pointer marks stand around its box.
#pragma once

#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/graph/graphmodel.h"
#include "dsview/view/marks.h"

namespace dsview {

// The marks of the call running now (none outside one); problems gets a
// line for each mark that names something the graph does not have.
VertexMarks resolveGraphMarks(const GraphModel& model, std::vector<std::string>& problems);
// The same for the marks given.
VertexMarks resolveGraphMarks(const GraphModel& model, const Marks& marks, std::vector<std::string>& problems);

// The colour of each storage box of the model that holds a highlighted arc
// (-1 for the others); empty when no arc is highlighted.
std::vector<int> highlightedBoxes(const GraphModel& model, const VertexMarks& marks);

// The length of a vertex's pointer arrow.
constexpr int kVertexMarkLen = 12;

// A pointer mark onto box from side: its arrow's tail and tip, and where
// its names go.
struct VertexMarkPlace {
    Point tail;
    Point tip;
    DsPointerMark::Names names;
};
VertexMarkPlace vertexMarkPlace(const Rect& box, DsPointerMark::Names side);

// The widest name among the pointers onto vertices, as drawn (0 for none).
int widestVertexName(const VertexMarks& marks, int vertexCount);

}  // namespace dsview
