#include "dsview/array/rowview.h"

#include <algorithm>
#include <map>
#include <utility>

#include "dsview/array/ringview.h"
#include "dsview/view/callstate.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

// The arrows of the named indices and of the marks.
constexpr int kArrowLen = 12;

// Stacks of names on cells of one line, each centred on its cell: a stack
// that would run into the one before it on a line goes one level further
// out, so that neighbours' names never overlap. levels[k] for stacks[k]
// (cells ascending); returns how many levels there are.
int stagger(const std::vector<std::pair<std::size_t, const std::vector<std::string>*>>& stacks, int perLine,
            int cellW, std::vector<int>& levels) {
    levels.assign(stacks.size(), 0);
    std::vector<int> rightOf;  // of each level, on the current line
    std::size_t line = static_cast<std::size_t>(-1);
    int most = 0;
    for (std::size_t k = 0; k < stacks.size(); ++k) {
        const std::size_t cell = stacks[k].first;
        if (cell / static_cast<std::size_t>(perLine) != line) {
            line = cell / static_cast<std::size_t>(perLine);
            rightOf.clear();
        }
        int width = 0;
        for (const std::string& name : *stacks[k].second)
            width = std::max(width, DsPointerMark::NameWidth(name));
        const int centre = static_cast<int>(cell % static_cast<std::size_t>(perLine)) * cellW + cellW / 2;
        const int left = centre - width / 2, right = left + width;
        std::size_t level = 0;
        while (level < rightOf.size() && left <= rightOf[level] + 4) ++level;
        if (level == rightOf.size()) rightOf.push_back(right);
        rightOf[level] = right;
        levels[k] = static_cast<int>(level);
        most = std::max(most, static_cast<int>(level) + 1);
    }
    return most;
}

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

    const int perLine = std::max(1, (m_MaxX - WinView::rightMargin - left) / std::max(cellW, 1));
    // The marks' names above their cells and the record's below, each level
    // of stacks as high as the highest stack.
    std::vector<std::pair<std::size_t, const std::vector<std::string>*>> marked, pointed;
    for (const IndexMarks::Entry& e : m_Marks.entries())
        if (!e.names.empty()) marked.emplace_back(e.cell, &e.names);
    std::vector<const ArrayModel::Pointer*> outside;
    const std::map<std::size_t, std::vector<std::string>> byCell = PointersByCell(outside);
    for (const auto& cell : byCell)
        pointed.emplace_back(cell.first, &cell.second);
    std::vector<int> markLevels, pointerLevels;
    const int markStack = DsPointerMark::StackHeight(std::max(m_Marks.mostNames(), 1)) + 2;
    const int pointerStack = DsPointerMark::StackHeight(std::max(MostPointers(), 1)) + 2;
    const int markLevelCount = stagger(marked, perLine, cellW, markLevels);
    const int pointerLevelCount = stagger(pointed, perLine, cellW, pointerLevels);
    const int markBand = markLevelCount > 0 ? kArrowLen + markLevelCount * markStack : 0;
    // The index above each cell, and 2 pixels above it for the arrows that
    // end there.
    const int indexBand = g_nTextHei + 4;
    const int pointerBand = !pointed.empty() || !outside.empty() ? kArrowLen + std::max(pointerLevelCount, 1) * pointerStack : 0;
    DsCells::Layout layout;
    layout.flow = DsCells::Flow::Row;
    layout.left = left;
    layout.top = ContentTop() + markBand + indexBand;
    layout.widths = widths;
    layout.height = h;
    layout.perLine = perLine;
    layout.pitch = markBand + indexBand + h + pointerBand + std::max(lineInterval, 0);
    if (n == 0) {
        srcList.addText(left, ContentTop(), "(no cells)", DsConfig::lineClr);
        return;
    }
    const DsCells* cells = AddCells(layout);

    // The record's pointer to the cells, down onto cell 0.
    if (!m.fields.empty() && m.fields[0].kind == ArrayModel::Field::Kind::Pointer && !fieldCells.empty())
        AddDownArrow(fieldCells[0], layout.top - indexBand);

    for (std::size_t k = 0; k < marked.size(); ++k) {
        const Rect r = cells->CellRect(marked[k].first);
        const int x = r.left + (r.right - r.left) / 2;
        const int tip = r.top - indexBand;
        AddNamed(Point{x, tip - kArrowLen - markLevels[k] * markStack}, Point{x, tip}, *marked[k].second, kMarkClr,
                 DsPointerMark::Names::Above);
    }
    for (std::size_t k = 0; k < pointed.size(); ++k) {
        const Rect r = cells->CellRect(pointed[k].first);
        const int x = r.left + (r.right - r.left) / 2;
        AddNamed(Point{x, r.bottom + kArrowLen + pointerLevels[k] * pointerStack}, Point{x, r.bottom},
                 *pointed[k].second, DsConfig::lineClr, DsPointerMark::Names::Below);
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
