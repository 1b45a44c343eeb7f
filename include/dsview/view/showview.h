// The display protocol every entry point follows: show a view, and while it
// returns 1 (the settings dialog ran, or a key switched the picture) build
// it again from the same structure, so that it reads the new settings and
// what the call's state now holds.
#pragma once

#include <memory>
#include <string>

#include "dsview/platform/guard.h"
#include "dsview/platform/platform.h"
#include "dsview/view/callstate.h"

namespace dsview {

// make(state) builds the view to show next (a std::unique_ptr to a WinView
// or a subclass); it may choose the kind of view from the call's state. An
// exception ends the program (guarded) rather than leave the library.
// The call's state takes the marks set for it (the next call starts
// without), and the window title the caption after the structure's name.
void beginDisplayCall(CallState& state);

template <typename Make>
void runDisplayCallWith(Make make) {
    platform::guarded([&] {
        platform::DisplayCall call;
        CallState state;
        beginDisplayCall(state);
        CallState::Scope scope(&state);
        auto view = make(state);
        while (view->Show() == 1) {
            // The old view goes before the new one is made: only one
            // picture's drawables are held at a time.
            view.reset();
            view = make(state);
        }
    });
}

// A display call over a model read once: read(x) gives it (outside the
// call, its memory the caller's, so guarded on its own), the window title
// names its kind (kindOf(model)), its problems are said
// (reportProblems(model)), and make(model, state) builds each view.
template <typename Model, typename Make>
void showReadOnce(const void* x, Model (*read)(const void*), Make make) {
    platform::guarded([&] {
        const Model model = read(x);
        platform::setWindowTitle(("dsview - " + kindOf(model)).c_str());
        reportProblems(model);
        runDisplayCallWith([&](CallState& state) { return make(model, state); });
    });
}

template <typename View, typename... Args>
void runDisplayCall(Args&&... args) {
    runDisplayCallWith([&](CallState&) { return std::make_unique<View>(args...); });
}

}  // namespace dsview
