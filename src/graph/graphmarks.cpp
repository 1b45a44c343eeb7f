/*
 * Turns the marks a caller has set into what the drawing of a graph needs. The marks are first
 * resolved against the model into a VertexMarks, which highlightedBoxes then asks for the colour
 * of each storage node's arc, and widestVertexName for the names beside the vertices.
 * vertexMarkPlace is plain geometry and needs no marks.
 */
#include "dsview/graph/graphmarks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "dsview/view/callstate.h"

namespace dsview {

VertexMarks resolveGraphMarks(const GraphModel& model, std::vector<std::string>& problems) {
    const CallState* state = CallState::current();
    // Without a current call state there are no marks to resolve, and the result is the same empty
    // one as for empty marks.
    if (state == nullptr) return VertexMarks{};
    return resolveGraphMarks(model, state->marks, problems);
}

VertexMarks resolveGraphMarks(const GraphModel& model, const Marks& marks, std::vector<std::string>& problems) {
    if (marks.empty()) return VertexMarks{};
    // Holds the ends of the model's arcs so that the test below is a lookup, not a scan of all
    // arcs. It is filled only when there are arc highlights to check.
    std::set<std::pair<int, int>> arcs;
    if (!marks.arcHighlights.empty())
        for (const GraphModel::Arc& a : model.arcs)
            arcs.emplace(a.from, a.to);
    return VertexMarks(
        marks, model.vertexCount(), model.directed(),
        [&](int from, int to) {
            return arcs.count({from, to}) > 0;
        },
        problems);
}

std::vector<int> highlightedBoxes(const GraphModel& model, const VertexMarks& marks) {
    std::vector<int> colours;
    if (marks.empty()) return colours;
    for (std::size_t k = 0; k < model.boxes.size(); ++k) {
        const GraphModel::Box& b = model.boxes[k];
        // An arc node of an adjacency list leads from the vertex whose chain
        // holds it; the other forms keep both ends. An undirected edge's two
        // nodes in adjacency lists are both its.
        const int from = model.form == GraphForm::AdjacencyList ? b.chain : b.end[0];
        const int to = model.form == GraphForm::AdjacencyList ? b.end[0] : b.end[1];
        const int c = marks.arcColour(from, to);
        if (c < 0) continue;
        // The vector is sized on the first hit, so an empty result means that no box is coloured.
        // Otherwise it runs parallel to model.boxes, with -1 for a plain box: four boxes with
        // colour 1 on box 2 give -1, -1, 1, -1.
        if (colours.empty()) colours.assign(model.boxes.size(), -1);
        colours[k] = c;
    }
    return colours;
}

// The first point lies kVertexMarkLen outside the box, the second on the middle of its edge. A box
// from left 10 to right 30 has cx 20.
VertexMarkPlace vertexMarkPlace(const Rect& box, DsPointerMark::Names side) {
    const int cx = box.left + (box.right - box.left) / 2;
    const int cy = box.top + (box.bottom - box.top) / 2;
    switch (side) {
        case DsPointerMark::Names::Above:
            return {Point{cx, box.top - kVertexMarkLen}, Point{cx, box.top}, side};
        case DsPointerMark::Names::Below:
            return {Point{cx, box.bottom + kVertexMarkLen}, Point{cx, box.bottom}, side};
        case DsPointerMark::Names::Left:
            return {Point{box.left - kVertexMarkLen, cy}, Point{box.left, cy}, side};
        case DsPointerMark::Names::Right:
            // Right shares the return after the switch, which also catches a value that matches no
            // case and reports it as Right.
            break;
    }
    return {Point{box.right + kVertexMarkLen, cy}, Point{box.right, cy}, DsPointerMark::Names::Right};
}

int widestVertexName(const VertexMarks& marks, int vertexCount) {
    int widest = 0;
    for (int v = 0; v < vertexCount; ++v)
        if (const std::vector<std::string>* names = marks.names(v))
            for (const std::string& n : *names)
                widest = std::max(widest, DsPointerMark::NameWidth(n));
    return widest;
}

}  // namespace dsview
