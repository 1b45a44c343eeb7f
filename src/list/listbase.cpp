#include "dsview/list/listbase.h"

#include <cstdio>
#include <cstring>

#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

int ListBase::rowInterval = 30;
int ListBase::arrowLen = 20;

// The WinView part has measured the font by now.
ListBase::ListBase() : m_RectHei(g_nTextHei + 6), m_FirstNodeX(WinView::leftMargin + 15) {}

void ListBase::setConfig() {
    setWinConfig();
    cfgInfoList[4].title = "row interval :";
    cfgInfoList[4].valueRef = &rowInterval;
    cfgInfoList[5].title = "arrow length :";
    cfgInfoList[5].valueRef = &arrowLen;
    DsConfig::setConfig(&cfgInfoList[0], 6);
}

void ListBase::AddLoopMark(int fromX, int fromY, int targetLeft, int targetTop, int targetNo) {
    char mark[16];
    std::snprintf(mark, sizeof mark, "#%d", targetNo);
    const int markWidth = static_cast<int>(std::strlen(mark)) * g_nTextWidth;
    if (fromX + 21 + markWidth < m_MaxX) {
        srcList.addArrow(fromX, fromY, fromX + 20, fromY, DsConfig::lineClr);
        srcList.addText(fromX + 21, fromY - g_nTextHei / 2, mark, 4);
    } else {
        srcList.addArrow(fromX, fromY, fromX, fromY + 20, DsConfig::lineClr);
        srcList.addText(fromX - g_nTextWidth / 2, fromY + 21, mark, 4);
    }
    srcList.addText(targetLeft, targetTop - g_nTextHei - 2, mark, 4);
}

}  // namespace dsview
