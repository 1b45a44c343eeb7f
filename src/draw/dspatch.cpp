#include "dsview/draw/dspatch.h"

#include "dsview/platform/graphics.h"

namespace dsview {

DsPatch::DsPatch(int left, int top, int right, int bottom) : DsSrc(left, top), m_Right(right), m_Bottom(bottom) {}

void DsPatch::Draw(int dispX, int dispY) const {
    // Colour 0 shows as the background, whatever colour that is now.
    setfillstyle(SOLID_FILL, BLACK);
    bar(m_StartX - dispX, m_StartY - dispY, m_Right - dispX, m_Bottom - dispY);
}

}  // namespace dsview
