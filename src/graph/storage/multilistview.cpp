/*
 * Draws an adjacency multilist, in which one box stands for an edge and is linked into the chains
 * of both its ends. The constructor first measures the fields, then gives each link to a router,
 * lets it plan, and only then places the boxes, as the gaps between them depend on the planned
 * tracks. Boxes and heads are drawn next, and the routes and loop marks last, from the final
 * positions. Fields, widths and link offsets must all keep the same order: mark, ivex, ilink,
 * jvex, jlink, weight.
 */
#include "dsview/graph/storage/multilistview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

MultilistView::MultilistView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const GraphModel::Fields& f = m.fields;
    const bool network = HasWeightField();
    const HeadColumn column = PlaceHeadColumn(1);

    // ilink arrows in the line colour, entering from the left; jlink arrows
    // in the second, from the top.
    const int iClr = DsConfig::lineClr, jClr = colour::kSecondLink, text = DsConfig::lineClr;
    Template vertex{"vertex", {{f.value, text}, {"firstedge", text}}};
    Template edge{"edge", {}};
    if (f.hasMark) edge.fields.emplace_back("mark", colour::kQuiet);
    edge.fields.insert(edge.fields.end(), {{"ivex", text}, {"ilink", iClr}, {"jvex", text}, {"jlink", jClr}});
    if (network) edge.fields.emplace_back(f.weight, colour::kWeight);
    const std::vector<Rect> cells = AddListHeader(column, "adjmulist", "edgenum", "edges", {vertex, edge});
    // With no vertex array there are no heads to start from, so the header is all that is shown.
    if (m.vertexArrayNull) return;

    // These run parallel to the boxes: they give the widest text of each field here and are used
    // again by the same k when the boxes are filled.
    std::vector<std::string> marks, ivexs, jvexs, weights;
    for (const GraphModel::Box& b : m.boxes) {
        marks.push_back(std::to_string(b.mark));
        ivexs.push_back(std::to_string(b.end[0]));
        jvexs.push_back(std::to_string(b.end[1]));
        weights.push_back(b.weight);
    }
    // An absent field has width 0, so the sums below need no special cases.
    const int markW = f.hasMark ? FieldWidth(marks, h) : 0;
    const int iW = FieldWidth(ivexs, h);
    const int jW = FieldWidth(jvexs, h);
    const int weightW = network ? FieldWidth(weights, h) : 0;
    // Middles of the two link fields, from the box's left edge. With markW, iW, jW and h all 20,
    // ilink spans 40 to 60 and jlink 80 to 100, which gives 50 and 90.
    const int ilinkX = markW + iW + h / 2;
    const int jlinkX = ilinkX + h + jW;

    // The paths first: the gaps are as wide as their tracks need. A
    // vertex's first edge enters as the chain goes on from it: from the
    // left into a box that holds the vertex as ivex, from the top otherwise.
    const Grid grid = GridOf();
    StorageRouter router = MakeRouter(grid);
    using Side = StorageRouter::Side;
    if (m.arcsRead) {
        for (int i = 0; i < n; ++i) {
            const GraphModel::Link& first = m.heads[static_cast<std::size_t>(i)].first;
            // For a box with ends 3 and 1, vertex 3 enters from the left and vertex 1 from the
            // top. The test for a negative index comes first, since an empty chain has no box to
            // look up.
            const bool asI = first.box < 0 || m.boxes[static_cast<std::size_t>(first.box)].end[0] == i;
            AddGridLink(router, i, -1, column.right - column.left - h / 2, true, first, grid,
                        asI ? Side::Left : Side::Top);
        }
        for (std::size_t k = 0; k < m.boxes.size(); ++k) {
            const GraphModel::Box& b = m.boxes[k];
            AddGridLink(router, grid.rows[k], grid.cols[k], ilinkX, false, b.link[0], grid, Side::Left);
            // jlink is the box's last field unless a weight follows.
            AddGridLink(router, grid.rows[k], grid.cols[k], jlinkX, !network, b.link[1], grid, Side::Top);
        }
    }
    // Has to follow the last link added and precede PlaceGrid: tracks are shared out among all
    // links of a gap, and their number sets its width.
    router.Plan();
    const std::vector<Slot> slots = PlaceGrid(column, markW + iW + jW + 2 * h + weightW, grid, router);
    const std::vector<Slot> heads = PlaceHeads(column);

    for (int i = 0; i < n; ++i)
        AddHead(i, heads[static_cast<std::size_t>(i)], column, false);
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        auto box = std::make_unique<DsFieldBox>(slots[k].box.left, slots[k].box.top, h,
                                                b.wrong ? colour::kFault : DsConfig::lineClr);
        // The calls must follow the order of the template above, or the offsets ilinkX and jlinkX
        // would point into the wrong fields.
        if (f.hasMark) box->AddValue(markW, marks[k].c_str(), colour::kQuiet);
        box->AddValue(iW, ivexs[k].c_str(), b.endWrong[0] ? colour::kFault : DsConfig::textClr);
        AddLinkField(*box, b.link[0]);
        box->AddValue(jW, jvexs[k].c_str(), b.endWrong[1] ? colour::kFault : DsConfig::textClr);
        AddLinkField(*box, b.link[1]);
        if (network) box->AddValue(weightW, b.weight.c_str(), colour::kWeight);
        AddBox(std::move(box), static_cast<int>(k), -1);
    }

    if (n > 0 && f.vertexArrayInline == 0) AddDownArrow(cells[0], heads[0].box);
    // No links were given to the router in this case, so there are no routes to draw.
    if (!m.arcsRead) return;
    // The router spreads arrows from the top over the box's first field, which is mark if there is
    // one and ivex otherwise.
    AddRoutes(router, column, f.hasMark ? markW : iW);
    for (int i = 0; i < n; ++i) {
        const GraphModel::Link& first = m.heads[static_cast<std::size_t>(i)].first;
        const Slot& s = heads[static_cast<std::size_t>(i)];
        // A negative index means that the link leads to no box, so there is no slot to look up.
        if (first.box >= 0)
            AddLoopMark(first, Point{column.right - h / 2, s.box.top}, s.box,
                        slots[static_cast<std::size_t>(first.box)].box);
    }
    for (std::size_t k = 0; k < m.boxes.size(); ++k) {
        const GraphModel::Box& b = m.boxes[k];
        // The order matters: 0 is ilink and 1 is jlink, the same as in b.link and in the offsets.
        for (int which = 0; which < 2; ++which)
            if (b.link[which].box >= 0)
                AddLoopMark(b.link[which],
                            Point{slots[k].box.left + (which == 0 ? ilinkX : jlinkX), slots[k].box.top}, slots[k].box,
                            slots[static_cast<std::size_t>(b.link[which].box)].box);
    }
}

}  // namespace dsview
