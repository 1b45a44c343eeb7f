#include "dsview/graph/storage/multilistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

MultilistView::MultilistView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    const bool network = HasWeightField();
    const HeadColumn column = PlaceHeadColumn(1);

    const std::string note = std::string("vertex: ") + f.value +
                             "|firstedge  edge: " + (f.hasMark ? "mark|" : "") + "ivex|ilink|jvex|jlink" +
                             (network ? std::string("|") + f.weight : std::string());
    const std::vector<Rect> cells = AddListHeader(column, "adjmulist", "edgenum", "edges", note);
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
    const std::vector<Slot> heads = PlaceHeads(column);
    const std::vector<Slot> slots = PlaceInGrid(column, markW + iW + jW + 2 * h + weightW);

    for (int i = 0; i < n; ++i)
        AddHead(i, heads[static_cast<std::size_t>(i)], column, false);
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

    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], heads[0].box);
    if (!m.arcsRead) return;
    for (int i = 0; i < n; ++i)
        AddLink(heads[static_cast<std::size_t>(i)], column.right - h / 2, true,
                m.heads[static_cast<std::size_t>(i)].first, slots);
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        const int ilinkX = slots[k].box.left + markW + iW + h / 2;
        AddLink(slots[k], ilinkX, false, b.link[0], slots);
        // jlink is the box's last field unless a weight follows.
        AddLink(slots[k], ilinkX + h + jW, !network, b.link[1], slots);
    }
}

}  // namespace dsview
