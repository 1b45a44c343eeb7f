#include "dsview/graph/storage/multilistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

MultilistView::MultilistView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    // A network's weight field, where its edge boxes have one; mark likewise.
    const bool network = m.network() && f.weight != nullptr;
    const int dataW = FieldWidth(m.labels, DsConfig::nodeMinLen);
    const int headLeft = ContentLeft() + IndexWidth(n);
    const int headRight = headLeft + dataW + h;

    std::string note = std::string("vertex: ") + f.value + "|firstedge  edge: " + (f.hasMark ? "mark|" : "") +
                       "ivex|ilink|jvex|jlink" + (network ? std::string("|") + f.weight : std::string());
    if (!m.arcsRead && !m.vertexArrayNull)
        note += std::string("  (") + ArcCountName("edgenum") + " 0: the edges are not read)";
    std::vector<HeaderField> header{ArrayField("adjmulist", m.vertexArrayNull, f.vertexArrayInline)};
    for (const HeaderField& field : CountFields("edgenum"))
        header.push_back(field);
    const std::vector<Rect> cells = AddHeader(headLeft + dataW / 2, header, note);
    if (m.vertexArrayNull) return;

    std::vector<std::string> marks, ivexs, jvexs, weights;
    for (const GraphModel::Box& b : m.boxes) {
        marks.push_back(std::to_string(b.mark));
        ivexs.push_back(std::to_string(b.end[0]));
        jvexs.push_back(std::to_string(b.end[1]));
        weights.push_back(b.weight);
    }
    const int markW = f.hasMark ? FieldWidth(marks, h) : 0;
    const int iW = FieldWidth(ivexs, h);
    const int jW = FieldWidth(jvexs, h);
    const int weightW = network ? FieldWidth(weights, h) : 0;
    const int boxW = markW + iW + jW + 2 * h + weightW;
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
        AddLinkField(*box, m.arcsRead ? m.heads[static_cast<std::size_t>(i)].first : GraphModel::Link{});
        AddBox(std::move(box), -1, i);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? RED : DsConfig::lineClr);
        if (f.hasMark) box->AddValue(markW, marks[k].c_str(), DsConfig::textClr);
        box->AddValue(iW, ivexs[k].c_str(), b.endWrong[0] ? RED : DsConfig::textClr);
        AddLinkField(*box, b.link[0]);
        box->AddValue(jW, jvexs[k].c_str(), b.endWrong[1] ? RED : DsConfig::textClr);
        AddLinkField(*box, b.link[1]);
        if (network) box->AddValue(weightW, b.weight.c_str(), DsConfig::textClr);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], vertexSlots[0].box);
    if (!m.arcsRead) return;
    const int centre = h / 2;
    for (int i = 0; i < n; ++i) {
        const Slot& s = vertexSlots[static_cast<std::size_t>(i)];
        const GraphModel::Link& first = m.heads[static_cast<std::size_t>(i)].first;
        if (first.box >= 0)
            AddPointer(Point{headRight - centre, s.box.top + centre}, s, true,
                       slots[static_cast<std::size_t>(first.box)], first);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        const Slot& s = slots[k];
        const int y = s.box.top + centre;
        const int ilinkX = s.box.left + markW + iW + centre;
        const int jlinkX = ilinkX + h + jW;
        if (b.link[0].box >= 0)
            AddPointer(Point{ilinkX, y}, s, false, slots[static_cast<std::size_t>(b.link[0].box)], b.link[0]);
        if (b.link[1].box >= 0)
            AddPointer(Point{jlinkX, y}, s, !network, slots[static_cast<std::size_t>(b.link[1].box)], b.link[1]);
    }
}

}  // namespace dsview
