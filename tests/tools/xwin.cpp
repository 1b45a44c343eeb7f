// xwin: what the end-to-end tests of the window backend need of X11 that
// xdotool does not offer.
//
//   xwin close WINDOW               ask the window to close (WM_DELETE_WINDOW), as a window
//                                   manager's close button does
//   xwin destroy WINDOW             destroy the window from this other client (XDestroyWindow), as
//                                   a window manager's "destroy" may
//   xwin shows WINDOW PNG [SECS]    wait until the window shows the 640x480 picture of PNG
//                                   scaled to fit, proportions kept, centred on black; exit 1
//                                   (with the first difference) when it has not after SECS
//                                   (default 5)
//   xwin find TITLE [SECS]          wait until a top-level window titled exactly TITLE is shown
//                                   and print its id; exit 1 when none is after SECS (default
//                                   10). One connection for the whole wait: Xvfb now and then
//                                   resets a client that connects while others come and go fast.
//   xwin grab WINDOW|root OUT.png   write what the window shows (colours of the standard palette)
//   xwin sizehints WINDOW           print the size limits the window asks a window manager for:
//                                   "min WxH max WxH", "-" for a limit not asked for
//   xwin state WINDOW               print the window's EWMH states ("MAXIMIZED_VERT MAXIMIZED_HORZ",
//                                   "FULLSCREEN", ...; "normal" for none)
//   xwin frame WINDOW               print the window manager's frame around it: left right top bottom
//   xwin maximize WINDOW            ask the window manager to maximise it, as its button does
//   xwin workarea [X Y W H]         print the desktop's usable area (_NET_WORKAREA) as "X Y W H",
//                                   or publish it as a window manager with panels does
//   xwin wm [SECS]                  wait until a window manager runs (EWMH's check window); exit 1
//                                   when none does after SECS (default 10)
//   xwin watch NAME [SECS]          print "map ID" and "unmap ID" as top-level windows named NAME
//                                   are shown and hidden, "ready" once listening; stops after
//                                   SECS (default 60)
//
// Exit codes: 0 done, 1 not as expected, 2 usage or X error.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/output/png_io.h"
#include "platform/backends/window_geometry.h"
#include "support/test_support.h"

using dsview::platform::RgbImage;

namespace {

bool g_xError = false;

// A window that went away or is not viewable is a normal answer here, not a
// reason to die.
int recordError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

Display* openDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwin: cannot open display '%s'\n", XDisplayName(nullptr));
        std::exit(2);
    }
    XSetErrorHandler(recordError);
    return display;
}

Window parseWindow(Display* display, const char* text) {
    if (std::strcmp(text, "root") == 0) return DefaultRootWindow(display);
    char* end = nullptr;
    unsigned long id = std::strtoul(text, &end, 0);
    if (*text == '\0' || *end != '\0' || id == 0) {
        std::fprintf(stderr, "xwin: '%s' is not a window id\n", text);
        std::exit(2);
    }
    return static_cast<Window>(id);
}

// Every wait is multiplied by DSVIEW_TEST_PATIENCE (default 1): a busy
// machine only makes a test wait longer for what comes, never fail.
double patient(double seconds) {
    const char* scale = std::getenv("DSVIEW_TEST_PATIENCE");
    const double factor = scale != nullptr ? std::strtod(scale, nullptr) : 1.0;
    return factor >= 1.0 ? seconds * factor : seconds;
}

double parseSeconds(const char* text) {
    char* end = nullptr;
    double s = std::strtod(text, &end);
    if (*end != '\0' || s <= 0) {
        std::fprintf(stderr, "xwin: '%s' is not a number of seconds\n", text);
        std::exit(2);
    }
    return patient(s);
}

int shift(unsigned long mask) {
    int n = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++n;
    }
    return n;
}

// What the window shows now; false (and why) when it cannot be read (not
// mapped yet, gone, partly off the screen).
bool grab(Display* display, Window window, RgbImage& image, std::string& why) {
    g_xError = false;
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(display, window, &attrs) || g_xError) {
        why = "the window is gone";
        return false;
    }
    if (attrs.map_state != IsViewable) {
        why = "the window is not viewable";
        return false;
    }
    XImage* x = XGetImage(display, window, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    XSync(display, False);
    if (!x || g_xError) {
        if (x) XDestroyImage(x);
        why = "the window cannot be read (is it partly off the screen?)";
        return false;
    }
    const unsigned long masks[3] = {attrs.visual->red_mask, attrs.visual->green_mask,
                                    attrs.visual->blue_mask};
    image.width = attrs.width;
    image.height = attrs.height;
    image.pixels.resize(static_cast<std::size_t>(attrs.width) * attrs.height);
    for (int y = 0; y < attrs.height; ++y)
        for (int xx = 0; xx < attrs.width; ++xx) {
            unsigned long p = XGetPixel(x, xx, y);
            std::uint8_t c[3];
            for (int i = 0; i < 3; ++i) {
                unsigned long v = (p & masks[i]) >> shift(masks[i]);
                unsigned long max = masks[i] >> shift(masks[i]);
                c[i] = static_cast<std::uint8_t>(max ? v * 255 / max : 0);
            }
            image.pixels[static_cast<std::size_t>(y) * attrs.width + xx] = {c[0], c[1], c[2]};
        }
    XDestroyImage(x);
    return true;
}

bool same(const dsview::platform::Rgb& a, const dsview::platform::Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The picture pixels (first to last) that window pixels from..from+1 of a
// picture side of `shown` pixels cover.
void covered(int from, int shown, int side, int& first, int& last) {
    first = static_cast<int>(static_cast<long long>(from) * side / shown);
    last = static_cast<int>((static_cast<long long>(from + 1) * side - 1) / shown);
}

// Empty when the window shows picture where fitPicture places it, on
// black, else the first difference. At a whole-number zoom every window
// pixel covers one picture pixel and must match it; at other scales it
// may take the colour of any picture pixel it overlaps, since renderers
// round differently.
std::string compare(const RgbImage& window, const RgbImage& picture) {
    char text[200];
    if (picture.width != dsview::platform::Framebuffer::kWidth ||
        picture.height != dsview::platform::Framebuffer::kHeight) {
        std::snprintf(text, sizeof text, "the picture is %dx%d, not a 640x480 screen", picture.width,
                      picture.height);
        return text;
    }
    const dsview::platform::Placement place = dsview::platform::fitPicture(window.width, window.height);
    const dsview::platform::Rgb black{0, 0, 0};
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x) {
            const auto& w = window.at(x, y);
            const int rx = x - place.x;
            const int ry = y - place.y;
            if (rx < 0 || ry < 0 || rx >= place.width || ry >= place.height) {
                if (same(w, black)) continue;
                std::snprintf(text, sizeof text,
                              "window pixel (%d, %d) is %d,%d,%d; outside the picture at (%d, %d) %dx%d it "
                              "should be black",
                              x, y, w.r, w.g, w.b, place.x, place.y, place.width, place.height);
                return text;
            }
            int x0, x1, y0, y1;
            covered(rx, place.width, picture.width, x0, x1);
            covered(ry, place.height, picture.height, y0, y1);
            bool found = false;
            for (int py = y0; py <= y1 && !found; ++py)
                for (int px = x0; px <= x1 && !found; ++px)
                    found = same(w, picture.at(px, py));
            if (!found) {
                const auto& p = picture.at(x0, y0);
                std::snprintf(text, sizeof text,
                              "window pixel (%d, %d) is %d,%d,%d; the picture shown at (%d, %d) %dx%d has "
                              "%d,%d,%d there (pixel %d, %d)",
                              x, y, w.r, w.g, w.b, place.x, place.y, place.width, place.height, p.r, p.g, p.b,
                              x0, y0);
                return text;
            }
        }
    return "";
}

int shows(Display* display, Window window, const char* png, double seconds) {
    RgbImage picture;
    std::string error;
    if (!dsview::platform::readPng(png, picture, error)) {
        std::fprintf(stderr, "xwin: %s\n", error.c_str());
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string last;
    for (;;) {
        RgbImage shown;
        if (grab(display, window, shown, last)) {
            last = compare(shown, picture);
            if (last.empty()) return 0;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("xwin: after %.1f s the window does not show %s: %s\n", seconds, png, last.c_str());
    return 1;
}

int grabTo(Display* display, Window window, const char* out) {
    RgbImage shown;
    std::string why;
    if (!grab(display, window, shown, why)) {
        std::fprintf(stderr, "xwin: %s\n", why.c_str());
        return 2;
    }
    std::vector<unsigned char> indices(shown.pixels.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        int c = dsview::testsupport::paletteIndexOf(shown.pixels[i]);
        if (c < 0) {
            const auto& p = shown.pixels[i];
            std::printf("xwin: pixel (%d, %d) is %d,%d,%d, not a palette colour\n",
                        static_cast<int>(i % shown.width), static_cast<int>(i / shown.width), p.r, p.g, p.b);
            return 1;
        }
        indices[i] = static_cast<unsigned char>(c);
    }
    std::string error;
    if (!dsview::platform::writeIndexedPng(out, indices.data(), shown.width, shown.height, 0, error)) {
        std::fprintf(stderr, "xwin: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

int closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    if (g_xError) {
        std::fprintf(stderr, "xwin: cannot send to window 0x%lx\n", window);
        return 2;
    }
    return 0;
}

int destroyWindow(Display* display, Window window) {
    g_xError = false;
    XDestroyWindow(display, window);
    XSync(display, False);
    if (g_xError) {
        std::fprintf(stderr, "xwin: cannot destroy window 0x%lx\n", window);
        return 2;
    }
    return 0;
}

int sizeHints(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    g_xError = false;
    if (!XGetWMNormalHints(display, window, &hints, &supplied) || g_xError) hints.flags = 0;
    std::string text = "min ";
    char size[48];
    std::snprintf(size, sizeof size, "%dx%d", hints.min_width, hints.min_height);
    text += (hints.flags & PMinSize) ? size : "-";
    std::snprintf(size, sizeof size, "%dx%d", hints.max_width, hints.max_height);
    text += " max ";
    text += (hints.flags & PMaxSize) ? size : "-";
    std::printf("%s\n", text.c_str());
    return 0;
}

bool named(Display* display, Window window, const char* name) {
    char* title = nullptr;
    g_xError = false;
    bool match = XFetchName(display, window, &title) && !g_xError && title && std::strcmp(title, name) == 0;
    if (title) XFree(title);
    return match;
}

// A shown window titled title among the children of parent, and theirs
// down to a window manager's frames; 0 when none.
Window findUnder(Display* display, Window parent, const char* title, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    g_xError = false;
    if (!XQueryTree(display, parent, &root, &up, &children, &count) || g_xError) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attrs;
        if (!XGetWindowAttributes(display, children[i], &attrs) || g_xError) {
            g_xError = false;
            continue;
        }
        if (attrs.map_state != IsViewable) continue;
        if (named(display, children[i], title)) found = children[i];
        else if (depth > 0) found = findUnder(display, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

int find(Display* display, const char* title, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // A reparenting window manager puts the window inside its frame.
        const Window found = findUnder(display, DefaultRootWindow(display), title, 2);
        if (found) {
            std::printf("%lu\n", found);
            return 0;
        }
        if (std::chrono::steady_clock::now() > deadline) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The cardinals of a property, or none.
std::vector<long> cardinals(Display* display, Window window, const char* property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    g_xError = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 64, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        !g_xError && data && format == 32) {
        const long* values = reinterpret_cast<const long*>(data);
        out.assign(values, values + count);
    }
    if (data) XFree(data);
    return out;
}

int printState(Display* display, Window window) {
    std::string text;
    for (long atom : cardinals(display, window, "_NET_WM_STATE", XA_ATOM)) {
        char* name = XGetAtomName(display, static_cast<Atom>(atom));
        if (!name) continue;
        std::string n = name;
        XFree(name);
        const std::string prefix = "_NET_WM_STATE_";
        if (n.rfind(prefix, 0) == 0) n = n.substr(prefix.size());
        if (n == "FOCUSED") continue;  // changes with the keyboard, not the window's state
        text += (text.empty() ? "" : " ") + n;
    }
    std::printf("%s\n", text.empty() ? "normal" : text.c_str());
    return 0;
}

int printFrame(Display* display, Window window) {
    const std::vector<long> e = cardinals(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (e.size() != 4) {
        std::printf("0 0 0 0\n");
        return 0;
    }
    std::printf("%ld %ld %ld %ld\n", e[0], e[1], e[2], e[3]);
    return 0;
}

// Asks the window manager to maximise the window, as its maximise button
// does (EWMH _NET_WM_STATE).
int maximize(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1;  // a normal application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(display, False);
    return g_xError ? 2 : 0;
}

// The desktop's usable area as a window manager with panels would publish
// it (_NET_WORKAREA), for a test without one.
int printWorkArea(Display* display) {
    const std::vector<long> a = cardinals(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    if (a.size() < 4) {
        std::fprintf(stderr, "xwin: no _NET_WORKAREA\n");
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", a[0], a[1], a[2], a[3]);
    return 0;
}

int waitForWindowManager(Display* display, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (!cardinals(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty() &&
            !cardinals(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL).empty())
            return 0;
        if (std::chrono::steady_clock::now() > deadline) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

int setWorkArea(Display* display, char** values) {
    long area[4];
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        area[i] = std::strtol(values[i], &end, 10);
        if (*values[i] == '\0' || *end != '\0') {
            std::fprintf(stderr, "xwin: '%s' is not a number\n", values[i]);
            return 2;
        }
    }
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<unsigned char*>(area), 4);
    XSync(display, False);
    return g_xError ? 2 : 0;
}

int watch(Display* display, const char* name, double seconds) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    std::set<Window> ours;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Withdrawing a window also sends a copy of its unmap (ICCCM).
            if (event.xany.send_event) continue;
            if (event.type == MapNotify && named(display, event.xmap.window, name)) {
                ours.insert(event.xmap.window);
                std::printf("map 0x%lx\n", event.xmap.window);
            } else if (event.type == UnmapNotify && ours.count(event.xunmap.window)) {
                std::printf("unmap 0x%lx\n", event.xunmap.window);
            }
            std::fflush(stdout);
        }
        auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return 0;
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval tv{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
}

int usage() {
    std::fprintf(
        stderr,
        "usage: xwin close WINDOW | destroy WINDOW | shows WINDOW PNG [SECS] | find TITLE [SECS] | grab WINDOW|root OUT.png | "
        "sizehints WINDOW | state WINDOW | frame WINDOW | maximize WINDOW | workarea [X Y W H] | wm [SECS] | "
        "watch NAME [SECS]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    int result = -1;
    Display* display = openDisplay();
    if (command == "close" && argc == 3) result = closeWindow(display, parseWindow(display, argv[2]));
    if (command == "destroy" && argc == 3) result = destroyWindow(display, parseWindow(display, argv[2]));
    if (command == "shows" && (argc == 4 || argc == 5))
        result =
            shows(display, parseWindow(display, argv[2]), argv[3], argc == 5 ? parseSeconds(argv[4]) : patient(5.0));
    if (command == "find" && (argc == 3 || argc == 4))
        result = find(display, argv[2], argc == 4 ? parseSeconds(argv[3]) : patient(10.0));
    if (command == "grab" && argc == 4) result = grabTo(display, parseWindow(display, argv[2]), argv[3]);
    if (command == "sizehints" && argc == 3) result = sizeHints(display, parseWindow(display, argv[2]));
    if (command == "state" && argc == 3) result = printState(display, parseWindow(display, argv[2]));
    if (command == "frame" && argc == 3) result = printFrame(display, parseWindow(display, argv[2]));
    if (command == "maximize" && argc == 3) result = maximize(display, parseWindow(display, argv[2]));
    if (command == "workarea" && argc == 2) result = printWorkArea(display);
    if (command == "workarea" && argc == 6) result = setWorkArea(display, argv + 2);
    if (command == "wm" && (argc == 2 || argc == 3))
        result = waitForWindowManager(display, argc == 3 ? parseSeconds(argv[2]) : patient(10.0));
    if (command == "watch" && (argc == 3 || argc == 4))
        result = watch(display, argv[2], argc == 4 ? parseSeconds(argv[3]) : patient(60.0));
    XCloseDisplay(display);
    return result < 0 ? usage() : result;
}
