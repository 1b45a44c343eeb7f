// No window: keys come from a script, and once it is used up every read
// gets Esc, so a headless program always ends.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/input/key_script.h"

namespace dsview {
namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(KeyScript script);

    const char* name() const override { return "headless"; }
    bool enterGraphics(std::string& error) override;
    Key waitKey(const Framebuffer& frame) override;

    std::uint64_t keysLeft() const { return script_.keysLeft(); }

private:
    KeyScript script_;
};

}  // namespace platform
}  // namespace dsview
