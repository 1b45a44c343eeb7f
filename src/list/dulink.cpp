/*
 * Draws a doubly linked list as rows of three-part boxes with paired arrows, wrapping at the
 * window's edge. GetImage walks the model once: DrawStart gives the first position, and each later
 * box is either joined on the same row or sent to a new one by NewLine, which reports back through
 * m_CurPosX and m_CurPosY. The end of the list is drawn afterwards according to list.end. Prior
 * links that do not match the order are left out of the pairs and added last, in red, by
 * DrawBadBacks.
 */
#include "dsview/list/dulink.h"

#include <memory>

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/listreader.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

// A null head leaves the model empty, which GetImage shows as the text for an empty list.
DuLink::DuLink(const DuLNode* head) {
    ListModel model;
    if (head != nullptr) readList(head, model);
    GetImage(model);
}

DuLink::DuLink(const ListModel& model) {
    GetImage(model);
}

// Keeps the start of the next forward arrow in nArrStartX and nArrStartY from one box to the next.
// An empty list must return early, since the first label is read without a further test.
void DuLink::GetImage(const ListModel& list) {
    if (list.size() == 0) {
        srcList.addText(20, 20, "the dulinklist is empty", DsConfig::textClr);
        return;
    }
    // The boxes by node, kept only when some back link is drawn in red.
    const bool keepBoxes = !list.badBacks.empty();
    std::vector<SrcItem> boxes;

    PrepareMarks(list);
    DrawStart();
    int nArrStartX = 0;
    int nArrStartY = 0;
    // The boxes go straight into the list's blocks, placed as DsDLRect
    // places its fields: the back-pointer field, the data field as wide as
    // DsNodeRect makes it, the forward-pointer field; the fields are
    // squares of the box's height.
    const int h = m_RectHei;
    struct Place {
        int left, top, len;  // the whole box's left end, its top, the data field's width
    };
    // X positions are the centres of the pointer fields, and the two heights keep the paired
    // arrows apart. With left 50, top 100, h 20 and len 40, the forward arrow leaves from (120,
    // 104) and the back arrow from (60, 116).
    auto lBackX = [h](const Place& p) { return p.left + h + p.len + h / 2; };
    auto lForeX = [h](const Place& p) { return p.left + h / 2; };
    auto lUpY = [h](const Place& p) { return p.top + h / 5; };
    auto lLowY = [h](const Place& p) { return p.top + (h * 4) / 5; };
    // The highlight is added before the box so that it lies beneath it. addBox receives the data
    // field's rectangle, not that of the whole box.
    auto add = [&](std::size_t i, const Place& p, const char* label, int clearLeft) {
        const Rect field{p.left + h, p.top, p.left + h + p.len, p.top + h};
        const int text = AddHighlight(i, field);
        const SrcItem item = srcList.addBox(SrcList::Box::Doubly, field.left, field.top, field.right,
                                            field.bottom, label, DsConfig::lineClr, text);
        AddPointers(i, field, clearLeft);
        return item;
    };
    Place cur{m_CurPosX, m_CurPosY, DsNodeRect::LenFor(list.labels[0], DsConfig::nodeMinLen)};
    const SrcItem firstBox = add(0, cur, list.labels[0], 0);
    SrcItem box = firstBox;
    if (keepBoxes) boxes.push_back(box);
    nArrStartX = lBackX(cur);
    nArrStartY = lUpY(cur);

    SrcItem loopBox;
    for (std::size_t i = 1; i < list.size(); ++i) {
        // The old place is kept because NewLine needs the right end of the box before, after cur
        // has been overwritten.
        const Place pre = cur;
        // A back arrow only where this node's prior is the node before.
        const bool backRight = !keepBoxes || list.badBackOf(i) == nullptr;
        const char* label = list.labels[i];
        // Provisional: it assumes that the box fits on this row. A line break replaces left and
        // top but keeps the width.
        cur = Place{nArrStartX + arrowLen, m_CurPosY, DsNodeRect::LenFor(label, DsConfig::nodeMinLen)};
        const int nNodeLen = cur.len + 2 * h;
        // The sum is where the box would end: a start of 500, an arrow of 30 and a box of 80 give
        // 610.
        if (IsOverEdge(nArrStartX + nNodeLen + arrowLen)) {
            // Tells NewLine to omit the head that points back. It is cleared right after the call
            // so that the next break starts afresh.
            m_BackHeadOff = !backRight;
            // From the right end of the box before, at the middle of its height.
            NewLine(pre.left + pre.len + 2 * h, pre.top + h / 2, LinkClr(i - 1, 0));
            m_BackHeadOff = false;
            cur.left = m_CurPosX;
            cur.top = m_CurPosY;
        } else {
            // A new next link is new both ways: the back arrow takes its colour.
            const int clr = LinkClr(i - 1, 0);
            srcList.addArrow(nArrStartX, nArrStartY, nArrStartX + arrowLen, nArrStartY, clr);
            m_CurPosX = nArrStartX + arrowLen;
            // Moves to the new box's back-pointer field. Going left from there by arrowLen ends
            // exactly on the right edge of the box before, as both start points lie half a field
            // inside their boxes.
            nArrStartX = lForeX(cur);
            nArrStartY = lLowY(cur);
            if (backRight) srcList.addArrow(nArrStartX, nArrStartY, nArrStartX - arrowLen, nArrStartY, clr);
        }
        box = add(i, cur, label,
                  list.end == ListModel::End::Loop && i == list.loopTo ? LoopMarkWidth(list.loopTo + 1) : 0);
        if (keepBoxes) boxes.push_back(box);
        // Both branches meet here, so the next forward arrow starts from the box just added,
        // whichever row it is on.
        nArrStartX = lBackX(cur);
        nArrStartY = lUpY(cur);
        if (list.end == ListModel::End::Loop && i == list.loopTo) loopBox = box;
    }

    // Declared at this level so that whatever Object() places in them lasts as long as first and
    // lastDLNode are in use.
    std::unique_ptr<DsSrc> keepFirst, keepLast;
    const auto& first = static_cast<const DsDLRect&>(firstBox.Object(keepFirst));
    const DsDLRect* lastDLNode = static_cast<const DsDLRect*>(&box.Object(keepLast));
    const bool firstRight = !keepBoxes || list.badBackOf(0) == nullptr;
    // The first node's null mark depends on firstRight: if its prior is listed as bad,
    // DrawBadBacks draws that link instead.
    if (list.end == ListModel::End::Null) {
        srcList.add(*std::unique_ptr<DsText>(lastDLNode->SetNull()));
        if (firstRight) srcList.add(*std::unique_ptr<DsText>(first.SetPreLNull()));
    } else if (list.end == ListModel::End::Circular) {
        SetCircle(&first, lastDLNode, firstRight, LinkClr(list.size() - 1, 0));
    } else if (list.end == ListModel::End::Loop) {
        if (firstRight) srcList.add(*std::unique_ptr<DsText>(first.SetPreLNull()));
        std::unique_ptr<DsSrc> keepLoop;
        const auto& to = static_cast<const DsDLRect&>((loopBox.Valid() ? loopBox : box).Object(keepLoop));
        AddLoopMark(lastDLNode->GetLBackX(), lastDLNode->GetLUpY(), to.GetStartX(), to.GetMaxY() - m_RectHei,
                    static_cast<int>(list.loopTo + 1), LinkClr(list.size() - 1, 0));
    } else if (firstRight) {
        // Elsewhere: the scene draws the last link.
        srcList.add(*std::unique_ptr<DsText>(first.SetPreLNull()));
    }
    // boxes has one entry per node in list order, so a node number from badBacks indexes it
    // directly.
    if (keepBoxes) DrawBadBacks(list, boxes);
}

// Draws one red link per entry, by target: a null mark, a "?" for a node that is not on the list,
// or an arrow to the box it names. The two special values must be sorted out before target is used
// as an index.
void DuLink::DrawBadBacks(const ListModel& list, const std::vector<SrcItem>& boxes) {
    constexpr int kRed = 4;
    // Counts same-row links over the whole list. They run 5, 8 and 11 pixels below the boxes, and
    // the fourth is back at 5.
    int sameRow = 0;
    for (const ListModel::BadBack& bad : list.badBacks) {
        std::unique_ptr<DsSrc> keepFrom;
        const auto* from = static_cast<const DsDLRect*>(&boxes[bad.node].Object(keepFrom));
        const int x = from->GetLForeX();
        const int y = from->GetLLowY();
        const int bottom = from->GetMaxY();
        if (bad.target == ListModel::kNull) {
            srcList.add(*std::unique_ptr<DsText>(from->SetPreLNull()));
        } else if (bad.target == ListModel::kOffList) {
            // Somewhere that is not on the list: a short arrow down to a "?".
            srcList.addArrow(x, y, x, bottom + 6, kRed);
            srcList.addText(x - g_nTextWidth / 2, bottom + 7, "?", kRed);
        } else {
            std::unique_ptr<DsSrc> keepTo;
            const auto* to = static_cast<const DsDLRect*>(&boxes[static_cast<std::size_t>(bad.target)].Object(keepTo));
            const int toX = to->GetStartX() + to->GetNodeRect().GetLen() / 2;
            // Boxes are equally tall, so equal bottoms mean the same row. Otherwise the arrow goes
            // direct: to the bottom edge of a target in a row above, to the top edge of one below.
            if (to->GetMaxY() == bottom) {
                // The same row: down into the gap below, across, and up into
                // the data field of the node it points to; staggered so that
                // several such links stay apart.
                const int gapY = bottom + 5 + 3 * (sameRow++ % 3);
                srcList.addLine(x, y, x, gapY, kRed);
                srcList.addLine(x, gapY, toX, gapY, kRed);
                srcList.addArrow(toX, gapY, toX, bottom, kRed);
            } else if (to->GetMaxY() < bottom) {
                srcList.addArrow(x, y, toX, to->GetMaxY(), kRed);
            } else {
                srcList.addArrow(x, y, toX, to->GetMaxY() - m_RectHei, kRed);
            }
        }
    }
}

// The box is raised by a fifth of its height so that the entry arrow meets it at the height of the
// forward links: with a height of 20, its top is at nStartY + 6 and the arrow at nStartY + 10.
void DuLink::DrawStart() {
    const int nStartX = WinView::leftMargin + g_nTextWidth / 2;
    const int nStartY = m_Top + g_nTextHei;
    if (AddHeadLabel()) {
        srcList.addLine(nStartX, nStartY, nStartX, nStartY + 10, DsConfig::lineClr);
        srcList.addArrow(nStartX, nStartY + 10, m_FirstNodeX, nStartY + 10, DsConfig::lineClr);
    }
    m_CurPosX = FirstBoxX();
    m_CurPosY = nStartY + 10 - m_RectHei / 5;
}

// A box that ends exactly on the margin already counts as over the edge.
int DuLink::IsOverEdge(int pos) { return pos >= m_MaxX - WinView::rightMargin ? 1 : 0; }

// Leads the link out to the right, down to the middle of the gap, back to the left margin and into
// the next row. With a centre of 100, a height of 20, a rowInterval of 30 and no mark band, it
// crosses at 125, the new row's centre is 150 and its top 140. The caller must take its position
// from m_CurPosX and m_CurPosY afterwards.
void DuLink::NewLine(int lastRight, int lastCenterY, int clr) {
    const int nArrStartX = lastRight;
    const int nArrStartY = lastCenterY;
    // The first stretch is drawn towards the last box, so its head is the back link's; a plain
    // line leaves that head out.
    if (m_BackHeadOff)
        srcList.addLine(nArrStartX + 10, nArrStartY, nArrStartX, nArrStartY, clr);
    else
        srcList.addArrow(nArrStartX + 10, nArrStartY, nArrStartX, nArrStartY, clr);
    const int tempY = nArrStartY + m_RectHei / 2 + rowInterval / 2;
    srcList.addLine(nArrStartX + 10, nArrStartY, nArrStartX + 10, tempY, clr);
    srcList.addLine(nArrStartX + 10, tempY, WinView::leftMargin, tempY, clr);
    const int nNewRowY = nArrStartY + m_RectHei + rowInterval + m_MarkBand;
    srcList.addLine(WinView::leftMargin, tempY, WinView::leftMargin, nNewRowY, clr);
    srcList.addArrow(WinView::leftMargin, nNewRowY, m_FirstNodeX, nNewRowY, clr);
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nNewRowY - m_RectHei / 2;
}

// Shows the closing links as short stubs with letters instead of lines across the picture.
void DuLink::SetCircle(const DsDLRect* first, const DsDLRect* last, bool backToLast, int clr) {
    const int lastArrX = last->GetLBackX();
    const int lastArrYH = last->GetLUpY();
    const int lastArrYT = last->GetLLowY();
    // The stubs go sideways if 26 pixels are left. With m_MaxX 640, a start at 600 fits, while one
    // at 620 reaches 646 and is drawn downwards, the two stubs 2 pixels apart.
    if (lastArrX + 26 < m_MaxX) {
        srcList.addArrow(lastArrX, lastArrYH, lastArrX + 20, lastArrYH, clr);
        srcList.addText(lastArrX + 21, lastArrYH - g_nTextHei, "H", 4);
        srcList.addArrow(lastArrX, lastArrYT, lastArrX + 20, lastArrYT, clr);
        srcList.addText(lastArrX + 21, lastArrYT, "T", 4);
    } else {
        srcList.addArrow(lastArrX - 1, lastArrYH, lastArrX - 1, lastArrYH + 20, clr);
        srcList.addText(lastArrX - 1 - g_nTextWidth, lastArrYH + 21, "H", 4);
        srcList.addArrow(lastArrX + 1, lastArrYT, lastArrX + 1, lastArrYT + 20, clr);
        srcList.addText(lastArrX + 1, lastArrYT + 21, "T", 4);
    }
    // When the first node's prior is not the last node, its stub is left out, and DrawBadBacks
    // shows where it really points.
    if (!backToLast) return;
    const int firstArrX = first->GetLForeX();
    const int firstArrY = first->GetLLowY();
    srcList.addArrow(firstArrX, firstArrY, WinView::leftMargin + g_nTextWidth + 1, firstArrY, clr);
    srcList.addText(WinView::leftMargin, firstArrY - g_nTextHei / 2, "T", 4);
}

}  // namespace dsview
