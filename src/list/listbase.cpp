#include "dsview/list/listbase.h"

#include "dsview/common.h"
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

}  // namespace dsview
