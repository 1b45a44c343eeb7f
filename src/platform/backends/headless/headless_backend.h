// No window: keys come from a script, and once it is used up every read
// gets Esc, so a headless program always ends.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend.h"

namespace dsview {
namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::vector<Key> script);

    const char* name() const override { return "headless"; }
    bool enterGraphics(std::string& error) override;
    Key waitKey(const Framebuffer& frame) override;

    std::size_t keysLeft() const { return script_.size() - next_; }

private:
    std::vector<Key> script_;
    std::size_t next_ = 0;
};

}  // namespace platform
}  // namespace dsview
