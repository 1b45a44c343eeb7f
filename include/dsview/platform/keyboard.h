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
    SCAN_UP = 72,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_DOWN = 80,
};

// Waits for a key; returns scan code << 8 | character (character 0 for
// cursor keys), as the BIOS read service does.
int biosReadKey();

// Waits for a key without echo and returns its character; a key without a
// character gives 0 now and its scan code on the next call.
int getch();

}  // namespace dsview
