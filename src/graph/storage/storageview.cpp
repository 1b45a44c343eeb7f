/*
 * Common ground for views that draw a graph as it lies in storage: a record on top, a column of
 * vertex heads, and boxes joined by arrows. The constructor resolves the marks, and AddHeader
 * draws the record and settles m_RowsTop, so it belongs before the rows. Links are drawn in one of
 * two ways. PlaceHeads and PlaceBoxes note taken cells through Occupy, which AddPointer consults
 * to pick a path; or GridOf, MakeRouter, AddGridLink, PlaceGrid and AddRoutes leave the paths to a
 * StorageRouter. AddBox hands a finished box to srcList and records it for VertexBox and
 * StorageBox.
 */
#include "dsview/graph/storage/storageview.h"

#include <algorithm>
#include <map>
#include <utility>

#include "dsview/draw/dsbar.h"
#include "dsview/draw/dspolyarrow.h"
#include "dsview/draw/dsroutes.h"
#include "dsview/graph/graphmarks.h"
#include "dsview/platform/graphics.h"
#include "dsview/structures.h"
#include "dsview/view/callstate.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

// Width of the gap between columns, and also the room that AddPointer's vertical lanes divide
// among themselves: 24 gives four lanes.
int StorageView::arrowLength = 24;
// Height of the gap between rows, shared out to horizontal lanes: 18 gives three. It is
// configurable, so the layout sums clamp it at 0 where a negative value would pull rows into each
// other.
int StorageView::rowInterval = 18;

namespace {

// Counts bytes, not characters, at a fixed width per byte: six bytes at a width of 8 give 48
// pixels.
int textWidthOf(const std::string& text) {
    return static_cast<int>(text.size()) * g_nTextWidth;
}

// A null result means the stored value is none of the four kinds; CountFields then prints the raw
// number and flags the field.
const char* kindName(int kind) {
    switch (kind) {
        case DG:
            return "DG";
        case DN:
            return "DN";
        case UDG:
            return "UDG";
        case UDN:
            return "UDN";
        default:
            return nullptr;
    }
}

}  // namespace

// Both box tables get their full size here, filled with null, and AddBox enters the boxes as they
// are drawn. m_RowsTop is provisional: it moves to PictureTop() once the caption is in, and
// AddHeader moves it again.
StorageView::StorageView(const GraphModel& model)
    : m_Model(model),
      m_FieldHei(g_nTextHei + 6),
      m_RowsTop(WinView::topMargin),
      m_VertexBoxes(static_cast<std::size_t>(model.vertexCount()), nullptr),
      m_StorageBoxes(model.boxes.size(), nullptr) {
    // The key is announced under the same condition that OnKey tests, so no hint appears for a key
    // that would be ignored.
    if (CallState::current() != nullptr) m_pHint->AddKey("s", "Circle", "back to the vertices on a circle");
    // The call's marks: the caption and legend above the record, room left
    // of the vertices for the pointer marks.
    std::vector<std::string> problems;
    m_Marks = resolveGraphMarks(model, problems);
    SayMarkProblems(problems);
    AddCaption(m_Marks.legend());
    m_RowsTop = PictureTop();
    if (m_Marks.mostNames() > 0)
        m_MarkLeft = kVertexMarkLen + widestVertexName(m_Marks, model.vertexCount()) + 4;
    m_BoxColours = highlightedBoxes(model, m_Marks);
}

// The entries hold the addresses of the static settings, so a change reaches all storage views.
// The count 6 covers indices 0 to 5, of which 4 and 5 are written here; a further setting needs
// index 6 and a count of 7.
void StorageView::setConfig() {
    setWinConfig();
    cfgInfoList[4] = cfgInfo{"storage arrow length :", &arrowLength};
    cfgInfoList[5] = cfgInfo{"storage row interval :", &rowInterval};
    DsConfig::setConfig(cfgInfoList, 6);
}

// Leaving the storage view is a change of state, not of this object: the flag is cleared and
// Rebuild is returned. The null test has to precede the write through state.
WinView::KeyAction StorageView::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (ch != 's' || state == nullptr) return KeyAction::Ignored;
    state->storageView = false;
    return KeyAction::Rebuild;
}

// Null stands both for an index out of range and for a vertex whose box has not been added yet.
// The pointer is borrowed; srcList received the box.
const DsFieldBox* StorageView::VertexBox(int v) const {
    return v >= 0 && static_cast<std::size_t>(v) < m_VertexBoxes.size() ? m_VertexBoxes[static_cast<std::size_t>(v)]
                                                                         : nullptr;
}

const DsFieldBox* StorageView::StorageBox(int b) const {
    return b >= 0 && static_cast<std::size_t>(b) < m_StorageBoxes.size() ? m_StorageBoxes[static_cast<std::size_t>(b)]
                                                                         : nullptr;
}

// Builds the count cells in record order: vexnum, then the arc count and the kind where the record
// has them. The last value of an entry flags it as wrong, so a vexnum of 7 with 5 vertices in the
// model is flagged.
std::vector<StorageView::HeaderField> StorageView::CountFields(const char* arcCount) const {
    const GraphModel::Fields& f = m_Model.fields;
    // A vexnum beyond what the vertex array holds was not followed.
    std::vector<HeaderField> out{HeaderField{"vexnum", DsFieldBox::Field::Value, std::to_string(m_Model.vexnum),
                                             m_Model.vexnum != m_Model.vertexCount()}};
    if (f.hasArcCount)
        out.push_back(HeaderField{ArcCountName(arcCount), DsFieldBox::Field::Value, std::to_string(m_Model.arcnum),
                                  false});
    if (f.hasKind) {
        const char* kind = kindName(m_Model.storedKind);
        out.push_back(HeaderField{"kind", DsFieldBox::Field::Value,
                                  kind != nullptr ? kind : std::to_string(m_Model.storedKind), kind == nullptr});
    }
    return out;
}

// A positive inlineExtent means that the array lies inside the record, so the cell is blank and
// named like "name[20]". That test comes first; null matters only for an array reached through a
// pointer.
StorageView::HeaderField StorageView::ArrayField(const std::string& name, bool null, int inlineExtent) {
    if (inlineExtent > 0)
        return HeaderField{name + "[" + std::to_string(inlineExtent) + "]", DsFieldBox::Field::Blank, "", false, true};
    return HeaderField{name, null ? DsFieldBox::Field::Null : DsFieldBox::Field::Pointer, "", false};
}

const char* StorageView::ArcCountName(const char* formName) const {
    return m_Model.fields.arcCount != nullptr ? m_Model.fields.arcCount : formName;
}

// Draws the record's cells, then the templates and the note below them, and finally sets m_RowsTop
// beneath whatever was drawn. The returned cells match the fields by index, so callers can start
// arrows from them.
std::vector<Rect> StorageView::AddHeader(int firstCenterX, const std::vector<HeaderField>& fields,
                                         const std::string& note, const std::vector<int>& atLeast,
                                         const std::vector<Template>& templates) {
    const int h = m_FieldHei;
    const int cellTop = PictureTop() + g_nTextHei + 3;
    const std::vector<Rect> cells =
        addRecordFields(srcList, PictureTop(), h, firstCenterX, ContentLeft(), fields, atLeast);
    int below = cellTop + h;
    // cells must not be empty here, since the left edge starts from cells.front().
    if ((!note.empty() || !templates.empty()) && !cells.empty()) {
        // Lines of their own, right of the pointer cells' arrows down.
        int left = cells.front().right;
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (fields[k].kind != DsFieldBox::Field::Value) left = std::max(left, cells[k].right);
        left += 12;
        // Kept at least one pixel right of left, so that a narrow window still gives a usable
        // line.
        const int right = std::max(left + 1, m_MaxX - rightMargin);
        int x = left;
        int y = below + 4;
        int lineHei = g_nTextHei;
        // Wraps before an item that would pass the right edge. With left 100, right 300 and x at
        // 240, a width of 80 would reach 320, so the item starts a new line at 100. The test x >
        // left keeps an item wider than the whole line where it is, instead of leaving an empty
        // line above it. The height falls back to that of text, as the new line may hold just the
        // note.
        auto place = [&](int width) {
            if (x > left && x + width > right) {
                x = left;
                y += lineHei + 4;
                lineHei = g_nTextHei;
            }
        };
        for (const Template& t : templates) {
            const int labelW = textWidthOf(t.label) + 4;
            int boxW = 0;
            for (const auto& field : t.fields)
                boxW += textWidthOf(field.first) + 6;
            place(labelW + boxW);
            srcList.addText(x, y + (h - g_nTextHei) / 2, t.label.c_str(), DsConfig::lineClr);
            auto box = std::make_unique<DsFieldBox>(x + labelW, y, h, DsConfig::lineClr);
            for (const auto& field : t.fields)
                box->AddValue(textWidthOf(field.first) + 6, field.first.c_str(), field.second);
            srcList.add(std::move(box));
            x += labelW + boxW + 16;
            // A line with a template is as tall as a box; the note is centred on this height and
            // the next line starts below it.
            lineHei = std::max(lineHei, h);
        }
        if (!note.empty()) {
            place(textWidthOf(note));
            srcList.addText(x, y + (lineHei - g_nTextHei) / 2, note.c_str(), DsConfig::lineClr);
        }
        // With a rowInterval of 18 and a text height of 16, the first row starts 40 pixels below
        // this point: 18 for the gap, 16 for a mark's text and 6 to spare.
        below = y + lineHei;
    }
    // Room below for the lanes above the first row and a loop mark there.
    m_RowsTop = below + std::max(rowInterval, 0) + g_nTextHei + 6;
    return cells;
}

// A text counts for at most 15 characters plus 6 pixels of padding, so one long label cannot
// stretch the column. At a character width of 8, a label of 20 characters asks for 126 pixels, not
// 166.
int StorageView::FieldWidth(const std::vector<std::string>& texts, int minimum) {
    int width = minimum;
    for (const std::string& t : texts)
        width = std::max(width, std::min(textWidthOf(t), 15 * g_nTextWidth) + 6);
    return width;
}

// Leaves room for the widest index, that of the last vertex: 12 vertices reserve two digits for
// "11". An empty graph reserves the width of "0". AddIndex sets its text 4 pixels left of the
// column, which leaves 2 pixels before the widest one.
int StorageView::VertexColumnLeft() const {
    return ContentLeft() + textWidthOf(std::to_string(std::max(m_Model.vertexCount() - 1, 0))) + 6;
}

void StorageView::AddIndex(int row, int x, int top) {
    const std::string text = std::to_string(row);
    srcList.addText(x - 4 - textWidthOf(text), top + (m_FieldHei - g_nTextHei) / 2, text.c_str(),
                    DsConfig::lineClr);
}

std::string StorageView::NotReadNote(const char* countName, const char* what) const {
    return std::string("(") + ArcCountName(countName) + " 0: the " + what + " are not read)";
}

// The pointers argument is the number of link fields after the data field, each a square of the
// field height. It has to agree with AddHead, which draws two with withOut and one without.
StorageView::HeadColumn StorageView::PlaceHeadColumn(int pointers) const {
    HeadColumn heads;
    heads.left = VertexColumnLeft();
    heads.dataW = FieldWidth(m_Model.labels, DsConfig::nodeMinLen);
    heads.right = heads.left + heads.dataW + pointers * m_FieldHei;
    return heads;
}

std::vector<Rect> StorageView::AddListHeader(const HeadColumn& heads, const char* arrayName,
                                             const char* countName, const char* what,
                                             const std::vector<Template>& templates) {
    const GraphModel& m = m_Model;
    std::string note;
    // The note explains blank link fields. A null vertex array shows its own null cell, so it gets
    // no note.
    if (!m.arcsRead && !m.vertexArrayNull) note = NotReadNote(countName, what);
    std::vector<HeaderField> header{ArrayField(arrayName, m.vertexArrayNull, m.fields.vertexArrayInline)};
    for (const HeaderField& field : CountFields(countName))
        header.push_back(field);
    return AddHeader(heads.left + heads.dataW / 2, header, note, {}, templates);
}

// The result is indexed by vertex. Column -1 is the vertex array throughout, which leaves 0 and up
// to the boxes.
std::vector<StorageView::Slot> StorageView::PlaceHeads(const HeadColumn& heads) {
    std::vector<Slot> slots;
    for (int i = 0; i < m_Model.vertexCount(); ++i) {
        const int top = RowTop(i);
        slots.push_back(Slot{Rect{heads.left, top, heads.right, top + m_FieldHei}, i, -1});
        Occupy(slots.back());
    }
    return slots;
}

// rows and cols run parallel, one entry per storage box, and slot k of the result belongs to box
// k; AddLink relies on that when it indexes by link.box.
std::vector<StorageView::Slot> StorageView::PlaceBoxes(const HeadColumn& heads, int width,
                                                       const std::vector<int>& rows,
                                                       const std::vector<int>& cols) {
    int columns = 0;
    for (int c : cols)
        columns = std::max(columns, c + 1);
    m_ArrayRight = heads.right;
    m_ColLefts.resize(static_cast<std::size_t>(columns));
    // Columns are evenly spaced: with heads.right 100, arrowLength 24 and width 60, column 0
    // starts at 124 and column 1 at 208.
    for (int c = 0; c < columns; ++c)
        m_ColLefts[static_cast<std::size_t>(c)] = heads.right + arrowLength + c * (width + arrowLength);
    std::vector<Slot> slots;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int left = m_ColLefts[static_cast<std::size_t>(cols[k])];
        const int top = RowTop(rows[k]);
        slots.push_back(Slot{Rect{left, top, left + width, top + m_FieldHei}, rows[k], cols[k]});
        Occupy(slots.back());
    }
    return slots;
}

// Gives each box a row by end[0] and a column by end[1]. Ends that are not vertices go to row n or
// behind the vertex columns, which adds a row below the last vertex. Parallel arcs would share a
// cell, so a column is split by count: boxes (0,1), (0,1) and (0,2) get the keys (1,0), (1,1) and
// (2,0), hence columns 0, 1 and 2 of row 0.
StorageView::Grid StorageView::GridOf() const {
    const GraphModel& m = m_Model;
    const int n = m.vertexCount();
    Grid grid;
    std::map<std::pair<int, int>, int> taken;  // (row, column key) -> boxes placed there
    std::vector<std::pair<int, int>> keys;     // (column key, its n-th box in the cell)
    grid.rowCount = n;
    for (const GraphModel::Box& b : m.boxes) {
        const int row = m.hasVertex(b.end[0]) ? b.end[0] : n;
        const int colKey = m.hasVertex(b.end[1]) ? b.end[1] : n;
        grid.rows.push_back(row);
        grid.rowCount = std::max(grid.rowCount, row + 1);
        // The post-increment hands out the number of boxes already in the cell, so the first gets
        // 0 and a duplicate gets 1.
        keys.emplace_back(colKey, taken[{row, colKey}]++);
    }
    std::vector<std::pair<int, int>> columns = keys;
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    // Columns are numbered by position in the sorted, duplicate-free key list, so a vertex that no
    // box ends at takes up no column.
    for (const std::pair<int, int>& key : keys)
        grid.cols.push_back(
            static_cast<int>(std::lower_bound(columns.begin(), columns.end(), key) - columns.begin()));
    grid.colCount = static_cast<int>(columns.size());
    return grid;
}

// Tells the router which cells are taken, using the numbering of the slots: heads in column -1,
// boxes from 0.
StorageRouter StorageView::MakeRouter(const Grid& grid) const {
    StorageRouter router(grid.rowCount, grid.colCount);
    for (int i = 0; i < m_Model.vertexCount(); ++i)
        router.Occupy(i, -1);
    for (std::size_t k = 0; k < grid.rows.size(); ++k)
        router.Occupy(grid.rows[k], grid.cols[k]);
    return router;
}

// A link without a box in the grid has no target cell and adds nothing, which also keeps the index
// into grid.rows in range.
void StorageView::AddGridLink(StorageRouter& router, int row, int col, int fieldX, bool rightmost,
                              const GraphModel::Link& link, const Grid& grid, StorageRouter::Side side) {
    if (link.box < 0 || static_cast<std::size_t>(link.box) >= grid.rows.size()) return;
    const std::size_t to = static_cast<std::size_t>(link.box);
    // A fault outranks the side, so a wrong link entering from the top still shows as a fault.
    const int colour = link.wrong ? colour::kFault
                       : side == StorageRouter::Side::Top ? colour::kSecondLink
                                                          : DsConfig::lineClr;
    router.Add(StorageRouter::Pointer{row, col, fieldX, rightmost, grid.rows[to], grid.cols[to], side, colour,
                                      link.wrong});
}

// Turns grid cells into pixels, widening a gap where the router asks for more than the configured
// distance. AddRoutes copies m_RowTops and m_ColLefts, so it has to follow. Unlike PlaceBoxes this
// does not call Occupy: the router keeps its own record of taken cells.
std::vector<StorageView::Slot> StorageView::PlaceGrid(const HeadColumn& heads, int width, const Grid& grid,
                                                      const StorageRouter& router) {
    const int h = m_FieldHei;
    const int interval = std::max(rowInterval, 0);
    m_RowTops.assign(static_cast<std::size_t>(grid.rowCount), 0);
    // Row 0 where it stands in the other views, lower when its gap needs more.
    int top = m_RowsTop - interval + std::max(interval, router.RowGapRoom(0));
    // Gap r lies above row r. With m_RowsTop 100, an interval of 18 and a room of 30 for gap 0,
    // row 0 starts at 112; with a room of 10 it stays at 100.
    for (int r = 0; r < grid.rowCount; ++r) {
        m_RowTops[static_cast<std::size_t>(r)] = top;
        top += h + std::max(interval, router.RowGapRoom(r + 1));
    }
    m_ArrayRight = heads.right;
    m_ColLefts.assign(static_cast<std::size_t>(grid.colCount), 0);
    int left = heads.right;
    for (int c = 0; c < grid.colCount; ++c) {
        // With heads.right 100, arrowLength 24, width 60 and rooms of 10 and 40, the columns start
        // at 124 and 224.
        left += std::max(arrowLength, router.ColGapRoom(c));
        m_ColLefts[static_cast<std::size_t>(c)] = left;
        left += width;
    }
    std::vector<Slot> slots;
    for (std::size_t k = 0; k < grid.rows.size(); ++k) {
        const int l = m_ColLefts[static_cast<std::size_t>(grid.cols[k])];
        const int t = RowTop(grid.rows[k]);
        slots.push_back(Slot{Rect{l, t, l + width, t + h}, grid.rows[k], grid.cols[k]});
    }
    return slots;
}

// The router must be the one whose gap rooms PlaceGrid used, or the routes would not fit the gaps.
void StorageView::AddRoutes(const StorageRouter& router, const HeadColumn& heads, int firstFieldWidth) {
    StorageRouter::Geometry g;
    g.rowTops = m_RowTops;
    // The heads go first, so the router's column c is found at index c + 1.
    g.colLefts.push_back(heads.left);
    g.colLefts.insert(g.colLefts.end(), m_ColLefts.begin(), m_ColLefts.end());
    g.boxHeight = m_FieldHei;
    g.firstGapTop = m_RowsTop - std::max(rowInterval, 0);
    g.firstFieldWidth = firstFieldWidth;
    auto routes = std::make_unique<DsRoutes>();
    router.Route(g, *routes);
    if (routes->Count() > 0) srcList.add(std::move(routes));
}

void StorageView::AddLoopMark(const GraphModel::Link& link, Point field, const Rect& fromBox, const Rect& toBox) {
    if (link.loopMark <= 0) return;
    // The mark of the lists: "#k" by the link that goes back, and above
    // the box it goes back to.
    const std::string mark = "#" + std::to_string(link.loopMark);
    // The text starts g_nTextHei + 2 above the box; for row 0 it fits into the room that AddHeader
    // leaves below the record.
    srcList.addText(field.x + 3, fromBox.top - g_nTextHei - 2, mark.c_str(), colour::kFault);
    srcList.addText(toBox.left, toBox.top - g_nTextHei - 2, mark.c_str(), colour::kFault);
}

// The data field has to be added first, because AddBox paints a vertex's highlight on field 0.
void StorageView::AddHead(int v, const Slot& slot, const HeadColumn& heads, bool withOut) {
    const GraphModel& m = m_Model;
    AddIndex(v, slot.box.left, slot.box.top);
    auto box = std::make_unique<DsFieldBox>(slot.box.left, slot.box.top, m_FieldHei, DsConfig::lineClr);
    box->AddValue(heads.dataW, m.labels[static_cast<std::size_t>(v)].c_str(), DsConfig::textClr);
    // Without the arcs there are no heads; their fields stay blank.
    const GraphModel::Head none{};
    // Without the arcs, m.heads is not indexed at all. The reference binds to a local that lives
    // to the end of the function.
    const GraphModel::Head& head = m.arcsRead ? m.heads[static_cast<std::size_t>(v)] : none;
    AddLinkField(*box, head.first);
    if (withOut) AddLinkField(*box, head.out);
    AddBox(std::move(box), -1, v);
}

// Records a cell twice, by row and by column, for the tests of rowFreeBetween and colFreeBetween.
// Column -1 is stored at index 0 of m_ColRows. Appending breaks the order that those searches
// need, hence the reset of m_Sorted.
void StorageView::Occupy(const Slot& slot) {
    const std::size_t row = static_cast<std::size_t>(std::max(slot.row, 0));
    const std::size_t col = static_cast<std::size_t>(slot.col + 1);
    if (m_RowCols.size() <= row) m_RowCols.resize(row + 1);
    if (m_ColRows.size() <= col) m_ColRows.resize(col + 1);
    m_RowCols[row].push_back(slot.col);
    m_ColRows[col].push_back(slot.row);
    m_Sorted = false;
}

// Whether the arcs were read is asked first, so that an unread link shows blank and is not taken
// for a null one.
void StorageView::AddLinkField(DsFieldBox& box, const GraphModel::Link& link) const {
    if (!m_Model.arcsRead) {
        box.AddBlank(m_FieldHei);
    } else if (link.box < 0) {
        box.AddNull(m_FieldHei);
    } else {
        box.AddPointer(m_FieldHei);
    }
}

// Pass -1 for the role that does not apply. The raw pointer is taken before the box is moved into
// srcList; it serves the lookup tables and is returned without ownership. Fills must be added
// before the box, or they would cover it.
DsFieldBox* StorageView::AddBox(std::unique_ptr<DsFieldBox> box, int storageBox, int vertex) {
    DsFieldBox* p = box.get();
    // Highlights go under the box: a vertex's data field, an arc's whole box.
    const Rect r = p->GetRect();
    if (vertex >= 0 && !m_Marks.empty() && p->FieldCount() > 0) {
        const int fill = m_Marks.vertexColour(vertex);
        if (fill >= 0) {
            srcList.add(new DsBar(p->FieldLeft(0), r.top, p->FieldRight(0), r.bottom, fill));
            if (p->KindOf(0) == DsFieldBox::Field::Value && p->TextColourOf(0) != colour::kFault)
                p->SetTextColour(0, colour::textOnFill(fill));
        }
    }
    // m_BoxColours may be shorter than the list of boxes, and a negative entry means no highlight;
    // both leave the box plain.
    if (storageBox >= 0 && static_cast<std::size_t>(storageBox) < m_BoxColours.size() &&
        m_BoxColours[static_cast<std::size_t>(storageBox)] >= 0) {
        const int fill = m_BoxColours[static_cast<std::size_t>(storageBox)];
        srcList.add(new DsBar(r.left, r.top, r.right, r.bottom, fill));
        // Every value reads on the fill; a fault's red and the null mark stay.
        for (int i = 0; i < p->FieldCount(); ++i)
            if (p->KindOf(i) == DsFieldBox::Field::Value && p->TextColourOf(i) != colour::kFault)
                p->SetTextColour(i, colour::textOnFill(fill));
    }
    if (vertex >= 0 && static_cast<std::size_t>(vertex) < m_VertexBoxes.size())
        m_VertexBoxes[static_cast<std::size_t>(vertex)] = p;
    if (storageBox >= 0 && static_cast<std::size_t>(storageBox) < m_StorageBoxes.size())
        m_StorageBoxes[static_cast<std::size_t>(storageBox)] = p;
    srcList.add(std::move(box));
    if (vertex >= 0) AddVertexPointers(vertex, p->CenterY());
    return p;
}

void StorageView::AddVertexPointers(int vertex, int centerY) {
    const std::vector<std::string>* names = m_Marks.empty() ? nullptr : m_Marks.names(vertex);
    if (names == nullptr) return;
    // Onto the row's index, left of the vertex, the names before the arrow.
    const int tipX = ContentLeft();
    srcList.add(new DsPointerMark(tipX - kVertexMarkLen, centerY, tipX, centerY, *names, kMarkClr,
                                  DsPointerMark::Names::Left));
}

// Looks for a box strictly between the two columns: the first one beyond the smaller must be at or
// past the larger. With boxes at -1, 0, 2 and 3, the way from 0 to 2 is free, but from -1 to 2 it
// meets 0. The list must be sorted, which AddPointer sees to.
bool StorageView::rowFreeBetween(int row, int colA, int colB) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_RowCols.size()) return true;
    const std::vector<int>& cols = m_RowCols[static_cast<std::size_t>(row)];
    const auto it = std::upper_bound(cols.begin(), cols.end(), std::min(colA, colB));
    return it == cols.end() || *it >= std::max(colA, colB);
}

// The same search along a column, whose list stands at col + 1.
bool StorageView::colFreeBetween(int col, int rowA, int rowB) const {
    const std::size_t c = static_cast<std::size_t>(col + 1);
    if (c >= m_ColRows.size()) return true;
    const std::vector<int>& rows = m_ColRows[c];
    const auto it = std::upper_bound(rows.begin(), rows.end(), std::min(rowA, rowB));
    return it == rows.end() || *it >= std::max(rowA, rowB);
}

// Gives the right end of the gap before a column, from which lanes are counted leftwards. Column
// -1 falls through to the gap just right of the vertex array.
int StorageView::colGapLeft(int col) const {
    if (col >= 0 && static_cast<std::size_t>(col) < m_ColLefts.size()) return m_ColLefts[static_cast<std::size_t>(col)];
    return m_ArrayRight + arrowLength;
}

// Arrows that share a gap take lanes a few pixels apart, so that each can
// be followed; many wrap round.
int StorageView::lane(std::vector<int>& uses, int index, int room) {
    // Negative indices share the counter of gap 0. The counters last from call to call, so the
    // order in which links are drawn decides their lanes.
    if (index < 0) index = 0;
    if (uses.size() <= static_cast<std::size_t>(index)) uses.resize(static_cast<std::size_t>(index) + 1, 0);
    const int k = uses[static_cast<std::size_t>(index)]++;
    // Too narrow for separate lanes: the arrows share the middle, or offset 0 if the room is
    // negative.
    if (room < 10) return std::max(room / 2, 0);
    // A room of 18 gives 3 lanes at offsets 4, 8 and 12, and the fourth arrow is back at 4. The
    // last offset is at most room - 6, so a lane keeps clear of the boxes on the far side.
    const int lanes = (room - 10) / 4 + 1;
    return 4 + (k % lanes) * 4;
}

// Tries a straight arrow first, along the row or the column, and otherwise bends through the gaps.
// Slots should be occupied before the first link is drawn, since a box noted later cannot affect a
// path already chosen.
void StorageView::AddPointer(Point f, const Slot& from, bool rightmost, const Slot& to, const GraphModel::Link& link) {
    if (!m_Sorted) {
        for (std::vector<int>& cols : m_RowCols)
            std::sort(cols.begin(), cols.end());
        for (std::vector<int>& rows : m_ColRows)
            std::sort(rows.begin(), rows.end());
        m_Sorted = true;
    }
    const int colour = link.wrong ? RED : DsConfig::lineClr;
    const Rect& t = to.box;
    const int h = m_FieldHei;
    // Without rightmost, an arrow starting from an inner field would run across the fields to its
    // right in the same box.
    if (to.row == from.row && to.col > from.col && rightmost && t.left > f.x &&
        rowFreeBetween(from.row, from.col, to.col)) {
        // The next box of the row: straight across the gap, as in the lists.
        srcList.addArrow(f.x, f.y, t.left, f.y, colour);
    } else if (to.col == from.col && to.row != from.row && f.x > t.left && f.x < t.right &&
               colFreeBetween(from.col, from.row, to.row)) {
        // A box of the same column with nothing between: straight up or down.
        srcList.addArrow(f.x, f.y, f.x, to.row > from.row ? t.top : t.bottom, colour);
    } else {
        // Into the gap below the row (above it, for a target in a row above),
        // along it, up or down a gap between columns where the target is in
        // another row still, and into the target's top (from above) or bottom
        // (from below), near its left end.
        int xy[2 * DsPolyArrow::kMaxPoints];
        // Counts ints, not points, hence the k / 2 below. The longest path pushes six points,
        // which kMaxPoints has to cover.
        int k = 0;
        auto push = [&](int x, int y) {
            xy[k++] = x;
            xy[k++] = y;
        };
        const bool up = to.row < from.row;
        // Gap r is above row r, so the one below is from.row + 1. Arrows going up from row 3 and
        // down from row 2 both use gap 3 and draw on one counter.
        const int y1 = up ? RowTop(from.row) - lane(m_RowGapUses, from.row, rowInterval)
                          : RowTop(from.row) + h + lane(m_RowGapUses, from.row + 1, rowInterval);
        // Six pixels in, or a third of a narrow box, but at least 1: widths of 60, 9 and 2 give 6,
        // 3 and 1.
        const int tx = t.left + std::max(std::min(6, (t.right - t.left) / 3), 1);
        // A target in the same row is reached from the gap below it, so the arrow enters at the
        // bottom, as it does when coming from a lower row.
        const int enter = up || to.row == from.row ? t.bottom : t.top;
        push(f.x, f.y);
        push(f.x, y1);
        // For a neighbouring row, y1 already lies in the gap next to the target: from row 2 to row
        // 3 it is gap 3, right above row 3. No vertical stretch between columns is needed.
        if (to.row == from.row || to.row == from.row + 1 || to.row == from.row - 1) {
            push(tx, y1);
            push(tx, enter);
        } else {
            // The vertical stretch runs just before the target's column; the + 1 gives column -1
            // the counter at index 0.
            const int xc = colGapLeft(to.col) - lane(m_ColGapUses, to.col + 1, arrowLength);
            const int y2 = up ? t.bottom + lane(m_RowGapUses, to.row + 1, rowInterval)
                              : t.top - lane(m_RowGapUses, to.row, rowInterval);
            push(xc, y1);
            push(xc, y2);
            push(tx, y2);
            push(tx, enter);
        }
        srcList.add(new DsPolyArrow(xy, k / 2, colour));
    }
    AddLoopMark(link, f, from.box, t);
}

// x is the middle of the link field; the height is the middle of the box. slots must be indexed by
// storage box, and a null link draws nothing.
void StorageView::AddLink(const Slot& from, int x, bool rightmost, const GraphModel::Link& link,
                          const std::vector<Slot>& slots) {
    if (link.box < 0) return;
    AddPointer(Point{x, from.box.top + m_FieldHei / 2}, from, rightmost,
               slots[static_cast<std::size_t>(link.box)], link);
}

// Drops straight from the middle of the cell and takes nothing but the top from box, so the cell
// must already stand over its target.
void StorageView::AddDownArrow(const Rect& cell, const Rect& box) {
    const int x = cell.left + (cell.right - cell.left) / 2;
    const int y = cell.top + (cell.bottom - cell.top) / 2;
    srcList.addArrow(x, y, x, box.top, DsConfig::lineClr);
}

}  // namespace dsview
