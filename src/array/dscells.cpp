/*
 * Draws the cells of an array as rows, or as a column running down or up, and tells where each
 * cell and field lies. Draw works out which part of the picture the target shows, VisibleCells
 * turns that into a range of cells, and only those are drawn, so a long array costs no more than
 * what is in view. CellRect is the single source of positions, used for the drawing and by views
 * that aim arrows at cells. The line count and bounds are taken once in the constructor, so the
 * model must keep its size afterwards.
 */
#include "dsview/array/dscells.h"

#include <algorithm>
#include <cstring>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "platform/platform_state.h"

namespace dsview {

namespace {


int digits(std::size_t i) {
    int n = 1;
    while (i >= 10) {
        i /= 10;
        ++n;
    }
    return n;
}

// Digits come out lowest first and are turned round at the end; the do loop makes 0 give "0". The
// caller's buffer needs room for 20 digits and the closing null with a 64-bit size_t.
void indexText(std::size_t i, char* text) {
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + i % 10);
        i /= 10;
    } while (i > 0);
    for (int k = 0; k < n; ++k)
        text[k] = buf[n - 1 - k];
    text[n] = '\0';
}

}  // namespace

// Counts on each digit being g_nTextWidth wide, as DrawCell does when it places the index.
int indexTextWidth(std::size_t i) {
    return digits(i) * g_nTextWidth;
}

// Emptiness of the marks is tested here only, so they must be filled in before the cells are made.
DsCells::DsCells(const ArrayModel& model, const Layout& layout, const IndexMarks* marks, int lineClr, int textClr)
    : DsSrc(layout.left, layout.top),
      m_Model(model),
      m_Layout(layout),
      m_Marks(marks != nullptr && !marks->empty() ? marks : nullptr),
      m_LineClr(lineClr),
      m_TextClr(textClr) {
    // perLine and pitch are divisors later, so both are kept at 1 or more. A pitch of at least the
    // height also keeps lines from overlapping.
    m_Layout.perLine = std::max(m_Layout.perLine, 1);
    m_Layout.height = std::max(m_Layout.height, 1);
    m_Layout.pitch = std::max(m_Layout.pitch, m_Layout.height);
    for (int w : m_Layout.widths)
        m_CellW += w;
    const std::size_t n = model.size();
    const std::size_t per = static_cast<std::size_t>(m_Layout.perLine);
    // Rounds up for a part-filled last line: 10 cells at 4 to a line make 3 lines. In a column
    // every cell is a line.
    m_Lines = m_Layout.flow == Flow::Row ? (n + per - 1) / per : n;
    const int lines = static_cast<int>(m_Lines);
    if (m_Layout.flow == Flow::Row) {
        const int across = static_cast<int>(std::min<std::size_t>(n, per));
        // The bounds take in the index texts, above the cells in a row and left of them in a
        // column; otherwise a view that shows only indices would count as empty.
        m_Bounds = Rect{layout.left, layout.top - g_nTextHei - 2, layout.left + across * m_CellW,
                        layout.top + (lines - 1) * m_Layout.pitch + m_Layout.height};
    } else {
        m_Bounds = Rect{layout.left - 4 - indexTextWidth(n > 0 ? n - 1 : 0), layout.top, layout.left + m_CellW,
                        layout.top + (lines - 1) * m_Layout.pitch + m_Layout.height};
    }
    if (n == 0) m_Bounds = Rect{layout.left, layout.top, layout.left, layout.top};
}

Rect DsCells::CellRect(std::size_t i) const {
    const std::size_t per = static_cast<std::size_t>(m_Layout.perLine);
    std::size_t line = 0, col = 0;
    switch (m_Layout.flow) {
        case Flow::Row:
            line = i / per;
            col = i % per;
            break;
        case Flow::Down:
            line = i;
            break;
        case Flow::Up:
            line = m_Model.size() - 1 - i;
            break;
    }
    const int left = m_Layout.left + static_cast<int>(col) * m_CellW;
    const int top = m_Layout.top + static_cast<int>(line) * m_Layout.pitch;
    return Rect{left, top, left + m_CellW, top + m_Layout.height};
}

// The column must not be negative. One past the last gives an empty rectangle at the cell's right
// edge.
Rect DsCells::FieldRect(std::size_t i, int column) const {
    Rect r = CellRect(i);
    for (int c = 0; c < column && c < static_cast<int>(m_Layout.widths.size()); ++c)
        r.left += m_Layout.widths[static_cast<std::size_t>(c)];
    r.right = r.left + (column < static_cast<int>(m_Layout.widths.size())
                            ? m_Layout.widths[static_cast<std::size_t>(column)]
                            : 0);
    return r;
}

void DsCells::VisibleCells(const Rect& view, std::size_t& first, std::size_t& last) const {
    // First above last is the answer for nothing in view, and stays so on each early return.
    first = 1;
    last = 0;
    const std::size_t n = m_Model.size();
    if (n == 0 || view.right < m_Bounds.left || view.left > m_Bounds.right || view.bottom < m_Bounds.top ||
        view.top > m_Bounds.bottom)
        return;
    // The lines that meet the view (a Row line with the index above it).
    const long long pitch = m_Layout.pitch;
    const long long above = m_Layout.flow == Flow::Row ? g_nTextHei + 2 : 0;
    const long long top = static_cast<long long>(view.top) - m_Layout.top - m_Layout.height;
    const long long bottom = static_cast<long long>(view.bottom) - m_Layout.top + above;
    const long long l0 = std::max<long long>(0, top < 0 ? 0 : top / pitch);
    const long long l1 = std::min<long long>(static_cast<long long>(m_Lines) - 1, bottom < 0 ? -1 : bottom / pitch);
    if (l0 > l1) return;
    switch (m_Layout.flow) {
        case Flow::Row: {
            // Whole lines: a line's cells beyond the view's sides are
            // skipped when drawn.
            const std::size_t per = static_cast<std::size_t>(m_Layout.perLine);
            first = static_cast<std::size_t>(l0) * per;
            last = std::min(n - 1, static_cast<std::size_t>(l1) * per + per - 1);
            break;
        }
        case Flow::Down:
            first = static_cast<std::size_t>(l0);
            last = static_cast<std::size_t>(l1);
            break;
        case Flow::Up:
            first = n - 1 - static_cast<std::size_t>(l1);
            last = n - 1 - static_cast<std::size_t>(l0);
            break;
    }
}

// Writes at most 63 characters and the closing null, so text must hold 64. It stays empty for a
// column or label the model does not have, and a cell without a state counts as used.
void DsCells::FieldText(std::size_t i, int column, char* text, int& clr) const {
    text[0] = '\0';
    clr = m_TextClr;
    if (column < 0 || static_cast<std::size_t>(column) >= m_Model.columns.size()) return;
    const LabelStore& labels = m_Model.columns[static_cast<std::size_t>(column)].labels;
    if (i >= labels.size()) return;
    const ArrayModel::State state = i < m_Model.states.size() ? m_Model.states[i] : ArrayModel::State::Used;
    // An unused cell shows no value; its link, which chains it, it does.
    if (state == ArrayModel::State::Unused && column != m_Model.linkColumn && !m_Model.isWrong(i, column)) return;
    std::strncpy(text, labels[i], 63);
    // strncpy writes no closing null when the label fills the whole length.
    text[63] = '\0';
    // Tested before the deleted state, so that a wrong value in a deleted cell is still red.
    if (m_Model.isWrong(i, column))
        clr = colour::kFault;
    else if (state == ArrayModel::State::Deleted)
        clr = colour::kQuiet;
}

void DsCells::DrawCell(std::size_t i, int dispX, int dispY, bool outline) const {
    const Rect r = CellRect(i);
    const int left = r.left - dispX;
    const int top = r.top - dispY;
    const int right = r.right - dispX;
    const int bottom = r.bottom - dispY;
    const ArrayModel::State state = i < m_Model.states.size() ? m_Model.states[i] : ArrayModel::State::Used;
    // -1 means no fill. A mark's colour takes the place of the grey of an unused cell, but a mark
    // without a colour leaves it.
    int fill = state == ArrayModel::State::Unused ? colour::kUnusedFill : -1;
    if (m_Marks != nullptr)
        if (const IndexMarks::Entry* e = m_Marks->find(i))
            if (e->colour >= 0) fill = e->colour;
    if (fill >= 0) {
        // The fill is painted first, as it would cover the outline and the texts.
        setfillstyle(1, fill);
        bar(left, top, right, bottom);
    }
    int x = left;
    if (outline) {
        setcolor(m_LineClr);
        for (int w : m_Layout.widths) {
            rectangle(x, top, x + w, bottom);
            x += w;
        }
    }
    if (state == ArrayModel::State::Deleted) {
        setcolor(colour::kQuiet);
        line(left, bottom, right, top);
    }
    char text[64];
    // Text on a highlight in a colour that reads on it; red stays red.
    const int onFill = fill >= 0 && state != ArrayModel::State::Unused ? colour::textOnFill(fill) : -1;
    const int textTop = top + (m_Layout.height - g_nTextHei) / 2 + 1;
    x = left;
    for (std::size_t c = 0; c < m_Layout.widths.size(); ++c) {
        const int w = m_Layout.widths[c];
        int clr;
        FieldText(i, static_cast<int>(c), text, clr);
        if (text[0] != '\0') {
            const int width = textwidth(text);
            // Only the ordinary text colour gives way to the one that suits the fill; the red and
            // the quiet colour are kept.
            setcolor(onFill >= 0 && clr == m_TextClr ? onFill : clr);
            outtextxy(x + (w - width) / 2, textTop, text);
        }
        x += w;
    }
    // The index: above the cell in a row, left of it in a column.
    indexText(i, text);
    const int width = static_cast<int>(std::strlen(text)) * g_nTextWidth;
    setcolor(m_LineClr);
    if (m_Layout.flow == Flow::Row)
        outtextxy(left + (m_CellW - width) / 2, top - g_nTextHei - 2, text);
    else
        outtextxy(left - 4 - width, textTop, text);
}

void DsCells::Draw(int dispX, int dispY) const {
    // What the target shows of the picture: the screen, an exported band,
    // or the whole picture shrunk into the overview.
    const platform::Canvas& target = platform::drawTarget();
    const long long scale = target.scale;
    // The view in picture coordinates, where one target pixel covers scale units. With dispX 0,
    // origin 0 and scale 4, a target 200 wide shows 0 to 800. The sums are done in long long and
    // clamped, so that they fit the int members of Rect.
    const long long viewLeft = dispX - target.originX * scale;
    const long long viewTop = dispY - target.originY * scale;
    const auto clamp = [](long long v) {
        return static_cast<int>(std::max<long long>(INT_MIN / 2, std::min<long long>(INT_MAX / 2, v)));
    };
    const Rect view{clamp(viewLeft), clamp(viewTop), clamp(viewLeft + target.width * scale),
                    clamp(viewTop + target.height * scale)};
    std::size_t first, last;
    VisibleCells(view, first, last);
    if (first > last) return;
    if (m_Layout.flow != Flow::Row) {
        for (std::size_t i = first; i <= last; ++i)
            DrawCell(i, dispX, dispY, true);
        return;
    }
    // A line of cells at a time: each cell's fill and texts, then the
    // outlines of them all, two lines along and one across a field, the
    // pixels the cells' own outlines would give.
    const std::size_t per = static_cast<std::size_t>(m_Layout.perLine);
    // Each step goes to the start of the next line: with 4 to a line, from 4 to 8.
    for (std::size_t start = first; start <= last; start += per - start % per) {
        const std::size_t end = std::min(last, start - start % per + per - 1);
        // Starts as an empty range, a above b, and remains so if the whole line is beyond the
        // view's sides.
        std::size_t a = end + 1, b = 0;
        for (std::size_t i = start; i <= end; ++i) {
            const Rect r = CellRect(i);
            if (r.right < view.left || r.left > view.right) continue;
            a = std::min(a, i);
            b = i;
            DrawCell(i, dispX, dispY, false);
        }
        if (a > b) continue;
        const Rect ra = CellRect(a);
        const int top = ra.top - dispY;
        const int bottom = ra.bottom - dispY;
        const int left = ra.left - dispX;
        const int right = CellRect(b).right - dispX;
        setcolor(m_LineClr);
        line(left, top, right, top);
        line(left, bottom, right, bottom);
        for (std::size_t i = a; i <= b; ++i) {
            int x = CellRect(i).left - dispX;
            line(x, top, x, bottom);
            // The last field's right edge is left out, since it is the next cell's left edge, or
            // the closing line after the loop. Widths of 30 and 20 give lines at 0 and 30, and the
            // next cell begins at 50.
            for (std::size_t c = 0; c + 1 < m_Layout.widths.size(); ++c) {
                x += m_Layout.widths[c];
                line(x, top, x, bottom);
            }
        }
        line(right, top, right, bottom);
    }
}

}  // namespace dsview
