#include "dsview/graph/storage/adjacencylistview.h"

#include <algorithm>

#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

AdjacencyListView::AdjacencyListView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    // A network's weight field, where its arc nodes have one.
    const bool network = m.network() && f.weight != nullptr;
    const int dataW = FieldWidth(m.labels, DsConfig::nodeMinLen);
    const int headLeft = ContentLeft() + IndexWidth(n);
    const int headRight = headLeft + dataW + h;

    std::string note = std::string("vertex: ") + f.value + "|firstarc  arc node: " + f.adj +
                       (network ? std::string("|") + f.weight : std::string()) + "|nextarc";
    if (!m.arcsRead && !m.vertexArrayNull)
        note += std::string("  (") + ArcCountName("arcnum") + " 0: the arcs are not read)";
    std::vector<HeaderField> header{ArrayField("vertices", m.vertexArrayNull, f.vertexArrayInline)};
    for (const HeaderField& field : CountFields("arcnum"))
        header.push_back(field);
    const std::vector<Rect> cells = AddHeader(headLeft + dataW / 2, header, note);
    if (m.vertexArrayNull) return;

    std::vector<std::string> adjs, weights;
    int columns = 0;
    for (const GraphModel::Box& b : m.boxes) {
        adjs.push_back(std::to_string(b.end[0]));
        weights.push_back(b.weight);
        columns = std::max(columns, b.place + 1);
    }
    const int adjW = FieldWidth(adjs, h);
    const int weightW = network ? FieldWidth(weights, h) : 0;
    const int nodeW = adjW + weightW + h;
    std::vector<int> lefts(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        lefts[static_cast<std::size_t>(c)] = headRight + arrowLength + c * (nodeW + arrowLength);
    SetColumns(headRight, lefts, nodeW);

    std::vector<Slot> heads;
    for (int i = 0; i < n; ++i) {
        const int top = RowTop(i);
        heads.push_back(Slot{Rect{headLeft, top, headRight, top + h}, i, -1});
        Occupy(heads.back());
    }
    std::vector<Slot> slots;
    for (const GraphModel::Box& b : m.boxes) {
        // Every node lies on some chain; one that did not would stand in a row of its own.
        const int row = b.chain >= 0 ? b.chain : n;
        const int left = lefts.empty() ? headRight + arrowLength : lefts[static_cast<std::size_t>(b.place)];
        slots.push_back(Slot{Rect{left, RowTop(row), left + nodeW, RowTop(row) + h}, row, b.place});
        Occupy(slots.back());
    }

    for (int i = 0; i < n; ++i) {
        const Slot& s = heads[static_cast<std::size_t>(i)];
        AddIndex(i, headLeft, s.box.top);
        auto box = std::make_unique<DsFieldBox>(headLeft, s.box.top, h, DsConfig::lineClr);
        box->AddValue(dataW, m.labels[static_cast<std::size_t>(i)].c_str(), DsConfig::textClr);
        AddLinkField(*box, m.arcsRead ? m.heads[static_cast<std::size_t>(i)].first : GraphModel::Link{});
        AddBox(std::move(box), -1, i);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? RED : DsConfig::lineClr);
        // A node without its mirror shows the index it lacks a mirror for in red.
        box->AddValue(adjW, adjs[k].c_str(), b.endWrong[0] || b.wrong ? RED : DsConfig::textClr);
        if (network) box->AddValue(weightW, b.weight.c_str(), DsConfig::textClr);
        AddLinkField(*box, b.link[0]);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    if (n > 0 && f.vertexArrayInline == 0)
        AddDownArrow(cells[0], Rect{headLeft, heads[0].box.top, headRight, heads[0].box.bottom});
    if (!m.arcsRead) return;
    const int pointerX = headRight - h / 2;
    for (int i = 0; i < n; ++i) {
        const GraphModel::Link& first = m.heads[static_cast<std::size_t>(i)].first;
        if (first.box < 0) continue;
        const Slot& s = heads[static_cast<std::size_t>(i)];
        AddPointer(Point{pointerX, s.box.top + h / 2}, s, true, slots[static_cast<std::size_t>(first.box)], first);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Link& next = m.boxes[k].link[0];
        if (next.box < 0) continue;
        const Slot& s = slots[k];
        AddPointer(Point{s.box.right - h / 2, s.box.top + h / 2}, s, true, slots[static_cast<std::size_t>(next.box)],
                   next);
    }
}

}  // namespace dsview
