// What the page sends: one line an input, several lines when inputs came
// faster than the last request was answered.
//
//   key NAME        a key, NAME as in a key script (Up, PgDn, Esc, o, 7, ...)
//   drag DX DY      the mouse dragged the picture by whole picture pixels
//   wheel X Y S     wheel notches (fractions add up), S 1 with Shift held
#pragma once

#include <string>
#include <vector>

#include "platform/input/key.h"

namespace dsview {
namespace platform {

struct WebInput {
    enum class Kind { Key, Drag, Wheel };
    Kind kind = Kind::Key;
    Key key;           // Key; a drag's key carries its distance
    float x = 0;       // Wheel
    float y = 0;
    bool shift = false;
};

// The largest drag and wheel turn taken from one line: a page cannot ask
// for more than a screen's worth of pixels or notches at once.
constexpr int kMaxDrag = 100000;
constexpr float kMaxNotches = 1000;

// Appends the inputs of body to inputs; on a line it does not know, returns
// false, says which in error and appends nothing.
bool parseWebInputs(const std::string& body, std::vector<WebInput>& inputs, std::string& error);

}  // namespace platform
}  // namespace dsview
