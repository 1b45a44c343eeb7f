/*
 * Guards that save the shared draw target and pen on construction and put both back on
 * destruction. They change the one global target in between, so nested guards have to end in
 * reverse order.
 */
#include "dsview/platform/canvas.h"

#include "platform/platform_state.h"

namespace dsview {
namespace platform {

CanvasTarget::CanvasTarget(const Canvas& canvas) : m_Saved(drawTarget()), m_Pen(currentPen()) {
    drawTarget() = canvas;
}

CanvasTarget::~CanvasTarget() {
    drawTarget() = m_Saved;
    currentPen() = m_Pen;
}

CoarseTarget::CoarseTarget(int scale, int originX, int originY, std::uint8_t paper)
    : m_Saved(drawTarget()), m_Pen(currentPen()) {
    Canvas& cv = drawTarget();
    // Coarse drawing divides by the scale, so 0 or a negative value becomes 1.
    cv.scale = scale < 1 ? 1 : scale;
    cv.originX = originX;
    cv.originY = originY;
    cv.paper = paper;
}

CoarseTarget::~CoarseTarget() {
    drawTarget() = m_Saved;
    currentPen() = m_Pen;
}

}  // namespace platform
}  // namespace dsview
