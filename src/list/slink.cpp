/*
 * Draws a singly linked list as rows of two-field boxes joined by arrows, and marks how the list
 * ends. Both constructors lead to GetImage, which lets DrawStart set the first box's position and
 * then places the nodes in order. Each box leaves behind the point where the next arrow starts,
 * and NewLine carries that arrow to a fresh row when the current one is full.
 */
#include "dsview/list/slink.h"

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/listreader.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

SLink::SLink(const LNode* head) {
    ListModel model;
    // A null head leaves the model empty, so GetImage draws the message for an empty list.
    if (head != nullptr) readList(head, model);
    GetImage(model);
}

SLink::SLink(const ListModel& model) {
    GetImage(model);
}

void SLink::GetImage(const ListModel& list) {
    if (list.size() == 0) {
        srcList.addText(20, 20, "the linklist isempty", DsConfig::textClr);
        return;
    }
    // This has to come before DrawStart, which works from the m_Top set here, with room left for
    // the pointer marks above the first row.
    PrepareMarks(list);
    DrawStart();
    int nArrStartX = 0;
    int nArrStartY = 0;
    // The boxes go straight into the list's blocks, placed as DsSLRect
    // places its fields: the data field as wide as DsNodeRect makes it,
    // the pointer field a square right of it.
    SrcItem box;
    // Besides drawing, each call updates box and the arrow start through the captured references.
    // After the last call they describe the last node, which the end marks below rely on.
    auto place = [&](std::size_t i, int left, const char* label, int dataLen, int clearLeft) {
        const Rect field{left, m_CurPosY, left + dataLen, m_CurPosY + m_RectHei};
        const int text = AddHighlight(i, field);
        box = srcList.addBox(SrcList::Box::Singly, field.left, field.top, field.right, field.bottom, label,
                             DsConfig::lineClr, text);
        AddPointers(i, field, clearLeft);
        // The centre of the pointer field, where the next arrow starts.
        nArrStartX = left + dataLen + m_RectHei / 2;
        nArrStartY = m_CurPosY + m_RectHei / 2;
    };
    place(0, m_CurPosX, list.labels[0], DsNodeRect::LenFor(list.labels[0], DsConfig::nodeMinLen), 0);

    SrcItem loopBox;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const char* label = list.labels[i];
        const int dataLen = DsNodeRect::LenFor(label, DsConfig::nodeMinLen);
        const int nNodeLen = dataLen + m_RectHei;
        int left = nArrStartX + arrowLen;
        // The value tested is the right edge the new box would have on this row: the arrow, the
        // data field and the square pointer field.
        if (IsOverEdge(nArrStartX + nNodeLen + arrowLen)) {
            NewLine(nArrStartX, nArrStartY, LinkClr(i - 1, 0));
            left = m_CurPosX;
        } else {
            srcList.addArrow(nArrStartX, nArrStartY, nArrStartX + arrowLen, nArrStartY, LinkClr(i - 1, 0));
            m_CurPosX = nArrStartX + arrowLen;
        }
        // A loop's target carries its "#n" above the left end of the box, so pointer arrows must
        // keep clear of that width. With loopTo 2 the mark is "#3", two characters wide.
        place(i, left, label, dataLen,
              list.end == ListModel::End::Loop && i == list.loopTo ? LoopMarkWidth(list.loopTo + 1) : 0);
        if (list.end == ListModel::End::Loop && i == list.loopTo) loopBox = box;
    }

    std::unique_ptr<DsSrc> keepLast;
    const auto& last = static_cast<const DsSLRect&>(box.Object(keepLast));
    if (list.end == ListModel::End::Null) {
        srcList.add(*std::unique_ptr<DsText>(last.SetNull()));
    } else if (list.end == ListModel::End::Circular) {
        SetCircle(&last, LinkClr(list.size() - 1, 0));
    } else if (list.end == ListModel::End::Loop) {
        std::unique_ptr<DsSrc> keepLoop;
        const SrcItem target = loopBox.Valid() ? loopBox : box;
        const auto& to = static_cast<const DsSLRect&>(target.Object(keepLoop));
        AddLoopMark(last.GetLCenterX(), last.GetLCenterY(), to.GetStartX(), to.GetMaxY() - m_RectHei,
                    static_cast<int>(list.loopTo + 1), LinkClr(list.size() - 1, 0));
    }
}

void SLink::DrawStart() {
    const int nStartX = WinView::leftMargin + g_nTextWidth / 2;
    const int nStartY = m_Top + g_nTextHei;
    if (AddHeadLabel()) {
        srcList.addLine(nStartX, nStartY, nStartX, nStartY + 12, DsConfig::lineClr);
        srcList.addArrow(nStartX, nStartY + 12, m_FirstNodeX, nStartY + 12, DsConfig::lineClr);
    }
    // The position is set even when no head label was drawn. The box is centred on the head
    // arrow's height: with m_Top 30, text height 16 and box height 22, the arrow runs at 58 and
    // the box starts at 47.
    m_CurPosX = FirstBoxX();
    m_CurPosY = nStartY + 12 - m_RectHei / 2;
}

int SLink::IsOverEdge(int pos) { return pos >= m_MaxX - WinView::rightMargin ? 1 : 0; }

void SLink::NewLine(int nArrStartX, int nArrStartY, int clr) {
    // The link runs back halfway between the rows, then down the left margin. With box height 22,
    // row interval 30, no mark band and a start at 100, it turns at 126 and enters the new row at
    // 152. That box starts at 141, 30 below the old one's bottom at 111.
    const int tempY = nArrStartY + m_RectHei / 2 + rowInterval / 2;
    srcList.addLine(nArrStartX, nArrStartY, nArrStartX, tempY, clr);
    srcList.addLine(nArrStartX, tempY, WinView::leftMargin, tempY, clr);
    const int nNewRowY = nArrStartY + m_RectHei + rowInterval + m_MarkBand;
    srcList.addLine(WinView::leftMargin, tempY, WinView::leftMargin, nNewRowY, clr);
    srcList.addArrow(WinView::leftMargin, nNewRowY, m_FirstNodeX, nNewRowY, clr);
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nNewRowY - m_RectHei / 2;
}

void SLink::SetCircle(const DsSLRect* last, int clr) {
    const int lastArrX = last->GetLCenterX();
    const int lastArrY = last->GetLCenterY();
    // The arrow takes 20 pixels and the "H" starts at 21, so without room on the right both go
    // below the box instead.
    if (lastArrX + 26 < m_MaxX) {
        srcList.addArrow(lastArrX, lastArrY, lastArrX + 20, lastArrY, clr);
        srcList.addText(lastArrX + 21, lastArrY - g_nTextHei / 2, "H", 4);
    } else {
        srcList.addArrow(lastArrX, lastArrY, lastArrX, lastArrY + 20, clr);
        srcList.addText(lastArrX - g_nTextWidth / 2, lastArrY + 21, "H", 4);
    }
}

}  // namespace dsview
