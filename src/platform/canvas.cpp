/*
 * Redirects drawing to a canvas for an object's lifetime; its destructor puts back the saved
 * target and pen.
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

}  // namespace platform
}  // namespace dsview
