// The base of every view: owns the drawables of a picture, shows them
// shifted by the scroll offset, scrolls with the cursor keys when the
// picture is larger than the screen, draws the hint bar and hands the key o
// to the subclass's settings dialog. Beyond those keys: PgUp, PgDn, Home and
// End page, a drag of the mouse pans, z shows the whole picture shrunk with
// a frame to move (Enter or z goes back to full size there), F1 or h lists
// the keys until the next one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/view/band.h"
#include "dsview/view/cfginfo.h"
#include "dsview/view/hint.h"
#include "dsview/view/marks.h"
#include "dsview/view/overview.h"
#include "dsview/view/srcindex.h"
#include "dsview/view/srclist.h"

namespace dsview {

class WinView {
    // First, so that srcList is bound to the band's list or the view's own.
    Band* m_Band;
    SrcList m_OwnList;

public:
    static constexpr int kCfgInfoCount = 10;

    // Measures the font (graphics mode goes on and off again) and makes
    // the hint bar, which offers F1=Help. The subclass then lays its
    // picture out into srcList.
    WinView();
    virtual ~WinView();

    WinView(const WinView&) = delete;
    WinView& operator=(const WinView&) = delete;

    // Shows the picture and runs the key loop. Returns 0 after Esc, 1 after
    // the settings dialog or a key that switched the picture (the caller
    // then rebuilds the view). Graphics mode is off when it returns. When
    // pictures are exported, the whole picture is written first.
    //
    // The first screen stands where the call's state kept it when the
    // settings dialog opened (brought back if the new picture no longer
    // reaches there), else where OpeningFocus asks, else at offset (0, 0).
    int Show();

    // What a view's own key did.
    enum class KeyAction {
        Ignored,  // not a key of this view: the window's keys apply
        Handled,  // done; nothing to redraw
        Redraw,   // the screen is drawn again (picture and hint bar)
        Rebuild,  // Show returns 1 and the display call builds the view anew
    };
    // A key of the subclass's own (ch the character, scan the scan code),
    // asked before the window's other keys; Esc and o never come here, nor
    // the key that closes the help panel.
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
    // Adds the whole picture to the film (when DSVIEW_FILM asks for one):
    // as ExportView draws it, or, for a picture too large to export, the
    // screen once it is drawn (screenShown).
    void FilmView(bool screenShown);
    // Draws rows top .. top + rows - 1 of the whole picture into the band
    // being written (extra: the view), visiting only what meets them.
    static void DrawExportBand(int top, int rows, void* extra);

    // What the header shows: the call's caption, then the legend lines.
    static constexpr int kCaptionClr = 1;  // blue
    static constexpr int kMarkClr = 5;     // magenta: pointer marks and their legend

    static int m_BkClr;
    static int leftMargin;
    static int rightMargin;
    static int topMargin;

    // The point of the picture the first screen is about (a graph's first
    // vertex, a tree's root); false, as here, opens at offset (0, 0). With a
    // focus, a picture that fits the screen is shown whole, shifted as
    // little as it takes; a larger one is centred on the focus as far as
    // that leaves no space beyond its edges or before the origin. (Public:
    // a scene asks the views of its bands.)
    virtual bool OpeningFocus(Point& focus) const;

protected:

    // The display call's caption and the legend lines of the view's marks
    // at the top of the picture, from the top margin down. A view adds its
    // caption first and lays the structure out from PictureTop().
    // In a band of a scene there is no header of the view's own: the band
    // says where the structure starts.
    void AddCaption(const std::vector<std::string>& legend);
    int PictureTop() const { return m_Band != nullptr ? m_Band->top() : topMargin + m_HeaderHei; }
    // The band of a scene this view is laid out as, or null.
    Band* InBand() const { return m_Band; }
    // Tells the band where node (or vertex) i's box went; nothing outside a scene.
    void NodePlaced(std::size_t node, const Rect& box) {
        if (m_Band != nullptr) m_Band->placed(node, box);
    }
    // The colour of link `slot` of node i: the line colour, or in a scene
    // that marks changes the colour of a link new since the last picture.
    int LinkClr(std::size_t node, int slot) const;
    // The marks of the display call running now; null outside one.
    static const Marks* CallMarks();
    // Says what the marks name outside the structure, on standard error:
    // the first view of a call does, a rebuilt one not again.
    static void SayMarkProblems(const std::vector<std::string>& lines);
    // The call's marks on the nodes of a list or tree (the model's node
    // addresses, by index): what they name outside it is said and the
    // header goes in, with the legend.
    NodeMarks ResolveNodeMarks(const std::vector<const void*>& nodes);
    // A node's highlight (drawn before its box: a bar under the box) and
    // its pointer marks (an arrow from tail to tip, the names above the
    // tail); nothing for a null entry or one without them. Returns the
    // colour for the box's text: one that reads on the highlight.
    int AddHighlightOf(const NodeMarks::Entry* entry, const Rect& box);
    void AddPointersOf(const NodeMarks::Entry* entry, Point tail, Point tip);

    // One scroll step: clear the screen, move the offset, redraw the
    // picture and the hint bar.
    void ScrollBy(int dx, int dy);
    // The screen drawn again as it stands: picture (or overview) and hint bar.
    void Redraw();
    // Whether the overview is shown instead of the picture at full size;
    // the next Redraw shows the one chosen.
    bool InOverview() const { return m_InOverview; }
    void SetOverview(bool on) { m_InOverview = on; }
    // The offsets between which paging, dragging and the overview's frame
    // move the screen: from the picture's top-left corner to where its
    // bottom-right corner shows; 0 along an axis the picture fits.
    Rect ScrollRange() const;
    // The overview of this picture (made on first use).
    const Overview& GetOverview();

    // The view's own list, or in a band of a scene the scene's.
    SrcList& srcList;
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

private:
    // The window's keys after the view's own; any other key is ignored.
    void WindowKey(int ch, int scan);
    // Moves the screen to disp and redraws, unless it stands there.
    void MoveTo(Point disp);
    // The first screen's offset: kept from before the dialog, or opening.
    Point StartingOffset();
    Point OpeningOffset();
    // Everything drawables were given, and the screen above the hint bar.
    Rect DrawnExtent();

    bool m_InOverview = false;
    bool m_HelpShown = false;
    int m_HeaderHei = 0;
    std::vector<std::string> m_Legend;
    // Why the film gets the first screen instead of the whole picture.
    std::string m_FilmNote;
    std::unique_ptr<Overview> m_pOverview;
};

}  // namespace dsview
