/*
 * Serves key reads in two styles from the same key source: one packed value, or getch's two-step
 * form, which returns 0 and leaves the scan code pending for the next call.
 */
#include "dsview/platform/keyboard.h"

#include "platform/platform_state.h"

namespace dsview {

void getDrag(int& dx, int& dy) {
    const platform::Key& key = platform::lastKey();
    dx = key.dx;
    dy = key.dy;
}

int biosReadKey() {
    // Drops the second half of an unfinished getch pair.
    platform::pendingScanCode() = -1;
    platform::Key key = platform::takeKey();
    return (key.scan << 8) | (key.ch & 0xFF);
}

int getch() {
    if (platform::pendingScanCode() >= 0) {
        int scan = platform::pendingScanCode();
        platform::pendingScanCode() = -1;
        return scan;
    }
    platform::Key key = platform::takeKey();
    if (key.ch == 0) {
        platform::pendingScanCode() = key.scan;
        return 0;
    }
    return key.ch & 0xFF;
}

}  // namespace dsview
