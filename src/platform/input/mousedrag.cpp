/*
 * Turns pointer positions into drag keys while the button is held, carrying the fraction of a
 * picture pixel over to the next move.
 */
#include "platform/input/mousedrag.h"

#include <cmath>

#include "dsview/platform/keyboard.h"

namespace dsview {
namespace platform {

void MouseDrag::press(int x, int y) {
    held_ = true;
    lastX_ = x;
    lastY_ = y;
    restX_ = 0;
    restY_ = 0;
}

void MouseDrag::release() {
    held_ = false;
}

bool MouseDrag::move(int x, int y, double scale, Key& key) {
    if (!held_ || !(scale > 0) || !std::isfinite(scale)) return false;
    restX_ += (x - lastX_) * scale;
    restY_ += (y - lastY_) * scale;
    lastX_ = x;
    lastY_ = y;
    // Truncation is toward zero, so both directions behave alike: a rest of -1.5 sends -1 and
    // keeps -0.5.
    const double dx = std::trunc(restX_), dy = std::trunc(restY_);
    if (dx == 0 && dy == 0) return false;
    restX_ -= dx;
    restY_ -= dy;
    key = Key{SCAN_DRAG, 0, static_cast<int>(dx), static_cast<int>(dy)};
    return true;
}

void MouseDrag::reset() {
    held_ = false;
    restX_ = 0;
    restY_ = 0;
}

}  // namespace platform
}  // namespace dsview
