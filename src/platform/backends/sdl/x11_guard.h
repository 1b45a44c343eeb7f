// What the window backend needs of Xlib beside SDL: to live through another
// client destroying its window (XDestroyWindow gives BadWindow errors on
// our next requests) or killing its connection (xdotool windowkill, a
// window manager's "destroy": XKillClient), which Xlib's own handlers
// answer by ending the program. Either now counts as the window being
// closed; only a display that no longer answers ends the program.
//
// SDL loads Xlib privately; these reach the same, already loaded library.
#pragma once

namespace dsview {
namespace platform {
namespace x11 {

enum class Loss {
    Nothing,
    Window,      // our window was destroyed under us; the connection is fine
    Connection,  // our connection was closed; SDL's video must be started anew
};

// Before SDL's video starts (where X may be used): the error handlers,
// which SDL then keeps as the ones it hands on to and puts back when its
// video stops, so that errors met while it closes its connections do not
// end the program either.
void prepare();

// Once SDL's x11 video driver is up: the process-wide error handlers.
void install();

// A window of ours (its X id, and its connection, a Display*): errors about
// it mean it is gone, and a lost connection returns to the program instead
// of ending it (where this Xlib lets a program live on).
void watch(void* display, unsigned long window);

// A DestroyNotify for window: when it is ours, it is lost.
void destroyed(unsigned long window);

// What was lost since the last call, then Nothing until something else is.
// After a loss SDL may let the window go without waiting for X.
Loss takeLoss();

// The keys down now, one bit a key code (XQueryKeymap); all clear where
// the display is not X's.
void keysDown(unsigned char keys[32]);

// After the lost window was let go: waits for the X server's answers to
// what that cost (errors about the window), so that they reach these
// handlers and not a temporary one of SDL's, which would end the program.
void settle();

// After a lost connection: whether the X server still answers a new one.
// When not, the display itself went away.
bool serverAnswers();

// The last words when the display went away, then exit code 1.
[[noreturn]] void displayLost();

}  // namespace x11
}  // namespace platform
}  // namespace dsview
