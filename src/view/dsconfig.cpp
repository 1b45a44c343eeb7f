/*
 * Shows the settings panel and edits the line colour, the text colour, the minimum node length and
 * the caller's own integers in it. setConfig works on copies: drawOne lays out a field for each,
 * then getValue edits one field at a time, going round until Enter or Esc ends the loop. The
 * outcome travels in ok: 0 goes on to the next field, 1 keeps the values, 2 drops them.
 */
#include "dsview/view/dsconfig.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"

namespace dsview {

int DsConfig::lineClr = BLUE;
// textOnFill takes this colour as not chosen by the user, so its kDefaultText has to change along
// with it.
int DsConfig::textClr = GREEN;
int DsConfig::nodeMinLen = 30;

namespace {

constexpr char kCursor[] = {22, 0};
// Reaching this length ends the field without a closing key.
constexpr int kMaxDigits = 4;

enum Keys { KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESC = 27 };

const char* const kHelpLines[] = {
    "enter the Esc key to cancle the all input value;",
    "enter the TAB key to shift the textarea;",
    "enter the ENTER key to complete the input;",
    "the color value must be a integer:1~~15;",
};

const char* const kColourLines[] = {
    "BLACK       0           BLUE   1         GREEN   2",
    "CYAN        3           RED    4         MAGENTA   5",
    "BROWN       6           LIGHTGRAY   7         DARKGRAY   8",
    "LIGHTBLUE   9           LIGHTGREEN   10         LIGHTCYAN   11",
    "LIGHTRED    12          LIGHTMAGENTA   13         YELLOW   14",
    "WHITE       15",
};

// The field's box, white with a blue outline, and its text from the
// box's inner corner, with or without the cursor.
void drawField(const Rect& rect, const char* text, bool withCursor) {
    setfillstyle(SOLID_FILL, WHITE);
    bar3d(rect.left, rect.top, rect.right, rect.bottom, 2, 0);
    setcolor(BLUE);
    moveto(rect.left + 2, rect.top + 2);
    outtext(text);
    if (withCursor) outtext(kCursor);
}

// Each line starts 14 pixels below the top of the one before.
void nextLine(int x, const char* text) {
    moveto(x, gety() + textheight("j") + 6);
    outtext(text);
}

}  // namespace

// The static position carries over from call to call, so the first field of a panel must pass
// first as 1. With a text height of 8, the titles start at y 68, 86 and 104: each call adds 10 to
// starty and one text height through times.
Rect DsConfig::drawOne(const char* title, int value, int first) {
    static int startx = 55;
    static int starty = 60;
    static int times = 1;
    if (first == 1) {
        startx = 55;
        starty = 60;
        times = 1;
    }
    const int h = textheight("j");
    setcolor(BLUE);
    outtextxy(startx, starty + h * times, title);

    Rect box;
    box.left = startx + textwidth(title) + 5;
    box.top = starty + h * times - 4;
    box.right = box.left + 60;
    // With that height of 8, the first box runs from y 64 to 76.
    box.bottom = starty + (times + 1) * h;
    setfillstyle(SOLID_FILL, WHITE);
    bar3d(box.left, box.top, box.right, box.bottom, 2, 0);

    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    outtextxy(box.right + 6, box.top + 2, "orignal value:");
    outtextxy(box.right + 6 + textwidth("orignal value:"), box.top + 2, digits);

    starty += 10;
    times += 1;
    return box;
}

// Waits until a digit or one of the four editing keys comes; other keys are dropped.
char DsConfig::getInput() {
    for (;;) {
        const int c = getch();
        if (c == KEY_TAB || c == KEY_ENTER || c == KEY_ESC || c == KEY_BACKSPACE || (c >= '0' && c <= '9'))
            return static_cast<char>(c);
    }
}

// The result points into the static buffer, which the next call overwrites, so it has to be read
// before then.
char* DsConfig::getValue(Rect rect, int curVal, int& ok) {
    // Room for any int, since the field starts with the setting as it is;
    // what is typed is at most four digits.
    static char text[16];
    std::snprintf(text, sizeof text, "%d", curVal);
    std::size_t len = std::strlen(text);

    // A green mark behind the old value, which the first key replaces.
    setfillstyle(SOLID_FILL, GREEN);
    bar(rect.left + 1, rect.top + 1, rect.left + textwidth(text) + 2, rect.top + textheight(text) + 2);
    moveto(rect.left + 2, rect.top + 2);
    outtext(text);
    outtext(kCursor);

    bool typed = false;
    bool full = false;
    char key = getInput();
    while (key != KEY_ENTER && key != KEY_TAB && key != KEY_ESC) {
        // Typing 7 over an old 30 gives "7", while Backspace as the first key empties the field.
        // If a closing key comes first, the old text is returned as it was.
        if (!typed) {
            len = 0;
            typed = true;
        }
        if (key == KEY_BACKSPACE) {
            if (len > 0) --len;
        } else {
            text[len++] = key;
        }
        text[len] = '\0';
        drawField(rect, text, true);
        // After a fourth digit ok stays as the caller passed it. In setConfig that is 0, since its
        // loop runs only while ok is 0.
        if (len == kMaxDigits) {
            full = true;
            break;
        }
        key = getInput();
    }
    if (!full) ok = key == KEY_ENTER ? 1 : key == KEY_TAB ? 0 : 2;
    // Painting the box again removes the cursor, and the green mark if nothing was typed.
    drawField(rect, text, false);
    return text;
}

// Each valueRef is read at the start and written at the end, so it must stay valid throughout.
void DsConfig::setConfig(cfgInfo* cfgInfoList, int n) {
    setfillstyle(SOLID_FILL, CYAN);
    bar3d(50, 50, getmaxx() - 50, getmaxy() - 50, 3, 0);
    setcolor(BLUE);
    outtextxy(55, 55, "input config info");

    // Entries 0 to 2 are the built-in settings, and entry i of the caller's list is at i + 3.
    const int count = n + 3;
    std::vector<Rect> boxes(static_cast<std::size_t>(count));
    std::vector<int> values(static_cast<std::size_t>(count));
    values[0] = lineClr;
    values[1] = textClr;
    values[2] = nodeMinLen;
    for (int i = 0; i < n; ++i)
        values[i + 3] = *cfgInfoList[i].valueRef;

    boxes[0] = drawOne("line color :", values[0], 1);
    boxes[1] = drawOne("text color :", values[1], 0);
    boxes[2] = drawOne("node minimum length :", values[2], 0);
    for (int i = 0; i < n; ++i)
        boxes[i + 3] = drawOne(cfgInfoList[i].title, values[i + 3], 0);

    // nextLine counts down from the current position, so this move also places the help lines.
    moveto(55, boxes[count - 1].bottom + 20);
    outtext("comment:");
    setcolor(BLUE);
    for (const char* line : kHelpLines)
        nextLine(62, line);
    for (const char* line : kColourLines)
        nextLine(72, line);

    // A field ended by its fourth digit before any key has ended one goes
    // on to the next field, as after Tab.
    int ok = 0;
    int field = 0;
    do {
        const char* text = getValue(boxes[field], values[field], ok);
        // An emptied field keeps its previous value.
        if (*text != '\0') values[field] = std::atoi(text);
        // After the last field comes the first again: with n = 2, field 4 leads to 0.
        field = (field + 1) % count;
    } while (ok == 0);
    // Nothing has been written back yet, so Esc leaves the settings as they were.
    if (ok == 2) return;

    lineClr = values[0];
    textClr = values[1];
    nodeMinLen = values[2];
    for (int i = 0; i < n; ++i)
        *cfgInfoList[i].valueRef = values[i + 3];
}

}  // namespace dsview
