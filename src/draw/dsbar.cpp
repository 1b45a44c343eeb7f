#include "dsview/draw/dsbar.h"

#include <algorithm>

#include "dsview/platform/graphics.h"

namespace dsview {

DsBar::DsBar(int left, int top, int right, int bottom, int fillClr)
    : DsSrc(std::min(left, right), std::min(top, bottom)),
      m_Right(std::max(left, right)),
      m_Bottom(std::max(top, bottom)),
      m_FillClr(fillClr) {}

void DsBar::Draw(int dispX, int dispY) const {
    setfillstyle(SOLID_FILL, m_FillClr);
    bar(m_StartX - dispX, m_StartY - dispY, m_Right - dispX, m_Bottom - dispY);
}

}  // namespace dsview
