// The one-line bar across the bottom of the screen that names the keys
// that act: o for the options, Esc to leave, and the cursor keys when the
// picture can be scrolled.
#pragma once

#include <string>
#include <vector>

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

    // A key of the view's own for the bar's free middle, between
    // "option:O" and the keys at the right: key in red, then "=" and the
    // label ("s", "Storage" gives "s=Storage"). Items stand left to right
    // in the order they were added.
    // help, when given, is what the help panel says of the key instead of
    // the label ("switch between the circle and the storage").
    void AddKey(const std::string& key, const std::string& label, const std::string& help = "");
    // The left edge of the free middle, where the first item stands.
    int MiddleLeft() const;

    struct Item {
        std::string key;
        std::string rest;  // "=" and the label
        std::string help;  // the label when no help was given
    };
    // The keys added, in order.
    const std::vector<Item>& Items() const { return m_Items; }

private:
    Rect hintRect;
    int nCommandY;  // top of every text in the bar
    int nBkClr;
    int nForeClr;
    std::vector<Item> m_Items;
};

}  // namespace dsview
