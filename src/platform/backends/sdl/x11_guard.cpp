#include "platform/backends/sdl/x11_guard.h"

#include <cstdio>
#include <cstdlib>

#include "platform/message.h"

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <string>

#define DSVIEW_HAVE_XLIB 1
#endif

namespace dsview {
namespace platform {
namespace x11 {

#ifdef DSVIEW_HAVE_XLIB
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);
using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);
using DisplayString = char* (*)(Display*);
using Sync = int (*)(Display*, Bool);
using QueryKeymap = int (*)(Display*, char*);
using PutBackEvent = int (*)(Display*, XEvent*);

struct Xlib {
    bool loaded = false;
    SetErrorHandler setErrorHandler = nullptr;
    SetIOErrorHandler setIOErrorHandler = nullptr;
    // libX11 1.7 and later: a lost connection may return to the program.
    SetIOErrorExitHandler setIOErrorExitHandler = nullptr;
    OpenDisplay openDisplay = nullptr;
    CloseDisplay closeDisplay = nullptr;
    DisplayString displayString = nullptr;
    Sync sync = nullptr;
    QueryKeymap queryKeymap = nullptr;
    PutBackEvent putBackEvent = nullptr;
};

Xlib& xlib() {
    static Xlib x;
    return x;
}

// Set from inside Xlib's handlers, read by the backend between SDL calls.
std::atomic<int> g_loss{static_cast<int>(Loss::Nothing)};
std::atomic<bool> g_otherErrorSaid{false};
Display* g_display = nullptr;  // the connection whose loss returns
unsigned long g_window = 0;
// The window before, whose clean-up requests may still meet errors.
unsigned long g_retired = 0;
std::string g_displayName;

void lose(Loss loss) {
    int now = g_loss.load();
    while (now < static_cast<int>(loss) && !g_loss.compare_exchange_weak(now, static_cast<int>(loss))) {
    }
}

// A destroyed window shows as errors on the requests that still name it;
// any other protocol error is said once and ignored: never the end of the
// learner's program.
int onError(Display*, XErrorEvent* error) {
    if (g_window != 0 && error->resourceid == g_window) {
        lose(Loss::Window);
        return 0;
    }
    if (g_retired != 0 && error->resourceid == g_retired) return 0;
    // Another window that went away meanwhile, such as the window
    // manager's frame around ours as ours was hidden: nothing to say.
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    if (!g_otherErrorSaid.exchange(true)) {
        message("dsview: the X server reported an error (code %d, request %d); going on\n", error->error_code,
                error->request_code);
    }
    return 0;
}

int onIOError(Display* display) {
    // Where the connection may be lost and the program live on, the exit
    // handler below follows; elsewhere Xlib would exit() now, whose exit
    // handlers would wait on the dead connection for ever.
    if (display == g_display && xlib().setIOErrorExitHandler) {
        lose(Loss::Connection);
        return 0;
    }
    displayLost();
}

void onIOErrorExit(Display*, void*) { lose(Loss::Connection); }

}  // namespace

namespace {

// Xlib, loaded by this process's own reference: SDL unloads its reference
// when its video stops (after a lost connection), and these pointers must
// stay good for the next start.
bool load() {
    Xlib& x = xlib();
    if (x.loaded) return true;
    void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) return false;
    x.setErrorHandler = reinterpret_cast<SetErrorHandler>(dlsym(lib, "XSetErrorHandler"));
    x.setIOErrorHandler = reinterpret_cast<SetIOErrorHandler>(dlsym(lib, "XSetIOErrorHandler"));
    x.setIOErrorExitHandler = reinterpret_cast<SetIOErrorExitHandler>(dlsym(lib, "XSetIOErrorExitHandler"));
    x.openDisplay = reinterpret_cast<OpenDisplay>(dlsym(lib, "XOpenDisplay"));
    x.closeDisplay = reinterpret_cast<CloseDisplay>(dlsym(lib, "XCloseDisplay"));
    x.displayString = reinterpret_cast<DisplayString>(dlsym(lib, "XDisplayString"));
    x.sync = reinterpret_cast<Sync>(dlsym(lib, "XSync"));
    x.queryKeymap = reinterpret_cast<QueryKeymap>(dlsym(lib, "XQueryKeymap"));
    x.putBackEvent = reinterpret_cast<PutBackEvent>(dlsym(lib, "XPutBackEvent"));
    x.loaded = true;
    return true;
}

void setHandlers() {
    Xlib& x = xlib();
    if (x.setErrorHandler) x.setErrorHandler(onError);
    if (x.setIOErrorHandler) x.setIOErrorHandler(onIOError);
}

}  // namespace

void prepare() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display && load()) setHandlers();
}

void install() {
    if (!load()) return;
    // Over SDL's own handler, set as its video starts, which ends the
    // program at the first error it does not expect.
    setHandlers();
    g_loss = static_cast<int>(Loss::Nothing);
}

void watch(void* display, unsigned long window) {
    Xlib& x = xlib();
    Display* d = static_cast<Display*>(display);
    if (g_window != 0) g_retired = g_window;
    g_window = window;
    if (d == nullptr || d == g_display) return;
    g_display = d;
    if (x.displayString) {
        const char* name = x.displayString(d);
        g_displayName = name ? name : "";
    }
    if (x.setIOErrorExitHandler) x.setIOErrorExitHandler(d, onIOErrorExit, nullptr);
}

void destroyed(unsigned long window) {
    if (window != 0 && window == g_window) lose(Loss::Window);
}

namespace {

// SDL hides a window it destroys, and waits for X to say it is unmapped,
// which neither a dead connection nor a destroyed window ever will. The
// news is put in its queue (Xlib's, locally) beforehand.
void sayUnmapped() {
    Xlib& x = xlib();
    if (!g_display || !g_window || !x.putBackEvent) return;
    XEvent event{};
    event.xunmap.type = UnmapNotify;
    event.xunmap.display = g_display;
    event.xunmap.event = g_window;
    event.xunmap.window = g_window;
    x.putBackEvent(g_display, &event);
}

}  // namespace

Loss takeLoss() {
    const Loss loss = static_cast<Loss>(g_loss.exchange(static_cast<int>(Loss::Nothing)));
    if (loss != Loss::Nothing) sayUnmapped();
    if (loss == Loss::Connection) {
        // That connection is closed for good; the next one is watched anew.
        g_display = nullptr;
        g_retired = 0;
        g_window = 0;
    } else if (loss == Loss::Window) {
        g_retired = g_window;
        g_window = 0;
    }
    return loss;
}

void keysDown(unsigned char keys[32]) {
    char down[32] = {};
    Xlib& x = xlib();
    if (g_display && x.queryKeymap) x.queryKeymap(g_display, down);
    for (int i = 0; i < 32; ++i) keys[i] = static_cast<unsigned char>(down[i]);
}

void settle() {
    Xlib& x = xlib();
    if (g_display && x.sync) x.sync(g_display, False);
}

bool serverAnswers() {
    Xlib& x = xlib();
    if (!x.openDisplay || !x.closeDisplay) return false;
    Display* probe = x.openDisplay(g_displayName.empty() ? nullptr : g_displayName.c_str());
    if (probe == nullptr) return false;
    x.closeDisplay(probe);
    return true;
}

#else
// An SDL without X: nothing to guard.
void prepare() {}
void install() {}
void watch(void*, unsigned long) {}
void destroyed(unsigned long) {}
Loss takeLoss() { return Loss::Nothing; }
void keysDown(unsigned char keys[32]) {
    for (int i = 0; i < 32; ++i) keys[i] = 0;
}
void settle() {}
bool serverAnswers() { return false; }
#endif

void displayLost() {
    messageText("dsview: the display went away (the connection to the X server was lost); ending\n");
    std::_Exit(1);
}

}  // namespace x11
}  // namespace platform
}  // namespace dsview
