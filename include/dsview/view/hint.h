// The one-line bar across the bottom of the screen that names the keys
// that act: o for the options, Esc to leave, and the cursor keys when the
// picture can be scrolled.
#pragma once

#include "dsview/common.h"

namespace dsview {

class Hint {
public:
    // The bar spans left..right and ends at bottom; its height follows the
    // measured font (getFontInfo must have run).
    Hint(int left, int right, int bottom);

    int GetHei() const { return hintRect.bottom - hintRect.top; }

    // Draws the whole bar; moveHori adds the left and right arrows,
    // moveVert the up and down arrows. Allocates nothing.
    void Draw(int moveHori, int moveVert) const;

    const Rect& GetRect() const { return hintRect; }

private:
    Rect hintRect;
    int nCommandY;  // top of every text in the bar
    int nBkClr;
    int nForeClr;
};

}  // namespace dsview
