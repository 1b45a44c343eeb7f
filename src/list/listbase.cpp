#include "dsview/list/listbase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsnamebox.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/draw/dstext.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

int ListBase::rowInterval = 30;
int ListBase::arrowLen = 20;

// The WinView part has measured the font by now.
ListBase::ListBase()
    : m_Top(WinView::topMargin), m_RectHei(g_nTextHei + 6), m_FirstNodeX(WinView::leftMargin + 15) {}

namespace {

// The arrow of a pointer mark, down onto the top of the box.
constexpr int kPointerLen = 12;

}  // namespace

void ListBase::PrepareMarks(const ListModel& list) {
    m_Marks = ResolveNodeMarks(list.nodes);
    // The arrow, the names and a little air above them.
    if (m_Marks.mostNames() > 0)
        m_MarkBand = kPointerLen + DsPointerMark::StackHeight(m_Marks.mostNames()) + 2;
    m_Top = PictureTop() + m_MarkBand;
}

int ListBase::AddHighlight(std::size_t i, const Rect& field) {
    NodePlaced(i, field);
    return m_Marks.empty() ? DsConfig::textClr : AddHighlightOf(m_Marks.find(i), field);
}

int ListBase::FirstBoxX() const {
    const Band* band = InBand();
    return band != nullptr && band->head == Band::Head::None ? m_FirstNodeX + band->firstShift : m_FirstNodeX;
}

bool ListBase::AddHeadLabel() {
    const Band* band = InBand();
    if (band == nullptr || band->head == Band::Head::Plain) {
        srcList.addText(WinView::leftMargin, m_Top, "H", 1);
        return true;
    }
    if (band->head == Band::Head::None) return false;
    // The root's name on its pointer box, where the "H" stands alone.
    srcList.add(new DsNameBox(WinView::leftMargin, m_Top, band->name, DsConfig::lineClr, 1));
    return true;
}

void ListBase::AddPointers(std::size_t i, const Rect& field, int clearLeft) {
    if (m_Marks.empty()) return;
    const Rect& r = field;
    // In the middle of the field, or right of what stands above its left
    // end (a loop's "#n" mark), while that is still over the field.
    const int x = std::max(r.left + (r.right - r.left) / 2, std::min(r.left + clearLeft + 3, r.right - 2));
    AddPointersOf(m_Marks.find(i), Point{x, r.top - kPointerLen}, Point{x, r.top});
}

void ListBase::setConfig() {
    setWinConfig();
    cfgInfoList[4].title = "row interval :";
    cfgInfoList[4].valueRef = &rowInterval;
    cfgInfoList[5].title = "arrow length :";
    cfgInfoList[5].valueRef = &arrowLen;
    DsConfig::setConfig(&cfgInfoList[0], 6);
}

int ListBase::LoopMarkWidth(std::size_t targetNo) {
    return static_cast<int>(std::to_string(targetNo).size() + 1) * g_nTextWidth;
}

void ListBase::AddLoopMark(int fromX, int fromY, int targetLeft, int targetTop, int targetNo, int clr) {
    char mark[16];
    std::snprintf(mark, sizeof mark, "#%d", targetNo);
    const int markWidth = static_cast<int>(std::strlen(mark)) * g_nTextWidth;
    if (fromX + 21 + markWidth < m_MaxX) {
        srcList.addArrow(fromX, fromY, fromX + 20, fromY, clr);
        srcList.addText(fromX + 21, fromY - g_nTextHei / 2, mark, 4);
    } else {
        srcList.addArrow(fromX, fromY, fromX, fromY + 20, clr);
        srcList.addText(fromX - g_nTextWidth / 2, fromY + 21, mark, 4);
    }
    srcList.addText(targetLeft, targetTop - g_nTextHei - 2, mark, 4);
}

}  // namespace dsview
