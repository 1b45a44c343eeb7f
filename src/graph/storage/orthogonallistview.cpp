/*
 * Draws an orthogonal list, in which each arc box lies on two chains: one through tlink, begun by
 * a vertex's firstout, and one through hlink, begun by its firstin. Positions come in two passes:
 * links are described by row and column and planned by the router, then boxes and heads get their
 * pixels from the room this needs. Boxes are drawn from those slots, followed by the routes and
 * the loop marks. The header is drawn even when there is no vertex array.
 */
#include "dsview/graph/storage/orthogonallistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

OrthogonalListView::OrthogonalListView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    const bool network = HasWeightField();
    // Each head has two pointer fields after its value, firstin and then firstout; the offsets
    // used for the heads below rely on that order.
    const HeadColumn column = PlaceHeadColumn(2);

    // The row chains (firstout, tlink) in the line colour, entering from the
    // left; the column chains (firstin, hlink) in the second, from the top.
    const int row = DsConfig::lineClr, col = colour::kSecondLink, text = DsConfig::lineClr;
    Template vertex{"vertex", {{f.value, text}, {"firstin", col}, {"firstout", row}}};
    Template arc{"arc", {{"tailvex", text}, {"headvex", text}, {"hlink", col}, {"tlink", row}}};
    if (network) arc.fields.emplace_back(f.weight, colour::kWeight);
    const std::vector<Rect> cells = AddListHeader(column, "xlist", "arcnum", "arcs", {vertex, arc});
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
    // The middle of hlink; tlink lies one field height further right. With tailW 20, headW 30 and
    // h 20 they are at 60 and 80 from the box's left edge.
    const int hlinkX = tailW + headW + h / 2;

    // The paths first: the gaps are as wide as their tracks need.
    const Grid grid = GridOf();
    StorageRouter router = MakeRouter(grid);
    using Side = StorageRouter::Side;
    if (m.arcsRead) {
        for (int i = 0; i < n; ++i) {
            const GraphModel::Head& head = m.heads[static_cast<std::size_t>(i)];
            // Column -1 stands for the heads. With dataW 40 and h 20, firstin leaves at 50 and
            // firstout at 70; only firstout is the last field, with nothing to its right that a
            // straight arrow would cross.
            AddGridLink(router, i, -1, column.dataW + h / 2, false, head.first, grid, Side::Top);
            AddGridLink(router, i, -1, column.dataW + h + h / 2, true, head.out, grid, Side::Left);
        }
        for (std::size_t k = 0; k < m.boxes.size(); ++k) {
            const GraphModel::Box& b = m.boxes[k];
            // The router draws hlink as a straight line down if the target is lower in the same
            // column with no box between; otherwise the arrow goes through the gaps.
            AddGridLink(router, grid.rows[k], grid.cols[k], hlinkX, false, b.link[0], grid, Side::Top);
            // tlink is the box's last field unless a weight follows.
            AddGridLink(router, grid.rows[k], grid.cols[k], hlinkX + h, !network, b.link[1], grid, Side::Left);
        }
    }
    // Planning needs the complete set of links, and PlaceGrid needs the planned track counts, so
    // neither step can move.
    router.Plan();
    const std::vector<Slot> slots = PlaceGrid(column, tailW + headW + 2 * h + weightW, grid, router);
    const std::vector<Slot> heads = PlaceHeads(column);

    for (int i = 0; i < n; ++i)
        AddHead(i, heads[static_cast<std::size_t>(i)], column, true);
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? colour::kFault : DsConfig::lineClr);
        // Each end has its own fault flag, so one bad index can be marked without colouring the
        // other or the frame, which follows b.wrong.
        box->AddValue(tailW, tails[k].c_str(), b.endWrong[0] ? colour::kFault : DsConfig::textClr);
        box->AddValue(headW, headvexs[k].c_str(), b.endWrong[1] ? colour::kFault : DsConfig::textClr);
        AddLinkField(*box, b.link[0]);
        AddLinkField(*box, b.link[1]);
        if (network) box->AddValue(weightW, b.weight.c_str(), colour::kWeight);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    // heads[0] exists only if there is a vertex, hence the test of n before the arrow is drawn.
    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], heads[0].box);
    if (!m.arcsRead) return;
    // tailvex is the first field of the box, and its width limits how many arrows from the top can
    // stand side by side.
    AddRoutes(router, column, tailW);
    for (int i = 0; i < n; ++i) {
        const Slot& s = heads[static_cast<std::size_t>(i)];
        const GraphModel::Head& head = m.heads[static_cast<std::size_t>(i)];
        // 0 is firstin and 1 is firstout, so which * h moves the start from one field to the next.
        for (int which = 0; which < 2; ++which) {
            const GraphModel::Link& link = which == 0 ? head.first : head.out;
            if (link.box >= 0)
                AddLoopMark(link, Point{column.left + column.dataW + h / 2 + which * h, s.box.top}, s.box,
                            slots[static_cast<std::size_t>(link.box)].box);
        }
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        // The same step of h leads from hlink to tlink. Links with a negative index have no target
        // slot and are passed over.
        for (int which = 0; which < 2; ++which)
            if (b.link[which].box >= 0)
                AddLoopMark(b.link[which], Point{slots[k].box.left + hlinkX + which * h, slots[k].box.top},
                            slots[k].box, slots[static_cast<std::size_t>(b.link[which].box)].box);
    }
}

}  // namespace dsview
