#include "dsview/list/slink.h"

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/chainwalk.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

SLink::SLink(const LNode* head) : pHead(head) { GetImage(); }

void SLink::GetImage() {
    if (pHead == nullptr) {
        srcList.add(new DsText(20, 20, "the linklist isempty", DsConfig::textClr));
        return;
    }
    // A chain may also run into a loop that does not pass through the first
    // node; the walk then stops at the node met a second time.
    const LNode* loopStart = findLoopStart(pHead);

    DrawStart();
    int nArrStartX = 0;
    int nArrStartY = 0;
    DsSLRect* box = new DsSLRect(m_CurPosX, m_CurPosY, m_RectHei, ValueText(pHead->data).get(),
                                 DsConfig::nodeMinLen, DsConfig::lineClr, DsConfig::textClr);
    srcList.add(box);
    ArrowPos(box, nArrStartX, nArrStartY);

    int boxNo = 1;
    DsSLRect* loopBox = nullptr;
    int loopBoxNo = 0;
    const LNode* pLNode = pHead;
    while (pLNode->next != nullptr && pLNode->next != pHead) {
        if (pLNode->next == loopStart && loopBox != nullptr) break;
        pLNode = pLNode->next;
        ++boxNo;

        box = new DsSLRect(nArrStartX + arrowLen, m_CurPosY, m_RectHei, ValueText(pLNode->data).get(),
                           DsConfig::nodeMinLen, DsConfig::lineClr, DsConfig::textClr);
        const int nNodeLen = box->GetLen();
        if (IsOverEdge(nArrStartX + nNodeLen + arrowLen)) {
            const int oldNodeX = nArrStartX + arrowLen;
            const int oldNodeY = m_CurPosY;
            NewLine(nArrStartX, nArrStartY);
            box->ReSet(m_CurPosX - oldNodeX, m_CurPosY - oldNodeY);
        } else {
            srcList.add(new DsArrow(nArrStartX, nArrStartY, nArrStartX + arrowLen, nArrStartY,
                                    DsConfig::lineClr));
            m_CurPosX = nArrStartX + arrowLen;
        }
        srcList.add(box);
        ArrowPos(box, nArrStartX, nArrStartY);
        if (pLNode == loopStart) {
            loopBox = box;
            loopBoxNo = boxNo;
        }
    }

    if (pLNode->next == nullptr) srcList.add(box->SetNull());
    else if (pLNode->next == pHead) SetCircle(box);
    else
        AddLoopMark(box->GetLCenterX(), box->GetLCenterY(), loopBox->GetStartX(), loopBox->GetMaxY() - m_RectHei,
                    loopBoxNo);
}

void SLink::DrawStart() {
    srcList.add(new DsText(WinView::leftMargin, WinView::topMargin, "H", 1));
    const int nStartX = WinView::leftMargin + g_nTextWidth / 2;
    const int nStartY = WinView::topMargin + g_nTextHei;
    srcList.add(new DsLine(nStartX, nStartY, nStartX, nStartY + 12, DsConfig::lineClr));
    srcList.add(new DsArrow(nStartX, nStartY + 12, m_FirstNodeX, nStartY + 12, DsConfig::lineClr));
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nStartY + 12 - m_RectHei / 2;
}

int SLink::IsOverEdge(int pos) { return pos >= m_MaxX - WinView::rightMargin ? 1 : 0; }

void SLink::ArrowPos(DsSLRect* slNode, int& nArrStartX, int& nArrStartY) {
    nArrStartX = slNode->GetLCenterX();
    nArrStartY = slNode->GetLCenterY();
}

void SLink::NewLine(int nArrStartX, int nArrStartY) {
    const int clr = DsConfig::lineClr;
    const int tempY = nArrStartY + m_RectHei / 2 + rowInterval / 2;
    srcList.add(new DsLine(nArrStartX, nArrStartY, nArrStartX, tempY, clr));
    srcList.add(new DsLine(nArrStartX, tempY, WinView::leftMargin, tempY, clr));
    const int nNewRowY = nArrStartY + m_RectHei + rowInterval;
    srcList.add(new DsLine(WinView::leftMargin, tempY, WinView::leftMargin, nNewRowY, clr));
    srcList.add(new DsArrow(WinView::leftMargin, nNewRowY, m_FirstNodeX, nNewRowY, clr));
    m_CurPosX = m_FirstNodeX;
    m_CurPosY = nNewRowY - m_RectHei / 2;
}

void SLink::SetCircle(DsSLRect* last) {
    const int lastArrX = last->GetLCenterX();
    const int lastArrY = last->GetLCenterY();
    if (lastArrX + 26 < m_MaxX) {
        srcList.add(new DsArrow(lastArrX, lastArrY, lastArrX + 20, lastArrY, DsConfig::lineClr));
        srcList.add(new DsText(lastArrX + 21, lastArrY - g_nTextHei / 2, "H", 4));
    } else {
        srcList.add(new DsArrow(lastArrX, lastArrY, lastArrX, lastArrY + 20, DsConfig::lineClr));
        srcList.add(new DsText(lastArrX - g_nTextWidth / 2, lastArrY + 21, "H", 4));
    }
}

}  // namespace dsview
