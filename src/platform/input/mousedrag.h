// A drag of the mouse across the window as keys that pan the picture: while
// the left button is held, every move of a whole picture pixel or more is
// one key read (SCAN_DRAG) that carries the distance.
#pragma once

#include "platform/input/key.h"

namespace dsview {
namespace platform {

class MouseDrag {
public:
    // The left button went down, or up, at a point of the window.
    void press(int x, int y);
    void release();
    bool held() const { return held_; }

    // The mouse is at (x, y) of the window, each window pixel scale
    // picture pixels. True, with the drag key, when the picture moves by a
    // whole pixel or more since the last key; fractions add up (a window
    // zoomed 3 times moves the picture a pixel every third pixel).
    bool move(int x, int y, double scale, Key& key);

    // Forgets the button and the fractions (the window was hidden).
    void reset();

private:
    bool held_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
    double restX_ = 0;
    double restY_ = 0;
};

}  // namespace platform
}  // namespace dsview
