#include "dsview/list/dulink.h"

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/listreader.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

DuLink::DuLink(const DuLNode* head) : m_Model(nullptr) {
    ListModel model;
    if (head != nullptr) readList(head, model);
    m_Model = &model;
    GetImage();
    m_Model = nullptr;
}

DuLink::DuLink(const ListModel& model) : m_Model(&model) {
    GetImage();
    m_Model = nullptr;
}

void DuLink::GetImage() {
    const ListModel& list = *m_Model;
    if (list.size() == 0) {
        srcList.add(new DsText(20, 20, "the dulinklist is empty", DsConfig::textClr));
        return;
    }
    // The boxes by node, kept only when some back link is drawn in red.
    const bool keepBoxes = !list.badBacks.empty();
    std::vector<DsDLRect*> boxes;

    PrepareMarks(list);
    DrawStart();
    int nArrStartX = 0;
    int nArrStartY = 0;
    DsDLRect* firstDLNode = new DsDLRect(m_CurPosX, m_CurPosY, m_RectHei, list.labels[0], DsConfig::nodeMinLen,
                                         DsConfig::lineClr, DsConfig::textClr);
    AddHighlight(0, firstDLNode->GetNodeRect());
    srcList.add(firstDLNode);
    AddPointers(0, firstDLNode->GetNodeRect());
    if (keepBoxes) boxes.push_back(firstDLNode);
    ArrowBack(firstDLNode, nArrStartX, nArrStartY);

    DsDLRect* curDLNode = firstDLNode;
    DsDLRect* loopBox = nullptr;
    for (std::size_t i = 1; i < list.size(); ++i) {
        DsDLRect* preDLNode = curDLNode;
        // A back arrow only where this node's prior is the node before.
        const bool backRight = !keepBoxes || list.badBackOf(i) == nullptr;
        curDLNode = new DsDLRect(nArrStartX + arrowLen, m_CurPosY, m_RectHei, list.labels[i], DsConfig::nodeMinLen,
                                 DsConfig::lineClr, DsConfig::textClr);
        const int nNodeLen = curDLNode->GetLen();
        if (IsOverEdge(nArrStartX + nNodeLen + arrowLen)) {
            const int oldNodeX = nArrStartX + arrowLen;
            const int oldNodeY = m_CurPosY;
            m_BackHeadOff = !backRight;
            NewLine(preDLNode);
            m_BackHeadOff = false;
            curDLNode->ReSet(m_CurPosX - oldNodeX, m_CurPosY - oldNodeY);
        } else {
            srcList.add(new DsArrow(nArrStartX, nArrStartY, nArrStartX + arrowLen, nArrStartY,
                                    DsConfig::lineClr));
            m_CurPosX = nArrStartX + arrowLen;
            ArrowFore(curDLNode, nArrStartX, nArrStartY);
            if (backRight)
                srcList.add(new DsArrow(nArrStartX, nArrStartY, nArrStartX - arrowLen, nArrStartY,
                                        DsConfig::lineClr));
        }
        AddHighlight(i, curDLNode->GetNodeRect());
        srcList.add(curDLNode);
        AddPointers(
            i, curDLNode->GetNodeRect(),
            list.end == ListModel::End::Loop && i == list.loopTo ? LoopMarkWidth(list.loopTo + 1) : 0);
        if (keepBoxes) boxes.push_back(curDLNode);
        ArrowBack(curDLNode, nArrStartX, nArrStartY);
        if (list.end == ListModel::End::Loop && i == list.loopTo) loopBox = curDLNode;
    }

    const bool firstRight = !keepBoxes || list.badBackOf(0) == nullptr;
    if (list.end == ListModel::End::Null) {
        srcList.add(curDLNode->SetNull());
        if (firstRight) srcList.add(firstDLNode->SetPreLNull());
    } else if (list.end == ListModel::End::Circular) {
        SetCircle(firstDLNode, curDLNode, firstRight);
    } else {
        if (firstRight) srcList.add(firstDLNode->SetPreLNull());
        AddLoopMark(curDLNode->GetLBackX(), curDLNode->GetLUpY(), loopBox->GetStartX(),
                    loopBox->GetMaxY() - m_RectHei, static_cast<int>(list.loopTo + 1));
    }
    if (keepBoxes) DrawBadBacks(boxes);
}

void DuLink::DrawBadBacks(const std::vector<DsDLRect*>& boxes) {
    constexpr int kRed = 4;
    int sameRow = 0;
    for (const ListModel::BadBack& bad : m_Model->badBacks) {
        const DsDLRect* from = boxes[bad.node];
        const int x = from->GetLForeX();
        const int y = from->GetLLowY();
        const int bottom = from->GetMaxY();
        if (bad.target == ListModel::kNull) {
            srcList.add(from->SetPreLNull());
        } else if (bad.target == ListModel::kOffList) {
            // Somewhere that is not on the list: a short arrow down to a "?".
            srcList.add(new DsArrow(x, y, x, bottom + 6, kRed));
            srcList.add(new DsText(x - g_nTextWidth / 2, bottom + 7, "?", kRed));
        } else {
            const DsDLRect* to = boxes[static_cast<std::size_t>(bad.target)];
            const int toX = to->GetStartX() + to->GetNodeRect().GetLen() / 2;
            if (to->GetMaxY() == bottom) {
                // The same row: down into the gap below, across, and up into
                // the data field of the node it points to; staggered so that
                // several such links stay apart.
                const int gapY = bottom + 5 + 3 * (sameRow++ % 3);
                srcList.add(new DsLine(x, y, x, gapY, kRed));
                srcList.add(new DsLine(x, gapY, toX, gapY, kRed));
                srcList.add(new DsArrow(toX, gapY, toX, bottom, kRed));
            } else if (to->GetMaxY() < bottom) {
                srcList.add(new DsArrow(x, y, toX, to->GetMaxY(), kRed));
            } else {
                srcList.add(new DsArrow(x, y, toX, to->GetMaxY() - m_RectHei, kRed));
            }
        }
    }
}

void DuLink::DrawStart() {
    srcList.add(new DsText(WinView::leftMargin, m_Top, "H", 1));
    const int nStartX = WinView::leftMargin + g_nTextWidth / 2;
    const int nStartY = m_Top + g_nTextHei;
    srcList.add(new DsLine(nStartX, nStartY, nStartX, nStartY + 10, DsConfig::lineClr));
    srcList.add(new DsArrow(nStartX, nStartY + 10, m_FirstNodeX, nStartY + 10, DsConfig::lineClr));
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nStartY + 10 - m_RectHei / 5;
}

int DuLink::IsOverEdge(int pos) { return pos >= m_MaxX - WinView::rightMargin ? 1 : 0; }

void DuLink::ArrowBack(DsDLRect* dlNode, int& nArrStartX, int& nArrStartY) {
    nArrStartX = dlNode->GetLBackX();
    nArrStartY = dlNode->GetLUpY();
}

void DuLink::ArrowFore(DsDLRect* dlNode, int& nArrStartX, int& nArrStartY) {
    nArrStartX = dlNode->GetLForeX();
    nArrStartY = dlNode->GetLLowY();
}

void DuLink::NewLine(DsDLRect* lastDLNode) {
    const int clr = DsConfig::lineClr;
    const int nArrStartX = lastDLNode->GetMaxX();
    const int nArrStartY = lastDLNode->GetLCenterY();
    if (m_BackHeadOff)
        srcList.add(new DsLine(nArrStartX + 10, nArrStartY, nArrStartX, nArrStartY, clr));
    else
        srcList.add(new DsArrow(nArrStartX + 10, nArrStartY, nArrStartX, nArrStartY, clr));
    const int tempY = nArrStartY + m_RectHei / 2 + rowInterval / 2;
    srcList.add(new DsLine(nArrStartX + 10, nArrStartY, nArrStartX + 10, tempY, clr));
    srcList.add(new DsLine(nArrStartX + 10, tempY, WinView::leftMargin, tempY, clr));
    const int nNewRowY = nArrStartY + m_RectHei + rowInterval + m_MarkBand;
    srcList.add(new DsLine(WinView::leftMargin, tempY, WinView::leftMargin, nNewRowY, clr));
    srcList.add(new DsArrow(WinView::leftMargin, nNewRowY, m_FirstNodeX, nNewRowY, clr));
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nNewRowY - m_RectHei / 2;
}

void DuLink::SetCircle(DsDLRect* first, DsDLRect* last, bool backToLast) {
    const int clr = DsConfig::lineClr;
    const int lastArrX = last->GetLBackX();
    const int lastArrYH = last->GetLUpY();
    const int lastArrYT = last->GetLLowY();
    if (lastArrX + 26 < m_MaxX) {
        srcList.add(new DsArrow(lastArrX, lastArrYH, lastArrX + 20, lastArrYH, clr));
        srcList.add(new DsText(lastArrX + 21, lastArrYH - g_nTextHei, "H", 4));
        srcList.add(new DsArrow(lastArrX, lastArrYT, lastArrX + 20, lastArrYT, clr));
        srcList.add(new DsText(lastArrX + 21, lastArrYT, "T", 4));
    } else {
        srcList.add(new DsArrow(lastArrX - 1, lastArrYH, lastArrX - 1, lastArrYH + 20, clr));
        srcList.add(new DsText(lastArrX - 1 - g_nTextWidth, lastArrYH + 21, "H", 4));
        srcList.add(new DsArrow(lastArrX + 1, lastArrYT, lastArrX + 1, lastArrYT + 20, clr));
        srcList.add(new DsText(lastArrX + 1, lastArrYT + 21, "T", 4));
    }
    if (!backToLast) return;
    const int firstArrX = first->GetLForeX();
    const int firstArrY = first->GetLLowY();
    srcList.add(new DsArrow(firstArrX, firstArrY, WinView::leftMargin + g_nTextWidth + 1, firstArrY, clr));
    srcList.add(new DsText(WinView::leftMargin, firstArrY - g_nTextHei / 2, "T", 4));
}

}  // namespace dsview
