/*
 * Sorts the two corners at construction, so the stored start is the top-left one whichever way
 * round the caller gives them.
 */
#include "dsview/draw/dsbar.h"

#include <algorithm>

#include "draw/drawprims.h"

namespace dsview {

DsBar::DsBar(int left, int top, int right, int bottom, int fillClr)
    : DsSrc(std::min(left, right), std::min(top, bottom)),
      m_Right(std::max(left, right)),
      m_Bottom(std::max(top, bottom)),
      m_FillClr(fillClr) {}

void DsBar::Draw(int dispX, int dispY) const {
    prim::drawBar(m_StartX, m_StartY, m_Right, m_Bottom, m_FillClr, dispX, dispY);
}

}  // namespace dsview
