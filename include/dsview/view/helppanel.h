// The list of keys that act in a view, drawn over its picture on F1 or h
// and gone at the next key: the window's own keys, then those the view put
// in its hint bar (each with the help it gave, or its label), then Esc.
#pragma once

#include "dsview/common.h"
#include "dsview/view/hint.h"

namespace dsview {

class HelpPanel {
public:
    HelpPanel() = delete;

    // The panel's rectangle for the keys of this hint bar.
    static Rect Area(const Hint& hint);
    // Draws it; graphics mode must be on. Allocates nothing.
    static void Draw(const Hint& hint);
};

}  // namespace dsview
