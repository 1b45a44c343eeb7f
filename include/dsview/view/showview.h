// The display protocol every entry point follows: show a view, and while it
// returns 1 (the settings dialog ran) build it again from the same
// structure, so that it reads the new settings.
#pragma once

#include <memory>

#include "dsview/platform/platform.h"

namespace dsview {

template <typename View, typename... Args>
void runDisplayCall(Args&&... args) {
    platform::DisplayCall call;
    auto view = std::make_unique<View>(args...);
    while (view->Show() == 1) {
        view.reset();
        view = std::make_unique<View>(args...);
    }
}

}  // namespace dsview
