// A real window through SDL2. Only this backend's source includes SDL.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace dsview {
namespace platform {

// True when SDL can open a window on a real display (its offscreen and
// dummy video drivers do not count); otherwise why not.
bool sdlDisplayAvailable(std::string& why);

// scale: whole-number zoom of the window; 0 picks the default.
std::unique_ptr<Backend> makeSdlBackend(int scale);

}  // namespace platform
}  // namespace dsview
