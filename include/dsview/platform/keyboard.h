// The two keyboard services: a BIOS-style read that gives scan code and
// character together, and getch, which gives a cursor key as 0 followed by
// its scan code. Both take keys from the same queue.
#pragma once

namespace dsview {

// PC scan codes of the keys the library acts on.
enum ScanCodes {
    SCAN_ESC = 1,
    SCAN_BACKSPACE = 14,
    SCAN_TAB = 15,
    SCAN_ENTER = 28,
    SCAN_F1 = 59,
    SCAN_HOME = 71,
    SCAN_UP = 72,
    SCAN_PGUP = 73,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_END = 79,
    SCAN_DOWN = 80,
    SCAN_PGDN = 81,
    // Not a key: the mouse was dragged across the window with its button
    // held (character 0). getDrag tells how far.
    SCAN_DRAG = 255,
};

// Waits for a key; returns scan code << 8 | character (character 0 for
// cursor keys), as the BIOS read service does.
int biosReadKey();

// Waits for a key without echo and returns its character; a key without a
// character gives 0 now and its scan code on the next call.
int getch();

// After a read that gave SCAN_DRAG: how far the mouse moved since the
// last one, in pixels of the 640x480 picture (x to the right, y down).
// Both 0 after any other key.
void getDrag(int& dx, int& dy);

}  // namespace dsview
