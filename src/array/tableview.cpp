/*
 * Draws an array model as a table with one line per cell, the chains' heads and the marks on its
 * left and the chains' links on its right. Build works out the widths, adds the cells and then
 * calls AddChains, which routes each link through a vertical lane beside the table. The two share
 * m_Right: Build sets it to the table's edge, and AddChains starts from there and moves it out
 * past the lanes.
 */
#include "dsview/array/tableview.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>

#include "dsview/draw/dspolyarrow.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

constexpr int kArrowLen = 16;
constexpr int kLaneGap = 6;

}  // namespace

TableView::TableView(const ArrayModel& model) : ArrayView(model) {
    Build(WinView::leftMargin);
}

// The cells' left edge depends on everything that stands before it, so the names are measured
// first. From the left come the marks, the chains' heads, the indices and then the cells.
void TableView::Build(int left) {
    const ArrayModel& m = m_Model;
    const int h = FieldHei();
    const std::size_t n = m.size();
    const std::vector<int> widths = ColumnWidths(2 * g_nTextWidth + 8, true);
    // Left of the indices: the chains' heads and the marks, names and arrows.
    std::map<std::size_t, std::vector<std::string>> names;
    int widest = 0;
    for (const ArrayModel::Chain& c : m.chains)
        if (!c.cells.empty()) {
            names[c.cells.front()].push_back(c.name);
            widest = std::max(widest, DsPointerMark::NameWidth(c.name));
        }
    int widestMark = 0;
    for (const IndexMarks::Entry& e : m_Marks.entries())
        for (const std::string& name : e.names)
            widestMark = std::max(widestMark, DsPointerMark::NameWidth(name));
    // Each room is zero when it has no names, so a table without chains or marks starts straight
    // at its indices.
    const int headRoom = widest > 0 ? kArrowLen + widest + 4 : 0;
    const int markRoom = widestMark > 0 ? kArrowLen + widestMark + 4 : 0;
    // n - 1 would wrap round for an empty table, so index 0 is measured instead.
    const int indexW = indexTextWidth(n > 0 ? n - 1 : 0);
    const int cellsLeft = left + markRoom + headRoom + indexW + 4;
    AddFields(cellsLeft + (widths.empty() ? 0 : widths[0] / 2));

    // The columns' names over the columns.
    const int namesTop = ContentTop();
    int x = cellsLeft;
    // x moves on by the full column width while the name is centred in it. It ends at the table's
    // right edge, which m_Right takes below.
    for (std::size_t c = 0; c < m.columns.size() && c < widths.size(); ++c) {
        const std::string& name = m.columns[c].name;
        const int w = textwidth(name.c_str());
        srcList.addText(x + (widths[c] - w) / 2, namesTop, name.c_str(), DsConfig::lineClr);
        x += widths[c];
    }
    DsCells::Layout layout;
    layout.flow = DsCells::Flow::Down;
    layout.left = cellsLeft;
    layout.top = namesTop + g_nTextHei + 4;
    layout.widths = widths;
    layout.height = h;
    layout.pitch = h;
    m_Right = x;
    if (n == 0) {
        srcList.addText(cellsLeft, layout.top, "(no cells)", DsConfig::lineClr);
        return;
    }
    const DsCells* cells = AddCells(layout);
    // Steps back from cellsLeft by the same amounts that went into it; a change to one sum needs
    // the same change in the other.
    const int indexLeft = cellsLeft - 4 - indexW;
    for (const ArrayModel::Chain& c : m.chains) {
        if (c.cells.empty()) continue;
        const Rect r = cells->CellRect(c.cells.front());
        const int y = r.top + h / 2;
        // Two chains from one slot: the second's arrow under the first.
        AddNamed(Point{indexLeft - 4 - kArrowLen, y}, Point{indexLeft - 4, y}, {c.name}, c.colour,
                 DsPointerMark::Names::Left);
    }
    for (const IndexMarks::Entry& e : m_Marks.entries()) {
        if (e.names.empty()) continue;
        const Rect r = cells->CellRect(e.cell);
        // The marks' arrows end left of the heads' room, so their names keep clear of the chains'
        // names on the same line.
        const int tip = indexLeft - 4 - headRoom;
        AddNamed(Point{tip - kArrowLen, r.top + h / 2}, Point{tip, r.top + h / 2}, e.names, kMarkClr,
                 DsPointerMark::Names::Left);
    }
    AddChains();
}

// Lanes are given out greedily over the links sorted by the slots they span. The cells must have
// been added before, since Cells() is dereferenced at once.
void TableView::AddChains() {
    const ArrayModel& m = m_Model;
    const DsCells& cells = *Cells();
    const int h = FieldHei();
    const int tableRight = m_Right;
    const int link = m.linkColumn;
    // Every link of every chain, then lanes for them: two links whose lines
    // meet or share a slot never share a lane.
    struct Link {
        std::size_t from;
        // Any negative value stands for outside; the drawing below then makes a stub instead of a
        // line to a slot.
        long long to;  // a slot, or outside the table
        int colour;
        bool wrong;
        int lane = 0;
    };
    std::vector<Link> links;
    for (const ArrayModel::Chain& c : m.chains) {
        // Written as k + 1 < size because this runs before the test for an empty chain, where size
        // - 1 would wrap round.
        for (std::size_t k = 0; k + 1 < c.cells.size(); ++k)
            links.push_back(Link{c.cells[k], static_cast<long long>(c.cells[k + 1]), c.colour, false});
        if (c.cells.empty()) continue;
        switch (c.end) {
            case ArrayModel::Chain::End::Null:
                break;
            case ArrayModel::Chain::End::Loop:
                // loopTo is a position in the chain, not a slot, so it goes through c.cells to
                // find the slot.
                links.push_back(Link{c.cells.back(), static_cast<long long>(c.cells[c.loopTo]), colour::kFault, true});
                break;
            case ArrayModel::Chain::End::Meets:
                links.push_back(Link{c.cells.back(), c.target, colour::kFault, true});
                break;
            case ArrayModel::Chain::End::Outside:
                // The target itself is no use as a row here, so -1 goes in and the stub takes the
                // value to show from m.links.
                links.push_back(Link{c.cells.back(), -1, colour::kFault, true});
                break;
        }
    }
    std::vector<std::size_t> order(links.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A span runs from the lower slot to the higher, whichever way the link points: 5 to 2 and 2
    // to 5 both give (2, 5). A link to outside takes up its own slot only.
    const auto span = [&](const Link& l) {
        const std::size_t to = l.to < 0 ? l.from : static_cast<std::size_t>(l.to);
        return std::make_pair(std::min(l.from, to), std::max(l.from, to));
    };
    // Only the indices are sorted, so the links are still drawn in the order of their chains.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return span(links[a]) < span(links[b]); });
    // (the last slot a lane is busy to, the lane), the soonest free first.
    std::priority_queue<std::pair<std::size_t, int>, std::vector<std::pair<std::size_t, int>>, std::greater<>> busy;
    std::vector<int> freeLanes;
    int lanes = 0;
    for (std::size_t i : order) {
        const auto s = span(links[i]);
        // The test is strict because links that share a slot must not share a lane. Spans 0-2, 2-4
        // and 3-5 get lanes 0, 1 and 0: the second finds lane 0 still busy at slot 2, the third
        // finds it free.
        while (!busy.empty() && busy.top().first < s.first) {
            freeLanes.push_back(busy.top().second);
            busy.pop();
        }
        int lane;
        if (!freeLanes.empty()) {
            // Sorted downwards, so that the back is the lowest free lane and links stay close to
            // the table.
            std::sort(freeLanes.begin(), freeLanes.end(), std::greater<>());
            lane = freeLanes.back();
            freeLanes.pop_back();
        } else {
            lane = lanes++;
        }
        links[i].lane = lane;
        busy.emplace(s.second, lane);
    }
    for (const Link& l : links) {
        // Without a link column the lines start from column 0.
        const Rect from = cells.FieldRect(l.from, link >= 0 ? link : 0);
        const int y0 = from.top + h / 2;
        const int laneX = tableRight + 8 + l.lane * kLaneGap;
        if (l.to < 0) {
            // Past the table: a stub out to the lanes' edge, with the value.
            const long long value = l.from < m.links.size() ? m.links[l.from] : 0;
            // The stub runs beyond the outermost lane, so that its text does not land on the
            // vertical lines of other links.
            const int end = tableRight + 8 + lanes * kLaneGap + 8;
            srcList.addArrow(from.right, y0, end, y0, l.colour);
            const std::string text = m.columns[static_cast<std::size_t>(std::max(link, 0))].name + " = " +
                                     std::to_string(value);
            srcList.addText(end + 3, y0 - g_nTextHei / 2, text.c_str(), l.colour);
            continue;
        }
        const Rect to = cells.FieldRect(static_cast<std::size_t>(l.to), link >= 0 ? link : 0);
        const int y1 = to.top + h / 2;
        // Four corners: out of the link's cell to the lane, along the lane, and back to the
        // target's cell. Lane 0 lies 8 pixels right of the table and lane 2 lies 20.
        const int xy[8] = {from.right, y0, laneX, y0, laneX, y1, to.right, y1};
        srcList.add(new DsPolyArrow(xy, 4, l.colour));
    }
    m_Right = tableRight + 8 + lanes * kLaneGap;
}

}  // namespace dsview
