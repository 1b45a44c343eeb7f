#include "dsview/list/dulink.h"

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/chainwalk.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

DuLink::DuLink(const DuLNode* head) : pHead(head) { GetImage(); }

void DuLink::GetImage() {
    if (pHead == nullptr) {
        srcList.add(new DsText(20, 20, "the dulinklist is empty", DsConfig::textClr));
        return;
    }
    // A chain may also run into a loop that does not pass through the first
    // node; the walk then stops at the node met a second time.
    const DuLNode* loopStart = findLoopStart(pHead);

    DrawStart();
    int nArrStartX = 0;
    int nArrStartY = 0;
    DsDLRect* firstDLNode = new DsDLRect(m_CurPosX, m_CurPosY, m_RectHei, ValueText(pHead->data).get(),
                                         DsConfig::nodeMinLen, DsConfig::lineClr, DsConfig::textClr);
    srcList.add(firstDLNode);
    ArrowBack(firstDLNode, nArrStartX, nArrStartY);

    DsDLRect* curDLNode = firstDLNode;
    int boxNo = 1;
    DsDLRect* loopBox = nullptr;
    int loopBoxNo = 0;
    const DuLNode* pLNode = pHead;
    while (pLNode->next != nullptr && pLNode->next != pHead) {
        if (pLNode->next == loopStart && loopBox != nullptr) break;
        pLNode = pLNode->next;
        ++boxNo;
        DsDLRect* preDLNode = curDLNode;

        curDLNode = new DsDLRect(nArrStartX + arrowLen, m_CurPosY, m_RectHei, ValueText(pLNode->data).get(),
                                 DsConfig::nodeMinLen, DsConfig::lineClr, DsConfig::textClr);
        const int nNodeLen = curDLNode->GetLen();
        if (IsOverEdge(nArrStartX + nNodeLen + arrowLen)) {
            const int oldNodeX = nArrStartX + arrowLen;
            const int oldNodeY = m_CurPosY;
            NewLine(preDLNode);
            curDLNode->ReSet(m_CurPosX - oldNodeX, m_CurPosY - oldNodeY);
        } else {
            srcList.add(new DsArrow(nArrStartX, nArrStartY, nArrStartX + arrowLen, nArrStartY,
                                    DsConfig::lineClr));
            m_CurPosX = nArrStartX + arrowLen;
            ArrowFore(curDLNode, nArrStartX, nArrStartY);
            srcList.add(new DsArrow(nArrStartX, nArrStartY, nArrStartX - arrowLen, nArrStartY,
                                    DsConfig::lineClr));
        }
        srcList.add(curDLNode);
        ArrowBack(curDLNode, nArrStartX, nArrStartY);
        if (pLNode == loopStart) {
            loopBox = curDLNode;
            loopBoxNo = boxNo;
        }
    }

    if (pLNode->next == nullptr) {
        srcList.add(curDLNode->SetNull());
        srcList.add(firstDLNode->SetPreLNull());
    } else if (pLNode->next == pHead) {
        SetCircle(firstDLNode, curDLNode);
    } else {
        AddLoopMark(curDLNode->GetLBackX(), curDLNode->GetLUpY(), loopBox->GetStartX(),
                    loopBox->GetMaxY() - m_RectHei, loopBoxNo);
    }
}

void DuLink::DrawStart() {
    srcList.add(new DsText(WinView::leftMargin, WinView::topMargin, "H", 1));
    const int nStartX = WinView::leftMargin + g_nTextWidth / 2;
    const int nStartY = WinView::topMargin + g_nTextHei;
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
    srcList.add(new DsArrow(nArrStartX + 10, nArrStartY, nArrStartX, nArrStartY, clr));
    const int tempY = nArrStartY + m_RectHei / 2 + rowInterval / 2;
    srcList.add(new DsLine(nArrStartX + 10, nArrStartY, nArrStartX + 10, tempY, clr));
    srcList.add(new DsLine(nArrStartX + 10, tempY, WinView::leftMargin, tempY, clr));
    const int nNewRowY = nArrStartY + m_RectHei + rowInterval;
    srcList.add(new DsLine(WinView::leftMargin, tempY, WinView::leftMargin, nNewRowY, clr));
    srcList.add(new DsArrow(WinView::leftMargin, nNewRowY, m_FirstNodeX, nNewRowY, clr));
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nNewRowY - m_RectHei / 2;
}

void DuLink::SetCircle(DsDLRect* first, DsDLRect* last) {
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
    const int firstArrX = first->GetLForeX();
    const int firstArrY = first->GetLLowY();
    srcList.add(new DsArrow(firstArrX, firstArrY, WinView::leftMargin + g_nTextWidth + 1, firstArrY, clr));
    srcList.add(new DsText(WinView::leftMargin, firstArrY - g_nTextHei / 2, "T", 4));
}

}  // namespace dsview
