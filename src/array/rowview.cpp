#include "dsview/array/rowview.h"

#include <algorithm>

#include "dsview/array/ringview.h"
#include "dsview/view/callstate.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

// The arrows of the named indices and of the marks.
constexpr int kArrowLen = 12;

}  // namespace

RowView::RowView(const ArrayModel& model) : ArrayView(model) {
    if (HasRing()) m_pHint->AddKey("r", "Ring", "the cells as a ring");
    Build();
}

WinView::KeyAction RowView::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (ch != 'r' || !HasRing()) return KeyAction::Ignored;
    state->ringView = true;
    return KeyAction::Rebuild;
}

bool RowView::HasRing() const {
    return m_Model.ring && m_Model.size() <= RingView::kMostCells && CallState::current() != nullptr;
}

void RowView::Build() {
    const ArrayModel& m = m_Model;
    const int h = FieldHei();
    const std::size_t n = m.size();
    std::vector<int> widths = ColumnWidths(2 * g_nTextWidth + 8, false);
    if (widths.empty()) widths.push_back(2 * g_nTextWidth + 8);
    // Each cell as wide as its widest index, too.
    int cellW = 0;
    for (int w : widths)
        cellW += w;
    if (n > 0 && cellW < indexTextWidth(n - 1) + 4) {
        widths.back() += indexTextWidth(n - 1) + 4 - cellW;
        cellW = indexTextWidth(n - 1) + 4;
    }
    const int left = WinView::leftMargin;
    const std::vector<Rect> fieldCells = AddFields(left + widths[0] / 2);

    const int markBand =
        m_Marks.mostNames() > 0 ? kArrowLen + DsPointerMark::StackHeight(m_Marks.mostNames()) + 2 : 0;
    // The index above each cell, and 2 pixels above it for the arrows that
    // end there.
    const int indexBand = g_nTextHei + 4;
    const int pointers = MostPointers();
    const int pointerBand = pointers > 0 ? kArrowLen + DsPointerMark::StackHeight(pointers) + 2 : 0;
    DsCells::Layout layout;
    layout.flow = DsCells::Flow::Row;
    layout.left = left;
    layout.top = ContentTop() + markBand + indexBand;
    layout.widths = widths;
    layout.height = h;
    layout.perLine = std::max(1, (m_MaxX - WinView::rightMargin - left) / std::max(cellW, 1));
    layout.pitch = markBand + indexBand + h + pointerBand + std::max(lineInterval, 0);
    if (n == 0) {
        srcList.addText(left, ContentTop(), "(no cells)", DsConfig::lineClr);
        return;
    }
    const DsCells* cells = AddCells(layout);

    // The record's pointer to the cells, down onto cell 0.
    if (!m.fields.empty() && m.fields[0].kind == ArrayModel::Field::Kind::Pointer && !fieldCells.empty())
        AddDownArrow(fieldCells[0], layout.top - indexBand);

    for (const IndexMarks::Entry& e : m_Marks.entries()) {
        if (e.names.empty()) continue;
        const Rect r = cells->CellRect(e.cell);
        const int x = r.left + (r.right - r.left) / 2;
        const int tip = r.top - indexBand;
        AddNamed(Point{x, tip - kArrowLen}, Point{x, tip}, e.names, kMarkClr, DsPointerMark::Names::Above);
    }
    std::vector<const ArrayModel::Pointer*> outside;
    for (const auto& cell : PointersByCell(outside)) {
        const Rect r = cells->CellRect(cell.first);
        const int x = r.left + (r.right - r.left) / 2;
        AddNamed(Point{x, r.bottom + kArrowLen}, Point{x, r.bottom}, cell.second, DsConfig::lineClr,
                 DsPointerMark::Names::Below);
    }
    // Beyond the last cell or before the first, one after another.
    const Rect last = cells->CellRect(n - 1);
    const Rect first = cells->CellRect(0);
    int after = last.right + 6;
    int before = first.left - 6;
    for (const ArrayModel::Pointer* p : outside) {
        const bool high = p->index >= 0;
        const Rect& r = high ? last : first;
        const int x = high ? after : before;
        const int textW = static_cast<int>(EdgeText(*p).size()) * g_nTextWidth;
        AddEdgePointer(*p, Point{x, r.bottom + kArrowLen}, Point{x, r.bottom},
                       Point{high ? x - 2 : x - textW + 2, r.bottom + kArrowLen + 2});
        if (high)
            after += textW + 8;
        else
            before -= textW + 8;
    }
}

}  // namespace dsview
