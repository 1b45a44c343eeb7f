/*
 * Holds what the array views have in common: the caption, the record's fields and notes, and
 * helpers that place cells and pointers. The constructor resolves the current call's marks to
 * cells through the model. A derived view then calls AddFields, which draws the record and moves
 * the content top below it, before it lays out its cells there. PointersByCell divides the
 * pointers into those on a cell and those beyond the cells, which the views draw differently.
 */
#include "dsview/array/arrayview.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/recordheader.h"

namespace dsview {

int ArrayView::lineInterval = 12;

namespace {

DsFieldBox::Field boxKind(ArrayModel::Field::Kind kind) {
    switch (kind) {
        case ArrayModel::Field::Kind::Value:
            return DsFieldBox::Field::Value;
        case ArrayModel::Field::Kind::Pointer:
            return DsFieldBox::Field::Pointer;
        case ArrayModel::Field::Kind::Null:
            return DsFieldBox::Field::Null;
        case ArrayModel::Field::Kind::Array:
            // An array has no value of its own to show, so its box is blank; AddFields passes on
            // separately that it is an array.
            break;
    }
    return DsFieldBox::Field::Blank;
}

}  // namespace

ArrayView::ArrayView(const ArrayModel& model)
    : m_Model(model), m_FieldHei(g_nTextHei + 6), m_ContentTop(WinView::topMargin) {
    std::vector<std::string> problems;
    if (const Marks* marks = CallMarks())
        m_Marks = IndexMarks(*marks, model.size(), [&model](const void* p) { return model.cellAt(p); }, problems);
    SayMarkProblems(problems);
    AddCaption(m_Marks.legend());
    // Read again only now that the caption has been added.
    m_ContentTop = PictureTop();
}

void ArrayView::setConfig() {
    setWinConfig();
    // The entry holds the variable's address, so the setting is changed in place. It sits at index
    // 4, hence the count of 5 below.
    cfgInfoList[4] = cfgInfo{"line interval :", &lineInterval};
    DsConfig::setConfig(cfgInfoList, 5);
}

// Returns the boxes of the fields, or nothing when the model has none, and sets m_ContentTop as it
// goes, so it has to run before anything is placed by the content top.
std::vector<Rect> ArrayView::AddFields(int firstCenterX) {
    std::vector<Rect> cells;
    int below = PictureTop();
    // The notes stand right of the fields, clear of the arrows down from
    // their pointer cells; without fields, at the top.
    int noteLeft = WinView::leftMargin;
    int noteTop = PictureTop();
    if (!m_Model.fields.empty()) {
        std::vector<RecordField> fields;
        for (const ArrayModel::Field& f : m_Model.fields) {
            const bool array = f.kind == ArrayModel::Field::Kind::Array;
            fields.push_back(RecordField{f.name, boxKind(f.kind), f.text, f.wrong, array});
        }
        cells = addRecordFields(srcList, PictureTop(), m_FieldHei, firstCenterX, WinView::leftMargin, fields);
        // The names take a text line and 3 pixels above the boxes. With a text height of 16 and
        // boxes of 22, below is 41 under the picture's top and the first note starts at 22, level
        // with the text in the boxes.
        below = PictureTop() + g_nTextHei + 3 + m_FieldHei;
        for (const Rect& r : cells)
            noteLeft = std::max(noteLeft, r.right + 16);
        noteTop = below - m_FieldHei + (m_FieldHei - g_nTextHei) / 2;
    }
    for (const std::string& note : m_Model.notes) {
        srcList.addText(noteLeft, noteTop, note.c_str(), DsConfig::lineClr);
        noteTop += g_nTextHei + 4;
    }
    // Takes off the gap of 4 after the last note. A negative line interval counts as 0, so that
    // the cells cannot move up into the record.
    m_ContentTop = std::max(below, noteTop - 4) + std::max(lineInterval, 0);
    return cells;
}

// One width per column: the widest label, and the name if namesOver is set, plus 8, but at least
// minimum. With a minimum of 24, a widest text of 10 gives 24 and one of 30 gives 38.
std::vector<int> ArrayView::ColumnWidths(int minimum, bool namesOver) const {
    std::vector<int> widths;
    for (const ArrayModel::Column& c : m_Model.columns) {
        int widest = namesOver ? textwidth(c.name.c_str()) : 0;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const char* label = c.labels[i];
            if (label[0] != '\0') widest = std::max(widest, textwidth(label));
        }
        widths.push_back(std::max(widest + 8, minimum));
    }
    return widths;
}

const DsCells* ArrayView::AddCells(const DsCells::Layout& layout) {
    auto cells = std::make_unique<DsCells>(m_Model, layout, &m_Marks, DsConfig::lineClr, DsConfig::textClr);
    // The plain pointer is taken before ownership moves to srcList, and is good only while srcList
    // keeps the object. The cells are also given the address of m_Marks, so they depend on this
    // view.
    m_Cells = cells.get();
    srcList.add(std::move(cells));
    return m_Cells;
}

void ArrayView::AddDownArrow(const Rect& cell, int y) {
    const int x = cell.left + (cell.right - cell.left) / 2;
    srcList.addArrow(x, cell.top + (cell.bottom - cell.top) / 2, x, y, DsConfig::lineClr);
}

void ArrayView::AddNamed(Point tail, Point tip, const std::vector<std::string>& names, int colour,
                         DsPointerMark::Names place) {
    srcList.add(new DsPointerMark(tail.x, tail.y, tip.x, tip.y, names, colour, place));
}

// The map runs in ascending cell order, and the names on one cell keep the model's order. The
// entries in outside point into m_Model.pointers, which must stay unchanged while they are in use.
std::map<std::size_t, std::vector<std::string>> ArrayView::PointersByCell(
    std::vector<const ArrayModel::Pointer*>& outside) const {
    std::map<std::size_t, std::vector<std::string>> byCell;
    for (const ArrayModel::Pointer& p : m_Model.pointers) {
        // The test for a negative index comes first, as the cast would turn -1 into a huge number.
        if (p.index < 0 || static_cast<unsigned long long>(p.index) >= m_Model.size()) {
            outside.push_back(&p);
            continue;
        }
        byCell[static_cast<std::size_t>(p.index)].push_back(p.name);
    }
    return byCell;
}

int ArrayView::MostPointers() const {
    int most = 0;
    std::vector<const ArrayModel::Pointer*> outside;
    for (const auto& cell : PointersByCell(outside))
        most = std::max(most, static_cast<int>(cell.second.size()));
    // Pointers beyond the cells count as one together, however many there are: three names on one
    // cell and two outside give 3, two outside alone give 1.
    return std::max(most, outside.empty() ? 0 : 1);
}

std::string ArrayView::EdgeText(const ArrayModel::Pointer& p) {
    return p.text.empty() ? p.name + " = " + std::to_string(p.index) : p.text;
}

void ArrayView::AddEdgePointer(const ArrayModel::Pointer& p, Point tail, Point tip, Point textAt) {
    // Red when it is wrong; an empty stack's top of -1 is no slip.
    const int clr = p.wrong ? colour::kFault : DsConfig::lineClr;
    srcList.addArrow(tail.x, tail.y, tip.x, tip.y, clr);
    const std::string text = EdgeText(p);
    srcList.addText(textAt.x, textAt.y, text.c_str(), clr);
}

}  // namespace dsview
