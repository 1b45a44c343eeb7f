/*
 * Draws the array as a ring, with cell 0 at the top and the others following clockwise. The
 * constructor sizes the ring from the number and width of the cells, places the record above it,
 * and adds the boxes, the indices and the arrows. The record's pointers reach out from the middle
 * and the marks come in from beyond the indices, so the two don't cross. At turns a cell number
 * and a radius into a point, and everything on the ring is placed through it, which is why
 * m_Centre, m_Radius and m_CellW are set first.
 */
#include "dsview/array/ringview.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "dsview/draw/dsbar.h"
#include "dsview/draw/dsfieldbox.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/callstate.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

RingView::RingView(const ArrayModel& model) : ArrayView(model) {
    // The key is offered under the same condition on which OnKey accepts it.
    if (CallState::current() != nullptr) m_pHint->AddKey("r", "Row", "the cells as a row");
    const ArrayModel& m = m_Model;
    const int h = FieldHei();
    const std::size_t n = m.size();
    const std::vector<int> widths = ColumnWidths(2 * g_nTextWidth + 8, false);
    // The ring shows the first column only, so its width alone counts.
    m_CellW = widths.empty() ? 2 * g_nTextWidth + 8 : widths[0];
    // Room round the ring: the boxes side by side with a gap, and never
    // less than will hold the pointers' names in the middle.
    const double around = static_cast<double>(n) * (m_CellW + 10);
    // The circumference divided by two pi. With cells 40 wide and 22 high, 32 of them need 1600 /
    // 6.28, a radius of 254; 16 need only 127 and get the minimum of 154.
    m_Radius = std::max(7 * h, static_cast<int>(around / kTwoPi));
    int widestMark = 0;
    for (const IndexMarks::Entry& e : m_Marks.entries())
        for (const std::string& name : e.names)
            widestMark = std::max(widestMark, DsPointerMark::NameWidth(name));
    // The room beyond the ring for half boxes, indices and marks; the part for marks is added only
    // if one has a name.
    const int outside = h + 2 * g_nTextHei + 8 + (widestMark > 0 ? 20 + widestMark : 0);
    // Has to come before ContentTop() is used for the centre. The first field sits close to the
    // left margin, so that the line down from it passes left of the ring.
    const std::vector<Rect> fieldCells = AddFields(WinView::leftMargin + 12);
    m_Centre = Point{WinView::leftMargin + outside + m_CellW / 2 + m_Radius, ContentTop() + outside + m_Radius};
    if (n == 0) {
        srcList.addText(WinView::leftMargin, ContentTop(), "(no cells)", DsConfig::lineClr);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Rect r = CellBox(i);
        // The model must hold a state for every cell here. A deleted cell is filled like an unused
        // one, as anything but Used is.
        const bool used = m.states[i] == ArrayModel::State::Used;
        int fill = used ? -1 : colour::kUnusedFill;
        if (const IndexMarks::Entry* e = m_Marks.find(i))
            if (e->colour >= 0) fill = e->colour;
        if (fill >= 0) srcList.add(new DsBar(r.left, r.top, r.right, r.bottom, fill));
        auto box = std::make_unique<DsFieldBox>(r.left, r.top, h, DsConfig::lineClr);
        const bool wrong = m.isWrong(i, 0);
        // A cell not in use shows its value only if that is marked wrong.
        const char* label = used || wrong ? m.columns[0].labels[i] : "";
        const int text = wrong ? colour::kFault : fill >= 0 ? colour::textOnFill(fill) : DsConfig::textClr;
        box->AddValue(m_CellW, label, text);
        srcList.add(std::move(box));
        const Point at = At(i, m_Radius + h + 4);
        const std::string index = std::to_string(i);
        srcList.addText(at.x - textwidth(index.c_str()) / 2, at.y - g_nTextHei / 2, index.c_str(), DsConfig::lineClr);
    }
    // The record's pointer to the cells, down and across onto cell 0.
    if (!m.fields.empty() && m.fields[0].kind == ArrayModel::Field::Kind::Pointer && !fieldCells.empty()) {
        const Rect& f = fieldCells[0];
        const Rect first = CellBox(0);
        const int x = f.left + (f.right - f.left) / 2;
        const int y = first.top + h / 2;
        srcList.addLine(x, f.top + h / 2, x, y, DsConfig::lineClr);
        srcList.addArrow(x, y, first.left, y, DsConfig::lineClr);
    }
    // The record's indices out from the middle, each name by its tail on
    // the side away from its cell.
    std::vector<const ArrayModel::Pointer*> outsidePointers;
    for (const auto& cell : PointersByCell(outsidePointers)) {
        const Point tail = At(cell.first, m_Radius * 0.5);
        const Point tip = At(cell.first, m_Radius - h / 2 - 4);
        const int dx = tip.x - tail.x, dy = tip.y - tail.y;
        DsPointerMark::Names place;
        // The longer direction of the arrow decides. For cell 0 it points up, so the name goes
        // below the tail; in a ring of 8, cell 2 is to the right, so its name goes left.
        if (std::abs(dy) >= std::abs(dx))
            place = dy < 0 ? DsPointerMark::Names::Below : DsPointerMark::Names::Above;
        else
            place = dx < 0 ? DsPointerMark::Names::Right : DsPointerMark::Names::Left;
        AddNamed(tail, tip, cell.second, DsConfig::lineClr, place);
    }
    // Centres the block of texts on the middle: three lines at a text height of 16 take 54, so the
    // first starts 27 above it. The count is made an int first to keep the sum signed.
    int y = m_Centre.y - static_cast<int>(outsidePointers.size()) * (g_nTextHei + 2) / 2;
    for (const ArrayModel::Pointer* p : outsidePointers) {
        const std::string text = EdgeText(*p);
        srcList.addText(m_Centre.x - textwidth(text.c_str()) / 2, y, text.c_str(),
                        p->wrong ? colour::kFault : DsConfig::lineClr);
        y += g_nTextHei + 2;
    }
    // The marks in from beyond the indices.
    for (const IndexMarks::Entry& e : m_Marks.entries()) {
        if (e.names.empty()) continue;
        const Point tail = At(e.cell, m_Radius + h + 2 * g_nTextHei + 14);
        const Point tip = At(e.cell, m_Radius + h / 2 + 2 * g_nTextHei);
        // Names go to the outer side, away from the ring. A tail exactly above or below the
        // centre, as for cell 0, has its name on the right.
        AddNamed(tail, tip, e.names, kMarkClr, tail.x < m_Centre.x ? DsPointerMark::Names::Left
                                                                   : DsPointerMark::Names::Right);
    }
}

Point RingView::At(std::size_t i, double radius) const {
    // Starts a quarter turn back, and as y grows downwards the angle runs clockwise: of 8 cells,
    // cell 0 is at the top and cell 2 on the right. The size is taken as at least 1 to avoid
    // dividing by zero.
    const double a = -kTwoPi / 4 + kTwoPi * static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(m_Model.size(), 1));
    return Point{m_Centre.x + static_cast<int>(std::lround(radius * std::cos(a))),
                 m_Centre.y + static_cast<int>(std::lround(radius * std::sin(a)))};
}

Rect RingView::CellBox(std::size_t i) const {
    const Point c = At(i, m_Radius);
    const int h = FieldHei();
    // The right and bottom edges are the left and top plus the full size, because two halves would
    // lose a pixel at odd sizes: a width of 41 runs from -20 to 21.
    return Rect{c.x - m_CellW / 2, c.y - h / 2, c.x - m_CellW / 2 + m_CellW, c.y - h / 2 + h};
}

WinView::KeyAction RingView::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (ch != 'r' || state == nullptr) return KeyAction::Ignored;
    // The choice is kept in the call state, not in this view, which asks to be rebuilt.
    state->ringView = false;
    return KeyAction::Rebuild;
}

}  // namespace dsview
