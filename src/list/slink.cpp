#include "dsview/list/slink.h"

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/listreader.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

SLink::SLink(const LNode* head) : m_Model(nullptr) {
    ListModel model;
    if (head != nullptr) readList(head, model);
    m_Model = &model;
    GetImage();
    m_Model = nullptr;
}

SLink::SLink(const ListModel& model) : m_Model(&model) {
    GetImage();
    m_Model = nullptr;
}

void SLink::GetImage() {
    const ListModel& list = *m_Model;
    if (list.size() == 0) {
        srcList.add(new DsText(20, 20, "the linklist isempty", DsConfig::textClr));
        return;
    }
    PrepareMarks(list);
    DrawStart();
    int nArrStartX = 0;
    int nArrStartY = 0;
    DsSLRect* box = new DsSLRect(m_CurPosX, m_CurPosY, m_RectHei, list.labels[0], DsConfig::nodeMinLen,
                                 DsConfig::lineClr, DsConfig::textClr);
    AddHighlight(0, box->GetNodeRect());
    srcList.add(box);
    AddPointers(0, box->GetNodeRect());
    ArrowPos(box, nArrStartX, nArrStartY);

    DsSLRect* loopBox = nullptr;
    for (std::size_t i = 1; i < list.size(); ++i) {
        box = new DsSLRect(nArrStartX + arrowLen, m_CurPosY, m_RectHei, list.labels[i], DsConfig::nodeMinLen,
                           DsConfig::lineClr, DsConfig::textClr);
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
        AddHighlight(i, box->GetNodeRect());
        srcList.add(box);
        AddPointers(
            i, box->GetNodeRect(),
            list.end == ListModel::End::Loop && i == list.loopTo ? LoopMarkWidth(list.loopTo + 1) : 0);
        ArrowPos(box, nArrStartX, nArrStartY);
        if (list.end == ListModel::End::Loop && i == list.loopTo) loopBox = box;
    }

    if (list.end == ListModel::End::Null)
        srcList.add(box->SetNull());
    else if (list.end == ListModel::End::Circular)
        SetCircle(box);
    else
        AddLoopMark(box->GetLCenterX(), box->GetLCenterY(), loopBox->GetStartX(), loopBox->GetMaxY() - m_RectHei,
                    static_cast<int>(list.loopTo + 1));
}

void SLink::DrawStart() {
    srcList.add(new DsText(WinView::leftMargin, m_Top, "H", 1));
    const int nStartX = WinView::leftMargin + g_nTextWidth / 2;
    const int nStartY = m_Top + g_nTextHei;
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
    const int nNewRowY = nArrStartY + m_RectHei + rowInterval + m_MarkBand;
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
