#include "dsview/graph/storage/orthogonallistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

OrthogonalListView::OrthogonalListView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    // A network's weight field, where its arc boxes have one.
    const bool network = m.network() && f.weight != nullptr;
    const int dataW = FieldWidth(m.labels, DsConfig::nodeMinLen);
    const int headLeft = ContentLeft() + IndexWidth(n);
    const int headRight = headLeft + dataW + 2 * h;

    std::string note = std::string("vertex: ") + f.value + "|firstin|firstout  arc: tailvex|headvex|hlink|tlink" +
                       (network ? std::string("|") + f.weight : std::string());
    if (!m.arcsRead && !m.vertexArrayNull)
        note += std::string("  (") + ArcCountName("arcnum") + " 0: the arcs are not read)";
    std::vector<HeaderField> header{ArrayField("xlist", m.vertexArrayNull, f.vertexArrayInline)};
    for (const HeaderField& field : CountFields("arcnum"))
        header.push_back(field);
    const std::vector<Rect> cells = AddHeader(headLeft + dataW / 2, header, note);
    if (m.vertexArrayNull) return;

    std::vector<std::string> tails, heads, weights;
    for (const GraphModel::Box& b : m.boxes) {
        tails.push_back(std::to_string(b.end[0]));
        heads.push_back(std::to_string(b.end[1]));
        weights.push_back(b.weight);
    }
    const int tailW = FieldWidth(tails, h);
    const int headW = FieldWidth(heads, h);
    const int weightW = network ? FieldWidth(weights, h) : 0;
    const int boxW = tailW + headW + 2 * h + weightW;
    const Grid grid = PlaceInGrid(0, 1);
    std::vector<int> lefts(static_cast<std::size_t>(grid.columns));
    for (int c = 0; c < grid.columns; ++c)
        lefts[static_cast<std::size_t>(c)] = headRight + arrowLength + c * (boxW + arrowLength);
    SetColumns(headRight, lefts, boxW);

    std::vector<Slot> vertexSlots;
    for (int i = 0; i < n; ++i) {
        vertexSlots.push_back(Slot{Rect{headLeft, RowTop(i), headRight, RowTop(i) + h}, i, -1});
        Occupy(vertexSlots.back());
    }
    std::vector<Slot> slots;
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const int left = lefts[static_cast<std::size_t>(grid.col[k])];
        const int top = RowTop(grid.row[k]);
        slots.push_back(Slot{Rect{left, top, left + boxW, top + h}, grid.row[k], grid.col[k]});
        Occupy(slots.back());
    }

    for (int i = 0; i < n; ++i) {
        const Slot& s = vertexSlots[static_cast<std::size_t>(i)];
        AddIndex(i, headLeft, s.box.top);
        auto box = std::make_unique<DsFieldBox>(headLeft, s.box.top, h, DsConfig::lineClr);
        box->AddValue(dataW, m.labels[static_cast<std::size_t>(i)].c_str(), DsConfig::textClr);
        const GraphModel::Head empty{};
        const GraphModel::Head& head = m.arcsRead ? m.heads[static_cast<std::size_t>(i)] : empty;
        AddLinkField(*box, head.first);
        AddLinkField(*box, head.out);
        AddBox(std::move(box), -1, i);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? RED : DsConfig::lineClr);
        box->AddValue(tailW, tails[k].c_str(), b.endWrong[0] ? RED : DsConfig::textClr);
        box->AddValue(headW, heads[k].c_str(), b.endWrong[1] ? RED : DsConfig::textClr);
        AddLinkField(*box, b.link[0]);
        AddLinkField(*box, b.link[1]);
        if (network) box->AddValue(weightW, b.weight.c_str(), DsConfig::textClr);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], vertexSlots[0].box);
    if (!m.arcsRead) return;
    const int centre = h / 2;
    for (int i = 0; i < n; ++i) {
        const Slot& s = vertexSlots[static_cast<std::size_t>(i)];
        const GraphModel::Head& head = m.heads[static_cast<std::size_t>(i)];
        const int y = s.box.top + centre;
        if (head.first.box >= 0)
            AddPointer(Point{headLeft + dataW + centre, y}, s, false, slots[static_cast<std::size_t>(head.first.box)],
                       head.first);
        if (head.out.box >= 0)
            AddPointer(Point{headLeft + dataW + h + centre, y}, s, true,
                       slots[static_cast<std::size_t>(head.out.box)], head.out);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        const Slot& s = slots[k];
        const int y = s.box.top + centre;
        const int hlinkX = s.box.left + tailW + headW + centre;
        if (b.link[0].box >= 0)
            AddPointer(Point{hlinkX, y}, s, false, slots[static_cast<std::size_t>(b.link[0].box)], b.link[0]);
        if (b.link[1].box >= 0)
            AddPointer(Point{hlinkX + h, y}, s, !network, slots[static_cast<std::size_t>(b.link[1].box)], b.link[1]);
    }
}

}  // namespace dsview
