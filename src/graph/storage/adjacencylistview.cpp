/*
 * Lays out a graph's adjacency lists as a picture: a header with the node templates, a column of
 * vertex heads, and each chain's nodes in the row of its vertex. The constructor does all the
 * work, in a fixed order: field widths are measured first, places are computed from them, then
 * boxes are added and finally the links between the places. Texts, places and boxes run parallel,
 * so one index names the same node throughout.
 */
#include "dsview/graph/storage/adjacencylistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

AdjacencyListView::AdjacencyListView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    const bool network = HasWeightField();
    const HeadColumn column = PlaceHeadColumn(1);

    const int text = DsConfig::lineClr;
    const Template vertex{"vertex", {{f.value, text}, {"firstarc", text}}};
    Template arc{"arc node", {{f.adj, text}}};
    if (network) arc.fields.emplace_back(f.weight, colour::kWeight);
    arc.fields.emplace_back("nextarc", text);
    const std::vector<Rect> cells = AddListHeader(column, "vertices", "arcnum", "arcs", {vertex, arc});
    // The header is already in place and remains as the whole picture when there is no vertex
    // array to show.
    if (m.vertexArrayNull) return;

    std::vector<std::string> adjs, weights;
    std::vector<int> rows, cols;
    for (const GraphModel::Box& b : m.boxes) {
        adjs.push_back(std::to_string(b.end[0]));
        weights.push_back(b.weight);
        // Every node lies on some chain; one that did not would stand in a row of its own.
        rows.push_back(b.chain >= 0 ? b.chain : n);
        cols.push_back(b.place);
    }
    const int adjW = FieldWidth(adjs, h);
    // Width 0 takes the weight out of the sum below, to match the boxes, which get a weight field
    // only in a network.
    const int weightW = network ? FieldWidth(weights, h) : 0;
    const std::vector<Slot> heads = PlaceHeads(column);
    const std::vector<Slot> slots = PlaceBoxes(column, adjW + weightW + h, rows, cols);

    for (int i = 0; i < n; ++i)
        AddHead(i, heads[static_cast<std::size_t>(i)], column, false);
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? colour::kFault : DsConfig::lineClr);
        // A node without its mirror shows the index it lacks a mirror for in red.
        box->AddValue(adjW, adjs[k].c_str(), b.endWrong[0] || b.wrong ? colour::kFault : DsConfig::textClr);
        if (network) box->AddValue(weightW, b.weight.c_str(), colour::kWeight);
        AddLinkField(*box, b.link[0]);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    // The count is tested first because heads[0] does not exist in an empty graph.
    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], heads[0].box);
    if (!m.arcsRead) return;
    for (int i = 0; i < n; ++i)
        AddLink(heads[static_cast<std::size_t>(i)], column.right - h / 2, true,
                m.heads[static_cast<std::size_t>(i)].first, slots);
    // Links start h / 2 inside the right edge, the middle of a last field h wide.
    for (std::size_t k = 0; k < m.boxes.size(); ++k)
        AddLink(slots[k], slots[k].box.right - h / 2, true, m.boxes[k].link[0], slots);
}

}  // namespace dsview
