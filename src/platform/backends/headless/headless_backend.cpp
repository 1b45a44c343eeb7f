/*
 * Hands out scripted keys without looking at the frame it is given, and lets graphics mode start
 * without checking for a display.
 */
#include "platform/backends/headless/headless_backend.h"

#include <utility>

namespace dsview {
namespace platform {

HeadlessBackend::HeadlessBackend(KeyScript script) : script_(std::move(script)) {}

bool HeadlessBackend::enterGraphics(std::string&) { return true; }

Key HeadlessBackend::waitKey(const Framebuffer&) {
    Key key;
    return script_.next(key) ? key : escKey();
}

}  // namespace platform
}  // namespace dsview
