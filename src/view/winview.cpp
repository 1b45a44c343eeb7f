#include "dsview/view/winview.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>

#include "dsview/draw/dsbar.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "dsview/platform/viewexport.h"
#include "dsview/scene/changehistory.h"
#include "dsview/view/callstate.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/helppanel.h"
#include "platform/callnotes.h"
#include "platform/output/film.h"
#include "platform/message.h"

namespace dsview {

int WinView::m_BkClr = WHITE;
int WinView::leftMargin = 20;
int WinView::rightMargin = 20;
int WinView::topMargin = 30;

namespace {

void ShowSrc(const SrcItem& src, void* extra) {
    const Point* disp = static_cast<const Point*>(extra);
    src.Draw(disp->x, disp->y);
}

// A drawable that raises the right edge is not compared with the left
// edge; the top edge stays where it is.
void GetMax(const SrcItem& src, void* extra) {
    Rect* srcInfo = static_cast<Rect*>(extra);
    int startX, maxX, maxY;
    src.GetExtent(startX, maxX, maxY);
    if (maxX > srcInfo->right)
        srcInfo->right = maxX;
    else if (startX < srcInfo->left)
        srcInfo->left = startX;
    if (maxY > srcInfo->bottom) srcInfo->bottom = maxY;
}

// v moved by delta and kept between lo and hi; an offset that stands beyond
// them already (the cursor keys may take it there) is not taken further.
int toward(int v, long long delta, int lo, int hi) {
    const long long from = std::min(lo, v), to = std::max(hi, v);
    return static_cast<int>(std::clamp(static_cast<long long>(v) + delta, from, to));
}

// The first offset along one axis: the drawn extent lo..hi shown whole on
// a screen of size pixels, shifted as little as it takes, when it fits;
// otherwise centred on focus, no farther than the extent's far end or the
// origin reach the screen's edges.
int opening(long long lo, long long hi, long long focus, long long size) {
    if (hi - lo + 1 <= size) {
        if (lo < 0) return static_cast<int>(lo);
        if (hi > size - 1) return static_cast<int>(hi - (size - 1));
        return 0;
    }
    const long long from = std::min(lo, 0LL), to = std::max(hi - (size - 1), 0LL);
    return static_cast<int>(std::clamp(focus - size / 2, from, to));
}

}  // namespace

namespace {

Band* bandOfCall() {
    const CallState* state = CallState::current();
    return state != nullptr ? state->band : nullptr;
}

}  // namespace

WinView::WinView()
    : m_Band(bandOfCall()), srcList(m_Band != nullptr ? m_Band->into() : m_OwnList), cfgInfoList{} {
    getFontInfo();
    m_MaxX = getmaxx();
    m_MaxY = getmaxy();
    m_pHint = std::make_unique<Hint>(0, m_MaxX, m_MaxY);
    m_pHint->AddKey("F1", "Help", "this list (h too)");
    m_HintHei = m_pHint->GetHei();
    m_Disp = Point{0, 0};
    m_StepVal = m_MaxX / 8;
    m_MoveHori = 0;
    m_MoveVert = 0;
    m_SrcInfo = Rect{0, 0, m_MaxX, m_MaxY - m_HintHei};
}

WinView::~WinView() = default;

void WinView::setWinConfig() {
    cfgInfoList[0] = cfgInfo{"background color:", &m_BkClr};
    cfgInfoList[1] = cfgInfo{"window's left margin :", &leftMargin};
    cfgInfoList[2] = cfgInfo{"window's right margin :", &rightMargin};
    cfgInfoList[3] = cfgInfo{"window's top margin :", &topMargin};
}

void WinView::ShowView() {
    if (!m_Index.covers(srcList)) m_Index.build(srcList);
    // The screen in the picture's coordinates.
    const Rect screen{m_Disp.x, m_Disp.y, m_Disp.x + m_MaxX, m_Disp.y + m_MaxY};
    m_Index.forEachIn(srcList, screen, ShowSrc, &m_Disp);
}

void WinView::GetSrcInfo(Rect& srcInfo) {
    // The first frame indexes the picture anyway: both in one pass.
    if (!m_Index.covers(srcList))
        m_Index.build(srcList, GetMax, &srcInfo);
    else
        srcList.forEachItem(GetMax, &srcInfo);
}

void WinView::ExportView() {
    if (!platform::ViewExport::requested()) return;
    // 64-bit: a picture may span more than INT_MAX pixels.
    const long long width = static_cast<long long>(m_SrcInfo.right) - m_SrcInfo.left + 1;
    const long long height = static_cast<long long>(m_SrcInfo.bottom) - m_SrcInfo.top + 1;
    platform::ViewExport picture(width, height);
    if (!picture.ready()) return;
    if (!m_Index.covers(srcList)) m_Index.build(srcList);
    // The same drawing as on the screen, a band of rows at a time,
    // displaced so that the band's top-left corner lands at (0, 0); only
    // what meets the band is visited.
    picture.write(m_BkClr, DrawExportBand, this);
}

void WinView::DrawExportBand(int top, int rows, void* extra) {
    const WinView& view = *static_cast<const WinView*>(extra);
    Point disp{view.m_SrcInfo.left, view.m_SrcInfo.top + top};
    const Rect band{disp.x, disp.y, view.m_SrcInfo.right, disp.y + rows - 1};
    view.m_Index.forEachIn(view.srcList, band, ShowSrc, &disp);
}

void WinView::FilmView(bool screenShown) {
    platform::FilmView view;
    if (const CallState* state = CallState::current()) {
        view.kind = state->kind;
        view.caption = state->marks.caption;
        // While they are on, every display call's picture is a scene's, which marks them.
        view.changes = ChangeHistory::on();
    }
    view.legend = m_Legend;
    // The live page shows the same beside the picture.
    if (!screenShown) platform::CallNotes::viewShown(view.kind, view.caption, view.legend);
    if (!platform::Film::requested()) return;
    if (screenShown) {
        // The whole picture could not be had: its first screen instead.
        if (!m_FilmNote.empty()) platform::Film::addScreen(view, platform::framebuffer(), m_FilmNote);
        m_FilmNote.clear();
        return;
    }
    const long long width = static_cast<long long>(m_SrcInfo.right) - m_SrcInfo.left + 1;
    const long long height = static_cast<long long>(m_SrcInfo.bottom) - m_SrcInfo.top + 1;
    if (width > platform::ViewExport::kMaxSide || height > platform::ViewExport::kMaxSide) {
        char note[160];
        std::snprintf(note, sizeof note,
                      "The whole picture is %lld x %lld pixels, too large to keep (at most %lld a side): "
                      "this frame holds its first screen.",
                      width, height, platform::ViewExport::kMaxSide);
        m_FilmNote = note;
        return;
    }
    if (!m_Index.covers(srcList)) m_Index.build(srcList);
    // As ExportView draws it, a band of rows at a time.
    if (!platform::Film::addDrawnPicture(view, static_cast<int>(width), static_cast<int>(height), m_BkClr,
                                         DrawExportBand, this))
        m_FilmNote = "There was not enough memory for the whole picture: this frame holds its first screen.";
}

const Marks* WinView::CallMarks() {
    const CallState* state = CallState::current();
    return state ? &state->marks : nullptr;
}

void WinView::SayMarkProblems(const std::vector<std::string>& lines) {
    CallState* state = CallState::current();
    if (state != nullptr) {
        if (state->marksSaid) return;
        state->marksSaid = true;
    }
    for (const std::string& line : lines)
        platform::messageText(line + "\n");
}

NodeMarks WinView::ResolveNodeMarks(const std::vector<const void*>& nodes) {
    NodeMarks marks;
    std::vector<std::string> problems;
    if (const Marks* set = CallMarks()) marks = NodeMarks(*set, nodes, problems);
    SayMarkProblems(problems);
    AddCaption(marks.legend());
    return marks;
}

int WinView::AddHighlightOf(const NodeMarks::Entry* entry, const Rect& box) {
    if (entry == nullptr || entry->colour < 0) return DsConfig::textClr;
    srcList.add(new DsBar(box.left, box.top, box.right, box.bottom, entry->colour));
    return colour::textOnFill(entry->colour);
}

void WinView::AddPointersOf(const NodeMarks::Entry* entry, Point tail, Point tip) {
    if (entry == nullptr || entry->names.empty()) return;
    srcList.add(new DsPointerMark(tail.x, tail.y, tip.x, tip.y, entry->names, kMarkClr));
}

namespace {

// text cut to at most max characters: the first max - 1 and the ellipsis.
std::string cutTo(std::string text, long long max) {
    if (max < 1) max = 1;
    if (static_cast<long long>(text.size()) > max) {
        text.resize(static_cast<std::size_t>(max - 1));
        text += kEllipsisChar;
    }
    return text;
}

}  // namespace

int WinView::LinkClr(std::size_t node, int slot) const {
    return m_Band != nullptr ? m_Band->linkClr(node, slot, DsConfig::lineClr) : DsConfig::lineClr;
}

void WinView::AddCaption(const std::vector<std::string>& legend) {
    if (m_Band != nullptr) return;
    m_Legend = legend;
    std::vector<std::string> lines;
    // As many characters as stand between the margins, and never none.
    const long long room = std::max<long long>(
        8, (static_cast<long long>(m_MaxX) - leftMargin - rightMargin) / std::max(1, g_nTextWidth));
    const Marks* marks = CallMarks();
    if (marks != nullptr && !marks->caption.empty()) lines.push_back(cutTo(oneLine(marks->caption), room));
    const std::size_t captionLines = lines.size();
    // The legend's entries side by side, as many to a line as fit.
    std::string line;
    for (const std::string& entry : legend) {
        const std::string e = cutTo(oneLine(entry), room);
        if (!line.empty() && static_cast<long long>(line.size() + 3 + e.size()) > room) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += "   ";
        line += e;
    }
    if (!line.empty()) lines.push_back(line);
    if (lines.empty()) return;
    const int step = g_nTextHei + 4;
    for (std::size_t i = 0; i < lines.size(); ++i)
        srcList.addText(leftMargin, topMargin + static_cast<int>(i) * step, lines[i].c_str(),
                        i < captionLines ? kCaptionClr : kMarkClr);
    m_HeaderHei = static_cast<int>(lines.size()) * step + 6;
}

void WinView::SetMoveDir() {
    if (m_SrcInfo.left < 0 || m_SrcInfo.right > m_MaxX) m_MoveHori = 1;
    if (m_MaxY - m_HintHei < m_SrcInfo.bottom) m_MoveVert = 1;
}

void WinView::ScrollBy(int dx, int dy) {
    m_Disp.x += dx;
    m_Disp.y += dy;
    Redraw();
}

void WinView::Redraw() {
    clearviewport();
    if (m_InOverview) {
        const Overview& overview = GetOverview();
        overview.Draw(srcList, m_Index, m_BkClr);
        overview.DrawFrame(m_Disp, m_MaxX + 1, m_MaxY - m_HintHei);
    } else {
        ShowView();
    }
    m_pHint->Draw(m_MoveHori, m_MoveVert);
}

void WinView::MoveTo(Point disp) {
    if (disp.x == m_Disp.x && disp.y == m_Disp.y) return;
    m_Disp = disp;
    Redraw();
}

Rect WinView::ScrollRange() const {
    // The last row above the hint bar is m_MaxY - m_HintHei - 1.
    const int rows = m_MaxY - m_HintHei;
    Rect r{0, 0, 0, 0};
    if (m_MoveHori) {
        r.left = m_SrcInfo.left;
        r.right = std::max(r.left, m_SrcInfo.right - m_MaxX);
    }
    if (m_MoveVert) {
        r.top = m_SrcInfo.top;
        r.bottom = std::max(r.top, m_SrcInfo.bottom - (rows - 1));
    }
    return r;
}

Rect WinView::DrawnExtent() {
    if (!m_Index.covers(srcList)) m_Index.build(srcList);
    Rect extent{0, 0, m_MaxX, m_MaxY - m_HintHei - 1};
    Rect drawn;
    if (!m_Index.bounds(drawn)) return extent;
    // A drawable that does not say where it lies claims the whole plane:
    // the picture's rectangle stands in for those sides.
    if (drawn.left == INT_MIN) drawn.left = m_SrcInfo.left;
    if (drawn.top == INT_MIN) drawn.top = m_SrcInfo.top;
    if (drawn.right == INT_MAX) drawn.right = m_SrcInfo.right;
    if (drawn.bottom == INT_MAX) drawn.bottom = m_SrcInfo.bottom;
    return boundsUnion(extent, drawn);
}

const Overview& WinView::GetOverview() {
    if (!m_pOverview) m_pOverview = std::make_unique<Overview>(DrawnExtent(), m_MaxX + 1, m_MaxY - m_HintHei);
    return *m_pOverview;
}

bool WinView::OpeningFocus(Point& focus) const {
    (void)focus;
    return false;
}

Point WinView::OpeningOffset() {
    Point focus;
    if (!OpeningFocus(focus)) return Point{0, 0};
    if (!m_Index.covers(srcList)) m_Index.build(srcList);
    if (srcList.empty()) return Point{0, 0};
    Rect drawn;
    m_Index.bounds(drawn);
    drawn.left = std::max(drawn.left, m_SrcInfo.left);
    drawn.top = std::max(drawn.top, m_SrcInfo.top);
    drawn.right = std::min(drawn.right, m_SrcInfo.right);
    drawn.bottom = std::min(drawn.bottom, m_SrcInfo.bottom);
    return Point{opening(drawn.left, drawn.right, focus.x, m_MaxX + 1),
                 opening(drawn.top, drawn.bottom, focus.y, m_MaxY - m_HintHei)};
}

Point WinView::StartingOffset() {
    CallState* state = CallState::current();
    if (state == nullptr || !state->keepPosition) return OpeningOffset();
    state->keepPosition = false;
    Point p = state->position;
    const Rect range = ScrollRange();
    const int rows = m_MaxY - m_HintHei;
    // Kept as it was while the screen still shows some of the picture.
    if (!m_MoveHori)
        p.x = 0;
    else if (p.x > m_SrcInfo.right || p.x + m_MaxX < m_SrcInfo.left)
        p.x = std::clamp(p.x, range.left, range.right);
    if (!m_MoveVert)
        p.y = 0;
    else if (p.y > m_SrcInfo.bottom || p.y + rows - 1 < m_SrcInfo.top)
        p.y = std::clamp(p.y, range.top, range.bottom);
    return p;
}

WinView::KeyAction WinView::OnKey(int ch, int scan) {
    (void)ch;
    (void)scan;
    return KeyAction::Ignored;
}

int WinView::Show() {
    int nDriver = 0;
    int nMode = 0;
    InitGraph(nDriver, nMode);
    setbkcolor(m_BkClr);
    GetSrcInfo(m_SrcInfo);
    // Before the screen is drawn, so that both start from the same pen.
    ExportView();
    FilmView(false);
    SetMoveDir();
    m_InOverview = false;
    m_HelpShown = false;
    m_pOverview.reset();
    m_Disp = StartingOffset();
    ShowView();
    m_pHint->Draw(m_MoveHori, m_MoveVert);
    FilmView(true);

    for (;;) {
        const int key = biosReadKey();
        const int ch = key & 0xFF;
        const int scan = (key >> 8) & 0xFF;
        if (m_HelpShown) {
            // Any key closes the help panel, and does nothing else.
            m_HelpShown = false;
            Redraw();
            continue;
        }
        if (ch == 27 && scan == SCAN_ESC) {
            closegraph();
            return 0;
        }
        if (ch == 'o') {
            if (CallState* state = CallState::current()) {
                state->keepPosition = true;
                state->position = m_Disp;
            }
            // The dialog is drawn over the picture.
            setConfig();
            closegraph();
            return 1;
        }
        switch (OnKey(ch, scan)) {
            case KeyAction::Ignored:
                break;
            case KeyAction::Handled:
                continue;
            case KeyAction::Redraw:
                Redraw();
                continue;
            case KeyAction::Rebuild:
                closegraph();
                return 1;
        }
        if (ch == 'c' && CallState::current() != nullptr) {
            // Change marks on or off, in any view of a display call: the
            // call builds its picture again, where the screen stands.
            CallState* state = CallState::current();
            state->keepPosition = true;
            state->position = m_Disp;
            ChangeHistory::set(!ChangeHistory::on());
            closegraph();
            return 1;
        }
        WindowKey(ch, scan);
    }
}

void WinView::WindowKey(int ch, int scan) {
    if (ch == 'h' || (ch == 0 && scan == SCAN_F1)) {
        HelpPanel::Draw(*m_pHint);
        m_HelpShown = true;
        return;
    }
    if (ch == 'z' || (m_InOverview && ch == 13 && scan == SCAN_ENTER)) {
        // The screen goes back to full size where the frame stood.
        m_InOverview = !m_InOverview;
        Redraw();
        return;
    }
    if (ch != 0) return;
    const Rect range = ScrollRange();
    const int rows = m_MaxY - m_HintHei;
    // A step within the scroll range, or toward it where the screen stands
    // outside (an axis left alone stays where it is).
    auto moveBy = [&](long long dx, long long dy) {
        MoveTo(Point{toward(m_Disp.x, dx, range.left, range.right),
                     toward(m_Disp.y, dy, range.top, range.bottom)});
    };
    if (scan == SCAN_DRAG) {
        int dx = 0, dy = 0;
        getDrag(dx, dy);
        // At full size the picture follows the mouse; in the overview the
        // frame does.
        const long long k = m_InOverview ? GetOverview().Scale() : -1;
        moveBy(k * dx, k * dy);
        return;
    }
    // The first and last screen of the picture, at either size.
    if (scan == SCAN_HOME || scan == SCAN_END) {
        MoveTo(scan == SCAN_HOME ? Point{range.left, range.top} : Point{range.right, range.bottom});
        return;
    }
    if (m_InOverview) {
        // Steps of the frame: a screen's, or a few pixels of the overview
        // where those are larger.
        const long long k = GetOverview().Scale();
        const long long step = std::max<long long>(m_StepVal, 4 * k);
        const long long page = std::max<long long>(rows, 32 * k);
        switch (scan) {
            case SCAN_UP:
                moveBy(0, -step);
                break;
            case SCAN_DOWN:
                moveBy(0, step);
                break;
            case SCAN_LEFT:
                moveBy(-step, 0);
                break;
            case SCAN_RIGHT:
                moveBy(step, 0);
                break;
            case SCAN_PGUP:
                moveBy(0, -page);
                break;
            case SCAN_PGDN:
                moveBy(0, page);
                break;
            default:
                break;
        }
        return;
    }
    switch (scan) {
        case SCAN_DOWN:
            if (m_MoveVert > 0 && m_Disp.y + m_MaxY - m_HintHei < m_SrcInfo.bottom) ScrollBy(0, m_StepVal);
            break;
        case SCAN_UP:
            if (m_MoveVert > 0 && m_Disp.y > 0) ScrollBy(0, -m_StepVal);
            break;
        case SCAN_LEFT:
            if (m_MoveHori > 0 && m_Disp.x > m_SrcInfo.left) ScrollBy(-m_StepVal, 0);
            break;
        case SCAN_RIGHT:
            // The offset itself is compared with the right edge, so the
            // picture scrolls until its right end has passed the left side.
            if (m_MoveHori > 0 && m_Disp.x < m_SrcInfo.right) ScrollBy(m_StepVal, 0);
            break;
        case SCAN_PGDN:
            // A whole screen, but no farther than where the bottom shows.
            if (m_Disp.y < range.bottom) MoveTo(Point{m_Disp.x, std::min(m_Disp.y + rows, range.bottom)});
            break;
        case SCAN_PGUP:
            if (m_Disp.y > range.top) MoveTo(Point{m_Disp.x, std::max(m_Disp.y - rows, range.top)});
            break;
        default:
            break;
    }
}

}  // namespace dsview
