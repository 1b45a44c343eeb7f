#include "dsview/view/winview.h"

#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "dsview/platform/viewexport.h"

namespace dsview {

int WinView::m_BkClr = WHITE;
int WinView::leftMargin = 20;
int WinView::rightMargin = 20;
int WinView::topMargin = 30;

namespace {

void ShowSrc(const PDsSrc& src, void* extra) {
    const Point* disp = static_cast<const Point*>(extra);
    src->Draw(disp->x, disp->y);
}

// A drawable that raises the right edge is not compared with the left
// edge; the top edge stays where it is.
void GetMax(const PDsSrc& src, void* extra) {
    Rect* srcInfo = static_cast<Rect*>(extra);
    const int maxX = src->GetMaxX();
    if (maxX > srcInfo->right) {
        srcInfo->right = maxX;
    } else {
        const int startX = src->GetStartX();
        if (startX < srcInfo->left) srcInfo->left = startX;
    }
    const int maxY = src->GetMaxY();
    if (maxY > srcInfo->bottom) srcInfo->bottom = maxY;
}

}  // namespace

WinView::WinView() : cfgInfoList{} {
    getFontInfo();
    m_MaxX = getmaxx();
    m_MaxY = getmaxy();
    m_pHint = std::make_unique<Hint>(0, m_MaxX, m_MaxY);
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
    srcList.forEach(GetMax, &srcInfo);
}

void WinView::ExportView() {
    if (!platform::ViewExport::requested()) return;
    // 64-bit: a picture may span more than INT_MAX pixels.
    const long long width = static_cast<long long>(m_SrcInfo.right) - m_SrcInfo.left + 1;
    const long long height = static_cast<long long>(m_SrcInfo.bottom) - m_SrcInfo.top + 1;
    platform::ViewExport picture(width, height);
    if (!picture.ready()) return;
    {
        // The same drawing as on the screen, displaced so that the
        // picture's top-left corner lands at (0, 0).
        platform::CanvasTarget into(picture.canvas());
        Point disp{m_SrcInfo.left, m_SrcInfo.top};
        srcList.forEach(ShowSrc, &disp);
    }
    picture.write(m_BkClr);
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
    ShowView();
    m_pHint->Draw(m_MoveHori, m_MoveVert);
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
    ShowView();
    SetMoveDir();
    m_pHint->Draw(m_MoveHori, m_MoveVert);

    for (;;) {
        const int key = biosReadKey();
        const int ch = key & 0xFF;
        const int scan = (key >> 8) & 0xFF;
        if (ch == 27 && scan == SCAN_ESC) {
            closegraph();
            return 0;
        }
        if (ch == 'o') {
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
        if (ch != 0) continue;
        switch (scan) {
            case SCAN_DOWN:
                if (m_MoveVert > 0 && m_Disp.y + m_MaxY - m_HintHei < m_SrcInfo.bottom)
                    ScrollBy(0, m_StepVal);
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
            default:
                break;
        }
    }
}

}  // namespace dsview
