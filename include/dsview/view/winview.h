// The base of every view: owns the drawables of a picture, shows them
// shifted by the scroll offset, scrolls with the cursor keys when the
// picture is larger than the screen, draws the hint bar and hands the key o
// to the subclass's settings dialog.
#pragma once

#include <memory>

#include "dsview/common.h"
#include "dsview/view/cfginfo.h"
#include "dsview/view/hint.h"
#include "dsview/view/srcindex.h"
#include "dsview/view/srclist.h"

namespace dsview {

class WinView {
public:
    static constexpr int kCfgInfoCount = 10;

    // Measures the font (graphics mode goes on and off again) and makes
    // the hint bar. The subclass then lays its picture out into srcList.
    WinView();
    virtual ~WinView();

    WinView(const WinView&) = delete;
    WinView& operator=(const WinView&) = delete;

    // Shows the picture and runs the key loop. Returns 0 after Esc, 1 after
    // the settings dialog or a key that switched the picture (the caller
    // then rebuilds the view). Graphics mode is off when it returns. When
    // pictures are exported, the whole picture is written first.
    int Show();

    // What a view's own key did.
    enum class KeyAction {
        Ignored,  // not a key of this view: the window's keys apply
        Handled,  // done; nothing to redraw
        Redraw,   // the screen is drawn again (picture and hint bar)
        Rebuild,  // Show returns 1 and the display call builds the view anew
    };
    // A key of the subclass's own (ch the character, scan the scan code),
    // asked before the cursor keys; Esc and o never come here.
    virtual KeyAction OnKey(int ch, int scan);

    // Lists the view's settings (setWinConfig's four, then its own) and
    // calls DsConfig::setConfig with them.
    virtual void setConfig() = 0;

    // Entries 0 to 3 of cfgInfoList: background colour and the margins.
    void setWinConfig();

    // Draws every drawable, first to last, shifted by m_Disp. Those whose
    // bounds miss the screen are skipped: the first call indexes the picture
    // by position (again whenever drawables were added since).
    void ShowView();
    // Sets the scroll flags from m_SrcInfo; a flag once set stays set.
    void SetMoveDir();
    // Widens srcInfo to cover every drawable.
    void GetSrcInfo(Rect& srcInfo);
    // Draws the whole of m_SrcInfo, unscrolled and without the hint bar,
    // into an exported picture (when DSVIEW_EXPORT asks for one).
    void ExportView();

    static int m_BkClr;
    static int leftMargin;
    static int rightMargin;
    static int topMargin;

protected:
    // One scroll step: clear the screen, move the offset, redraw the
    // picture and the hint bar.
    void ScrollBy(int dx, int dy);
    // The screen drawn again as it stands: picture and hint bar.
    void Redraw();

    SrcList srcList;
    cfgInfo cfgInfoList[kCfgInfoCount];
    int m_MaxX;
    int m_MaxY;
    std::unique_ptr<Hint> m_pHint;
    int m_MoveHori;
    int m_MoveVert;
    Rect m_SrcInfo;
    Point m_Disp;
    int m_StepVal;
    int m_HintHei;
    // Where srcList's drawables lie, made by the first ShowView.
    SrcIndex m_Index;
};

}  // namespace dsview
