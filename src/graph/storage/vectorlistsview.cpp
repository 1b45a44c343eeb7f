/*
 * Draws a graph held as a vector of vectors: the outer vector's record, one size and data row per
 * vertex, and that row's elements side by side to its right. The constructor does it all,
 * measuring the texts first so that columns line up, then adding the header, then the rows.
 */
#include "dsview/graph/storage/vectorlistsview.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

VectorListsView::VectorListsView(const GraphModel& model) : StorageView(model) {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    const int h = FieldHei();
    const bool weighted = m.network();

    // One text per vertex; the row loop reads both rowCells and sizes by vertex index.
    std::vector<std::string> sizes;
    for (int cells : m.rowCells)
        sizes.push_back(std::to_string(cells));
    const int sizeW = FieldWidth(sizes, h);
    const int rowsLeft = VertexColumnLeft();
    const int rowsRight = rowsLeft + sizeW + h;

    const std::vector<HeaderField> header{
        HeaderField{"data", DsFieldBox::Field::Pointer, "", false},
        HeaderField{"size", DsFieldBox::Field::Value, std::to_string(n), false},
    };
    const int text = DsConfig::lineClr;
    const Template rowTemplate{"row", {{"size", text}, {"data", text}}};
    Template element{"element", {{"vertex", text}}};
    if (weighted) element.fields.emplace_back("weight", colour::kWeight);
    // The header comes before the first RowTop call because it settles where the rows begin. Its
    // cells are kept for the arrow drawn last.
    const std::vector<Rect> cells = AddHeader(rowsLeft + h / 2, header, "", {}, {rowTemplate, element});

    std::vector<std::string> ends, weights;
    for (const GraphModel::Box& b : m.boxes) {
        ends.push_back(std::to_string(b.end[0]));
        weights.push_back(b.weight);
    }
    const int endW = FieldWidth(ends, h);
    const int weightW = weighted ? FieldWidth(weights, h) : 0;
    // Pairs stand a little apart so that each reads as one element.
    const int elementStep = endW + weightW + (weighted ? 3 : 0);
    const int elementsLeft = rowsRight + arrowLength;

    // k runs on across the rows, so m.boxes must be ordered by row. With rowCells of 2, 0 and 1,
    // row 0 takes boxes 0 and 1, row 1 none and row 2 box 2.
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
        const int top = RowTop(i);
        const int held = m.rowCells[static_cast<std::size_t>(i)];
        AddIndex(i, rowsLeft, top);
        auto row = std::make_unique<DsFieldBox>(rowsLeft, top, h, DsConfig::lineClr);
        row->AddValue(sizeW, sizes[static_cast<std::size_t>(i)].c_str(), DsConfig::textClr);
        // An empty vector points nowhere.
        if (held == 0) {
            row->AddNull(h);
        } else {
            row->AddPointer(h);
            srcList.addArrow(rowsRight - h / 2, top + h / 2, elementsLeft, top + h / 2, DsConfig::lineClr);
        }
        // Registered as vertex i, so a highlight falls on the size field, the first of the row.
        AddBox(std::move(row), -1, i);
        for (int c = 0; c < held; ++c, ++k) {
            const GraphModel::Box& b = m.boxes[k];
            auto box = std::make_unique<DsFieldBox>(elementsLeft + c * elementStep, top, h,
                                                    b.wrong ? colour::kFault : DsConfig::lineClr);
            // The number turns red for a bad end as well as for a bad element; the frame does so
            // just for the latter.
            box->AddValue(endW, ends[k].c_str(),
                          b.endWrong[0] || b.wrong ? colour::kFault : DsConfig::textClr);
            if (weighted) box->AddValue(weightW, b.weight.c_str(), colour::kWeight);
            AddBox(std::move(box), static_cast<int>(k), -1);
        }
    }
    // Without vertices there is no row for the data pointer to reach.
    if (n > 0) AddDownArrow(cells[0], Rect{rowsLeft, RowTop(0), rowsRight, RowTop(0) + h});
}

}  // namespace dsview
