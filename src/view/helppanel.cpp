/*
 * Draws the list of keys over a view: a heading, the keys shared by the views, the keys of the
 * given hint, and Esc last. Area and Draw depend on the same row count, so a row added to one must
 * be counted in the other.
 */
#include "dsview/view/helppanel.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"

namespace dsview {

namespace {

struct Line {
    const char* key;
    const char* text;
};

// The keys every view has; the arrows are the font's.
const Line kWindowKeys[] = {
    {"\x18\x19\x1b\x1a", "scroll a step; in the overview, move the frame"},
    {"PgUp PgDn", "a screen up or down"},
    {"Home End", "to the top left, to the bottom right"},
    {"wheel, drag", "scroll, pan (with the mouse, in the window)"},
    {"z", "overview of the whole picture"},
    {"Enter z", "in the overview: back to full size at the frame"},
    {"o", "settings: type digits, Backspace, Tab = next,"},
    {"", "Enter = keep them, Esc = leave them as they were"},
    {"F11", "the whole screen, and back (in the window)"},
    {"F12", "save the screen as a PNG file (in the window)"},
};
const Line kLeave = {"Esc", "leave the view"};

constexpr int kLeft = 40;
constexpr int kRight = 599;
constexpr int kTop = 40;
constexpr int kRowHeight = 12;
constexpr int kKeyX = kLeft + 12;
// Twelve characters and a space, at 8 pixels each.
constexpr int kTextX = kKeyX + 13 * 8;  // the key column is 12 characters wide

int rows(const Hint& hint) {
    // The extra row is Esc; the heading is not counted here.
    return static_cast<int>(sizeof kWindowKeys / sizeof kWindowKeys[0] + hint.Items().size()) + 1;
}

void drawLine(int row, const char* key, const char* text) {
    // Row 0 is at y 68, one row and 6 pixels below the heading at y 50.
    const int y = kTop + 10 + kRowHeight * (row + 1) + 6;
    setcolor(colour::kKeyLetter);
    outtextxy(kKeyX, y, key);
    setcolor(WHITE);
    outtextxy(kTextX, y, text);
}

}  // namespace

Rect HelpPanel::Area(const Hint& hint) {
    // The added row is the heading. Two hint items make 13 rows and a bottom edge at 40 + 10 + 12
    // * 14 + 10 = 228; the Esc line then starts at y 212.
    return Rect{kLeft, kTop, kRight, kTop + 10 + kRowHeight * (rows(hint) + 1) + 10};
}

void HelpPanel::Draw(const Hint& hint) {
    const Rect area = Area(hint);
    // The colours of the hint bar, whose keys it explains.
    setfillstyle(SOLID_FILL, colour::kHintBar);
    setcolor(WHITE);
    bar3d(area.left, area.top, area.right, area.bottom, 3, 0);
    outtextxy(kKeyX, kTop + 10, "Keys of this view (any key closes this list)");
    // The count runs on through both loops, so Esc lands just below the last hint item.
    int row = 0;
    for (const Line& line : kWindowKeys)
        drawLine(row++, line.key, line.text);
    for (const Hint::Item& item : hint.Items())
        drawLine(row++, item.key.c_str(), item.help.c_str());
    drawLine(row, kLeave.key, kLeave.text);
}

}  // namespace dsview
