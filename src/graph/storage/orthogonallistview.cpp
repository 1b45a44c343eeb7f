#include "dsview/graph/storage/orthogonallistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

OrthogonalListView::OrthogonalListView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    const bool network = HasWeightField();
    const HeadColumn column = PlaceHeadColumn(2);

    const std::string note = std::string("vertex: ") + f.value +
                             "|firstin|firstout  arc: tailvex|headvex|hlink|tlink" +
                             (network ? std::string("|") + f.weight : std::string());
    const std::vector<Rect> cells = AddListHeader(column, "xlist", "arcnum", "arcs", note);
    if (m.vertexArrayNull) return;

    std::vector<std::string> tails, headvexs, weights;
    for (const GraphModel::Box& b : m.boxes) {
        tails.push_back(std::to_string(b.end[0]));
        headvexs.push_back(std::to_string(b.end[1]));
        weights.push_back(b.weight);
    }
    const int tailW = FieldWidth(tails, h);
    const int headW = FieldWidth(headvexs, h);
    const int weightW = network ? FieldWidth(weights, h) : 0;
    const std::vector<Slot> heads = PlaceHeads(column);
    const std::vector<Slot> slots = PlaceInGrid(column, tailW + headW + 2 * h + weightW);

    for (int i = 0; i < n; ++i)
        AddHead(i, heads[static_cast<std::size_t>(i)], column, true);
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? RED : DsConfig::lineClr);
        box->AddValue(tailW, tails[k].c_str(), b.endWrong[0] ? RED : DsConfig::textClr);
        box->AddValue(headW, headvexs[k].c_str(), b.endWrong[1] ? RED : DsConfig::textClr);
        AddLinkField(*box, b.link[0]);
        AddLinkField(*box, b.link[1]);
        if (network) box->AddValue(weightW, b.weight.c_str(), DsConfig::textClr);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], heads[0].box);
    if (!m.arcsRead) return;
    const int firstinX = column.left + column.dataW + h / 2;
    for (int i = 0; i < n; ++i) {
        const Slot& s = heads[static_cast<std::size_t>(i)];
        const GraphModel::Head& head = m.heads[static_cast<std::size_t>(i)];
        AddLink(s, firstinX, false, head.first, slots);
        AddLink(s, firstinX + h, true, head.out, slots);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        const int hlinkX = slots[k].box.left + tailW + headW + h / 2;
        AddLink(slots[k], hlinkX, false, b.link[0], slots);
        // tlink is the box's last field unless a weight follows.
        AddLink(slots[k], hlinkX + h, !network, b.link[1], slots);
    }
}

}  // namespace dsview
