// A drag of the mouse as keys: only while the button is held, whole picture
// pixels at a time, fractions of a zoomed window adding up.
#include "platform/input/mousedrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/platform/keyboard.h"

using dsview::platform::Key;
using dsview::platform::MouseDrag;

namespace {

// Plays tables of press, release and move steps through a MouseDrag and joins the drags it reports
// into one string, so that a single comparison checks their number, order and distances. A move
// that reports nothing leaves no trace in the string. The state under test, the held button, the
// last position and the leftover fractions, lives in one MouseDrag per table.
struct Step {
    char what;  // p press, r release, m move
    int x, y;
};

// The drags the steps give, as "dx,dy" one after another.
std::string drags(const std::vector<Step>& steps, double scale) {
    MouseDrag drag;
    std::string out;
    for (const Step& s : steps) {
        if (s.what == 'p') drag.press(s.x, s.y);
        if (s.what == 'r') drag.release();
        Key key;
        // The key is looked at only when move returns true; a release step's coordinates are not
        // used.
        if (s.what == 'm' && drag.move(s.x, s.y, scale, key)) {
            EXPECT_EQ(key.scan, dsview::SCAN_DRAG);
            EXPECT_EQ(key.ch, 0);
            out += "(" + std::to_string(key.dx) + "," + std::to_string(key.dy) + ")";
        }
    }
    return out;
}

TEST(MouseDrag, MovesWithTheButtonHeldAreDrags) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double scale;
        const char* expected;
    };
    // At scale 0.5, moves to x = 1 and 2 add 0.5 each, so the second gives (1,0). Negative
    // fractions are cut towards zero: (-1,-3) is (-0.5,-1.5) and gives (0,-1), and the -0.5 left
    // in x makes the next move (-1,0).
    const Case cases[] = {
        {"no button, no drag", {{'m', 10, 10}, {'m', 50, 60}}, 1, ""},
        {"press, move, move", {{'p', 10, 10}, {'m', 30, 5}, {'m', 25, 5}}, 1, "(20,-5)(-5,0)"},
        {"released: the moves after are no drag",
         {{'p', 0, 0}, {'m', 4, 4}, {'r', 0, 0}, {'m', 9, 9}},
         1,
         "(4,4)"},
        {"a window zoomed twice: a pixel every second one",
         {{'p', 0, 0}, {'m', 1, 0}, {'m', 2, 0}, {'m', 3, 1}, {'m', 4, 2}},
         0.5,
         "(1,0)(1,1)"},
        {"fractions of the other sign", {{'p', 0, 0}, {'m', -1, -3}, {'m', -2, -3}}, 0.5, "(0,-1)(-1,0)"},
        {"a second press starts afresh",
         {{'p', 0, 0}, {'m', 1, 0}, {'p', 100, 100}, {'m', 101, 100}},
         0.5,
         ""},
        {"a window smaller than the picture", {{'p', 0, 0}, {'m', 3, -2}}, 2, "(6,-4)"},
        {"no scale, no drag", {{'p', 0, 0}, {'m', 30, 30}}, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drags(c.steps, c.scale), c.expected) << c.name;
}

TEST(MouseDrag, ResetForgetsTheButton) {
    MouseDrag drag;
    drag.press(0, 0);
    EXPECT_TRUE(drag.held());
    drag.reset();
    EXPECT_FALSE(drag.held());
    Key key;
    // At scale 1 this move would be a drag of (50,50) if the button still counted as held.
    EXPECT_FALSE(drag.move(50, 50, 1, key));
}

}  // namespace
