/*
 * Keeps a rectangle's corners and hands them, with the display offset, to the shared patch
 * primitive when drawn.
 */
#include "dsview/draw/dspatch.h"

#include "draw/drawprims.h"

namespace dsview {

DsPatch::DsPatch(int left, int top, int right, int bottom) : DsSrc(left, top), m_Right(right), m_Bottom(bottom) {}

void DsPatch::Draw(int dispX, int dispY) const {
    prim::drawPatch(m_StartX, m_StartY, m_Right, m_Bottom, dispX, dispY);
}

}  // namespace dsview
