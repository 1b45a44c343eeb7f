#include "platform/backends/headless/headless_backend.h"

#include <utility>

namespace dsview {
namespace platform {

HeadlessBackend::HeadlessBackend(std::vector<Key> script) : script_(std::move(script)) {}

bool HeadlessBackend::enterGraphics(std::string&) { return true; }

Key HeadlessBackend::waitKey(const Framebuffer&) {
    if (next_ < script_.size()) return script_[next_++];
    return escKey();
}

}  // namespace platform
}  // namespace dsview
