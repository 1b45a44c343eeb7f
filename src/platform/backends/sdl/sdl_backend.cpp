#include "platform/backends/sdl/sdl_backend.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsview/printable.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/x11_guard.h"
#include "platform/message.h"
#include "platform/input/mousedrag.h"
#include "platform/output/screencapture.h"
#include "platform/input/wheelkeys.h"
#include "platform/backends/window_geometry.h"

namespace dsview {
namespace platform {

namespace {

// SDL's video subsystem, from the first successful check until the last
// window is gone: the check and every backend share it, so SDL_Quit runs
// at exit after the windows and renderers were destroyed, whatever order
// the statics die in.
class SdlVideo {
public:
    SdlVideo() = default;
    ~SdlVideo() { sdl().Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

std::shared_ptr<SdlVideo>& sharedVideo() {
    static std::shared_ptr<SdlVideo> video;
    return video;
}

// Without a runtime directory the Wayland client library cannot find a
// compositor and only says so on stderr, on every run of every headless
// fallback.
bool waylandReachable() {
    if (sdl().getenv("WAYLAND_SOCKET")) return true;
    const char* display = sdl().getenv("WAYLAND_DISPLAY");
    if (display && display[0] == '/') return true;
    const char* runtime = sdl().getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime;
}

// SDL tries these in turn unless the user named drivers in SDL_VIDEODRIVER:
// never the ones without a display, and Wayland only where it can be
// reached.
void chooseVideoDrivers() {
    const char* asked = sdl().getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    std::string drivers;
    const bool wayland = waylandReachable();
    for (int i = 0; i < sdl().GetNumVideoDrivers(); ++i) {
        const char* name = sdl().GetVideoDriver(i);
        if (!name || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0) continue;
        if (!wayland && std::strcmp(name, "wayland") == 0) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    // An empty SDL_VIDEODRIVER would otherwise still win over the hint.
    sdl().SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

// Starts SDL video on a display someone can see; null (and why) when there
// is none.
std::shared_ptr<SdlVideo> openVideo(std::string& why) {
    std::shared_ptr<SdlVideo>& video = sharedVideo();
    if (video) return video;
    if (!loadSdl(why)) return nullptr;
    // A learner's console program must still die on Ctrl+C; SDL would turn
    // the signal into an event that nobody reads while the terminal has the
    // dialogue.
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Closing the window is handled as a window event; no separate quit.
    sdl().SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The window is hidden for long stretches of terminal dialogue.
    sdl().SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The software renderer draws into the window's own framebuffer (X's
    // shared memory), not into a GL texture that SDL would make of it: no
    // GL driver then crashes on a huge window or waits on a connection
    // that another client closed.
    sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    chooseVideoDrivers();
    x11::prepare();
    if (sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = sdl().GetError();
        sdl().Quit();
        return nullptr;
    }
    const char* driver = sdl().GetCurrentVideoDriver();
    // Debian's SDL falls back to these without a display (or the user asked
    // for them): nobody would see the window, and the program would wait for
    // keys that never come.
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        why = std::string("SDL found only its '") + (driver ? driver : "?") + "' video driver";
        sdl().Quit();
        return nullptr;
    }
    if (std::strcmp(driver, "x11") == 0) x11::install();
    video = std::make_shared<SdlVideo>();
    return video;
}

// --- Keys ------------------------------------------------------------------

struct PlainKey {
    SDL_Scancode code;
    Key key;
};

// Keys whose meaning does not change with Shift or Caps Lock.
const PlainKey kPlainKeys[] = {
    {SDL_SCANCODE_ESCAPE, {1, 27}},      {SDL_SCANCODE_RETURN, {28, 13}},
    {SDL_SCANCODE_KP_ENTER, {28, 13}},   {SDL_SCANCODE_TAB, {15, 9}},
    {SDL_SCANCODE_BACKSPACE, {14, 8}},   {SDL_SCANCODE_SPACE, {57, ' '}},
    {SDL_SCANCODE_UP, {72, 0}},          {SDL_SCANCODE_DOWN, {80, 0}},
    {SDL_SCANCODE_LEFT, {75, 0}},        {SDL_SCANCODE_RIGHT, {77, 0}},
    {SDL_SCANCODE_HOME, {71, 0}},        {SDL_SCANCODE_END, {79, 0}},
    {SDL_SCANCODE_PAGEUP, {73, 0}},      {SDL_SCANCODE_PAGEDOWN, {81, 0}},
    {SDL_SCANCODE_INSERT, {82, 0}},      {SDL_SCANCODE_DELETE, {83, 0}},
    {SDL_SCANCODE_F1, {59, 0}},          {SDL_SCANCODE_F2, {60, 0}},
    {SDL_SCANCODE_F3, {61, 0}},          {SDL_SCANCODE_F4, {62, 0}},
    {SDL_SCANCODE_F5, {63, 0}},          {SDL_SCANCODE_F6, {64, 0}},
    {SDL_SCANCODE_F7, {65, 0}},          {SDL_SCANCODE_F8, {66, 0}},
    {SDL_SCANCODE_F9, {67, 0}},          {SDL_SCANCODE_F10, {68, 0}},
    {SDL_SCANCODE_F11, {87, 0}},         {SDL_SCANCODE_F12, {88, 0}},
    {SDL_SCANCODE_KP_DIVIDE, {53, '/'}}, {SDL_SCANCODE_KP_MULTIPLY, {55, '*'}},
    {SDL_SCANCODE_KP_MINUS, {74, '-'}},  {SDL_SCANCODE_KP_PLUS, {78, '+'}},
};

// The number pad: with Num Lock its digits, without it the cursor and
// editing keys it doubles as, on the same scan codes.
struct PadKey {
    SDL_Scancode code;
    int scan;
    char digit;
};

const PadKey kPadKeys[] = {
    {SDL_SCANCODE_KP_7, 71, '7'}, {SDL_SCANCODE_KP_8, 72, '8'},      {SDL_SCANCODE_KP_9, 73, '9'},
    {SDL_SCANCODE_KP_4, 75, '4'}, {SDL_SCANCODE_KP_5, 76, '5'},      {SDL_SCANCODE_KP_6, 77, '6'},
    {SDL_SCANCODE_KP_1, 79, '1'}, {SDL_SCANCODE_KP_2, 80, '2'},      {SDL_SCANCODE_KP_3, 81, '3'},
    {SDL_SCANCODE_KP_0, 82, '0'}, {SDL_SCANCODE_KP_PERIOD, 83, '.'},
};

// What one key press is to the PC keyboard.
enum class Press {
    Ignored,  // no key (a modifier alone, a combination of the desktop's)
    Coded,    // a key known by its place: key holds it
    Typed,    // a character key: the text it types follows (SDL_TEXTINPUT)
};

// Keys are read the way the layout in use makes them: characters as the
// layout types them (French digits with Shift, Dvorak's o where it is
// printed), the cursor, editing and function keys by their place. A
// character's scan code is that of the key typing it on a US keyboard,
// which is what the views and the dialog know.
Press translateKey(const SDL_Keysym& keysym, Key& key) {
    const Uint16 mod = keysym.mod;
    // Alt and the system key combine with keys for the desktop. AltGr
    // (right Alt) types characters on many layouts.
    if (mod & (KMOD_LALT | KMOD_GUI)) return Press::Ignored;
    const SDL_Scancode code = keysym.scancode;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    for (const PlainKey& k : kPlainKeys) {
        if (k.code == code) {
            key = k.key;
            return Press::Coded;
        }
    }
    for (const PadKey& k : kPadKeys) {
        if (k.code == code) {
            const bool digits = ((mod & KMOD_NUM) != 0) != shift;
            key = Key{k.scan, digits ? k.digit : 0};
            return Press::Coded;
        }
    }
    if (mod & KMOD_CTRL) {
        // Ctrl+letter types the control character, as on a PC: the letter
        // as the layout has it.
        const SDL_Keycode sym = keysym.sym;
        if (sym < SDLK_a || sym > SDLK_z || !keyForChar(static_cast<int>(sym), key)) return Press::Ignored;
        key.ch = static_cast<int>(sym) & 0x1F;
        return Press::Coded;
    }
    switch (keysym.sym) {
        case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LALT:
        case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR:
        case SDLK_SCROLLLOCK: case SDLK_MODE:
            return Press::Ignored;
        default:
            return Press::Typed;
    }
}

// Held down, only the keys that move the picture (and Backspace in the
// dialog) are pressed again and again; a held Esc, Enter or o is one press.
bool repeats(const Key& key) {
    if (key.ch == 8) return true;
    if (key.ch != 0) return false;
    switch (key.scan) {
        case 71: case 72: case 73: case 75: case 77: case 79: case 80: case 81:
            return true;  // Home, Up, PgUp, Left, Right, End, Down, PgDn
        default:
            return false;
    }
}

// --- The window ------------------------------------------------------------

class SdlBackend : public Backend {
public:
    explicit SdlBackend(int scale) : scale_(scale) {}
    ~SdlBackend() override { destroyWindow(); }

    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "sdl"; }

    // Only checks for a display: every view enters and leaves graphics mode
    // to measure the font, and no window may flash up for that.
    bool enterGraphics(std::string& error) override {
        if (!video_) {
            std::string why;
            video_ = openVideo(why);
            if (!video_) {
                error = "no display for the SDL window (" + why + ")";
                return false;
            }
        }
        return true;
    }

    void setTitle(const std::string& title) override {
        title_ = title;
        if (window_) sdl().SetWindowTitle(window_, title_.c_str());
    }

    // Without waiting, the frame is shown all the same: a run with
    // DSVIEW_NOWAIT passes through the window as it would with keys.
    void showFrame(const Framebuffer& frame) override {
        if (closed_ || !ensureWindow()) return;
        if (!shown_) show();
        present(frame);
        sdl().PumpEvents();
    }

    Key waitKey(const Framebuffer& frame) override {
        // A closed window answers Esc until its display call is over.
        if (closed_ || !ensureWindow()) return escKey();
        if (!shown_) show();
        present(frame);
        // The rest of a wheel turn of several notches, or of a text of
        // several characters, one key at a time (each after its snapshot,
        // like any key).
        Key owed;
        if (wheelKeys_.next(owed) || nextTyped(owed)) return owed;
        for (;;) {
            // Another client may take the window or the connection away
            // while nothing else happens: looked at every quarter second.
            if (windowLost()) return escKey();
            SDL_Event event;
            if (!sdl().WaitEventTimeout(&event, 250)) continue;
            switch (event.type) {
                case SDL_SYSWMEVENT:
                    noteXEvent(event.syswm.msg);
                    break;
                case SDL_QUIT:
                    close();
                    return escKey();
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_CLOSE:
                            close();
                            return escKey();
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            if (keepWithinLimit()) present(frame);
                            break;
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_RESTORED:
                            present(frame);
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    // The texture may be lost with the device.
                    if (texture_) sdl().DestroyTexture(texture_);
                    texture_ = nullptr;
                    present(frame);
                    break;
                case SDL_KEYUP:
                    keyMods_ = event.key.keysym.mod;
                    heldScancodes_[event.key.keysym.scancode] = false;
                    break;
                case SDL_KEYDOWN: {
                    const SDL_Keysym& keysym = event.key.keysym;
                    keyMods_ = keysym.mod;
                    textFollows_ = false;
                    // Held down since before the window came up: the press
                    // was meant for what had the keyboard then.
                    if (swallowPress_ || heldScancodes_[keysym.scancode]) {
                        swallowPress_ = false;
                        break;
                    }
                    // Once a press: holding F12 down must not fill the directory.
                    if (isScreenSaveKey(keysym)) {
                        if (!event.key.repeat) saveScreen(frame);
                        break;
                    }
                    if (isFullscreenKey(keysym)) {
                        if (!event.key.repeat) toggleFullscreen();
                        break;
                    }
                    Key key;
                    switch (translateKey(keysym, key)) {
                        case Press::Ignored:
                            break;
                        case Press::Coded:
                            if (!event.key.repeat || repeats(key)) return key;
                            break;
                        case Press::Typed:
                            // No character key repeats.
                            textFollows_ = !event.key.repeat;
                            break;
                    }
                    break;
                }
                case SDL_TEXTINPUT:
                    if (!textFollows_) break;
                    textFollows_ = false;
                    for (const char* p = event.text.text; *p; ++p) {
                        Key k;
                        const unsigned char c = static_cast<unsigned char>(*p);
                        // What a PC keyboard can type; other characters of
                        // the layout are no key.
                        if (c >= 0x20 && c < 0x7F && keyForChar(c, k)) typed_ += static_cast<char>(c);
                    }
                    if (nextTyped(owed)) return owed;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        drag_.press(event.button.x, event.button.y);
                        // Moves past the window's edge still pan.
                        sdl().CaptureMouse(SDL_TRUE);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        drag_.release();
                        sdl().CaptureMouse(SDL_FALSE);
                    }
                    break;
                case SDL_MOUSEMOTION: {
                    if (!drag_.held()) break;
                    // Only where the mouse is now counts: the moves queued
                    // right behind this one make one drag, one redraw.
                    SDL_Event later;
                    while (sdl().PeepEvents(&later, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                           later.type == SDL_MOUSEMOTION)
                        sdl().PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
                    Key key;
                    if (drag_.move(event.motion.x, event.motion.y, picturePerWindowPixel(), key)) return key;
                    break;
                }
                case SDL_MOUSEWHEEL: {
                    const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    wheelKeys_.turn(sign * event.wheel.preciseX, sign * event.wheel.preciseY,
                                    (keyMods_ & KMOD_SHIFT) != 0);
                    if (wheelKeys_.next(owed)) return owed;
                    break;
                }
                default:
                    break;
            }
        }
    }

    void leaveGraphics(bool inDisplayCall) override {
        // A view rebuilt inside its display call keeps the window up.
        if (inDisplayCall) return;
        hide();
        closed_ = false;
    }

    void displayCallEnded() override {
        hide();
        closed_ = false;
    }

private:
    static bool isScreenSaveKey(const SDL_Keysym& keysym) {
        return keysym.scancode == SDL_SCANCODE_F12 && !(keysym.mod & (KMOD_ALT | KMOD_GUI));
    }

    static bool isFullscreenKey(const SDL_Keysym& keysym) {
        return keysym.scancode == SDL_SCANCODE_F11 && !(keysym.mod & (KMOD_ALT | KMOD_GUI));
    }

    // F11: the whole screen, and back to the window as it was.
    void toggleFullscreen() {
        const bool full = (sdl().GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        sdl().SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    bool nextTyped(Key& key) {
        while (typedNext_ < typed_.size()) {
            const unsigned char c = static_cast<unsigned char>(typed_[typedNext_++]);
            if (keyForChar(c, key)) return true;
        }
        typed_.clear();
        typedNext_ = 0;
        return false;
    }

    // Shows the window as it was left at the end of the last display call:
    // maximised or on the whole screen again when it was, since a window
    // manager forgets that while the window is hidden.
    void show() {
        sdl().ShowWindow(window_);
        if (keptState_ & SDL_WINDOW_FULLSCREEN_DESKTOP)
            sdl().SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        else if (keptState_ & SDL_WINDOW_MAXIMIZED) {
            // SDL may not have heard yet that the hidden window lost its
            // state, and would then not ask for it again.
            sdl().RestoreWindow(window_);
            sdl().MaximizeWindow(window_);
        }
        sdl().RaiseWindow(window_);
        shown_ = true;
        keyMods_ = sdl().GetModState();
        noteHeldKeys();
        if (!fitted_) {
            fitted_ = true;
            fitToDesktop();
        }
    }

    // The keys down as the window comes up (a held Esc that ended the last
    // display call, an Enter still down from the terminal): their presses,
    // repeated by the keyboard, count only once they were let go.
    void noteHeldKeys() {
        const Uint8* state = sdl().GetKeyboardState(nullptr);
        for (int i = 0; i < SDL_NUM_SCANCODES; ++i) heldScancodes_[i] = state[i] != 0;
        swallowPress_ = false;
        // SDL forgets the keys held while the window was hidden; X knows.
        x11::keysDown(heldKeycodes_);
    }

    void noteXEvent(const SDL_SysWMmsg* msg) {
#if defined(SDL_VIDEO_DRIVER_X11)
        if (msg == nullptr || msg->subsystem != SDL_SYSWM_X11) return;
        const XEvent& x = msg->msg.x11.event;
        switch (x.type) {
            case DestroyNotify:
                x11::destroyed(x.xdestroywindow.window);
                break;
            case KeyPress:
                // The SDL_KEYDOWN of this press comes next.
                swallowPress_ = x.xkey.keycode < 256 && (heldKeycodes_[x.xkey.keycode / 8] >> (x.xkey.keycode % 8)) & 1;
                break;
            case KeyRelease:
                if (x.xkey.keycode < 256)
                    heldKeycodes_[x.xkey.keycode / 8] &= static_cast<unsigned char>(~(1u << (x.xkey.keycode % 8)));
                break;
            default:
                break;
        }
#else
        (void)msg;
#endif
    }

    // A window larger than kMaxWindowWidth x kMaxWindowHeight (which a
    // window manager would not allow, but a client without one can make)
    // is put back within the limit; false while it is beyond it.
    bool keepWithinLimit() {
        int w = 0;
        int h = 0;
        sdl().GetWindowSize(window_, &w, &h);
        if (w <= kMaxWindowWidth && h <= kMaxWindowHeight) return true;
        sdl().SetWindowSize(window_, std::min(w, kMaxWindowWidth), std::min(h, kMaxWindowHeight));
        return false;
    }

    // Once the window manager has framed the window: where the frame
    // makes the window overrun the usable area (the guess was too small),
    // the zoom and the place are worked out again with the real frame.
    void fitToDesktop() {
        if (scale_ > 0 || (sdl().GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)))
            return;
        Frame frame;
        SDL_Rect usable;
        if (sdl().GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
            sdl().GetDisplayUsableBounds(0, &usable) != 0)
            return;
        int w = 0;
        int h = 0;
        sdl().GetWindowSize(window_, &w, &h);
        if (static_cast<long long>(w) + frame.left + frame.right <= usable.w &&
            static_cast<long long>(h) + frame.top + frame.bottom <= usable.h)
            return;
        const int zoom = defaultZoom(usable.w, usable.h, frame);
        w = std::min(w, Framebuffer::kWidth * zoom);
        h = std::min(h, Framebuffer::kHeight * zoom);
        sdl().SetWindowSize(window_, w, h);
        const Placement place = windowPlacement(Placement{usable.x, usable.y, usable.w, usable.h}, w, h, frame);
        sdl().SetWindowPosition(window_, place.x, place.y);
    }

    void saveScreen(const Framebuffer& frame) {
        std::string path;
        std::string error;
        if (capture_.save(frame, path, error))
            message("dsview: screen saved to %s\n", printable(path).c_str());
        else
            message("dsview: cannot save the screen: %s\n", printable(error).c_str());
    }

    // The window is made on the first key wait, hidden, so that entering
    // graphics mode alone never shows anything. Without DSVIEW_SCALE its
    // zoom is the largest whose framed window fits the screen beside its
    // panels, and it is centred between them.
    bool ensureWindow() {
        if (window_) return true;
        if (windowFailed_ || !video_) return false;
        SDL_Rect usable;
        const bool known = sdl().GetDisplayUsableBounds(0, &usable) == 0;
        const int zoom = scale_ > 0 ? scale_ : known ? defaultZoom(usable.w, usable.h) : 1;
        const int w = Framebuffer::kWidth * zoom;
        const int h = Framebuffer::kHeight * zoom;
        int x = static_cast<int>(SDL_WINDOWPOS_CENTERED);
        int y = x;
        if (known) {
            // A new window's place is where a window manager puts its frame.
            const Placement place =
                windowPlacement(Placement{usable.x, usable.y, usable.w, usable.h}, w, h, kFrameGuess);
            x = place.x - kFrameGuess.left;
            y = place.y - kFrameGuess.top;
        }
        window_ = sdl().CreateWindow(title_.c_str(), x, y, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        // SDL's software renderer (see openVideo's hints for why).
        if (window_) renderer_ = sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!window_ || !renderer_) {
            reportFailure("cannot open the SDL window");
            windowFailed_ = true;
            destroyWindow();
            return false;
        }
        // Below a quarter of the picture's area nothing can be read. Set
        // after the renderer, which may make the X window anew without it.
        sdl().SetWindowMinimumSize(window_, Framebuffer::kWidth / 2, Framebuffer::kHeight / 2);
        sdl().SetWindowMaximumSize(window_, kMaxWindowWidth, kMaxWindowHeight);
        // Characters as the keyboard layout types them.
        sdl().StartTextInput();
        // The raw X events, for a DestroyNotify of the window: SDL has no
        // event of its own for a window that another client destroyed.
#if defined(SDL_VIDEO_DRIVER_X11)
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (sdl().GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
            x11::watch(info.info.x11.display, info.info.x11.window);
            sdl().EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        }
#endif
        return true;
    }

    void destroyWindow() {
        if (texture_) sdl().DestroyTexture(texture_);
        if (renderer_) sdl().DestroyRenderer(renderer_);
        if (window_) sdl().DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        shown_ = false;
    }

    // Without a window every key read gets Esc, so the program still ends;
    // say why once.
    void reportFailure(const char* what) {
        if (!failed_) message("dsview: %s: %s\n", what, printable(sdl().GetError()).c_str());
        failed_ = true;
    }

    // The window was destroyed, or the connection closed, by another X
    // client: as if the user had closed it. The display call ends, and the
    // next one opens a new window (on a new connection when the old one
    // was closed). A display that no longer answers ends the program.
    bool windowLost() {
        switch (x11::takeLoss()) {
            case x11::Loss::Nothing:
                return false;
            case x11::Loss::Window:
                destroyWindow();
                x11::settle();
                break;
            case x11::Loss::Connection:
                if (!x11::serverAnswers()) x11::displayLost();
                destroyWindow();
                video_.reset();
                sharedVideo().reset();
                break;
        }
        closed_ = true;
        wheelKeys_.reset();
        drag_.reset();
        return true;
    }

    void close() {
        hide();
        closed_ = true;
    }

    void hide() {
        if (!window_ || !shown_) return;
        keptState_ = sdl().GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP);
        sdl().HideWindow(window_);
        shown_ = false;
        // What was typed into the window, or the close that ended the call,
        // must not reach the next display call.
        sdl().PumpEvents();
        sdl().FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        wheelKeys_.reset();
        typed_.clear();
        typedNext_ = 0;
        textFollows_ = false;
        if (drag_.held()) sdl().CaptureMouse(SDL_FALSE);
        drag_.reset();
    }

    // Picture pixels to a pixel of the window's mouse coordinates, which
    // may differ from the renderer's on a high-density display.
    double picturePerWindowPixel() const {
        int outW = 0, outH = 0, winW = 0, winH = 0;
        sdl().GetRendererOutputSize(renderer_, &outW, &outH);
        sdl().GetWindowSize(window_, &winW, &winH);
        const Placement place = fitPicture(outW, outH);
        if (place.width <= 0 || winW <= 0) return 0;
        return static_cast<double>(Framebuffer::kWidth) * outW / (static_cast<double>(winW) * place.width);
    }

    void present(const Framebuffer& frame) {
        if (!texture_) {
            texture_ = sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         Framebuffer::kWidth, Framebuffer::kHeight);
            if (!texture_) {
                reportFailure("cannot make the SDL texture");
                return;
            }
            // Crisp pixels at any window size.
            sdl().SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        }
        Uint32 colours[16];
        for (int i = 0; i < 16; ++i) {
            const Rgb& c = kPalette[i == 0 ? (frame.bkColor & 15) : i];
            colours[i] = 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (sdl().LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < Framebuffer::kHeight; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(pixels) + y * pitch);
            const std::uint8_t* src = frame.pixels + y * Framebuffer::kWidth;
            for (int x = 0; x < Framebuffer::kWidth; ++x)
                row[x] = colours[src[x] & 15];
        }
        sdl().UnlockTexture(texture_);

        // The picture fills the window as far as its proportions allow, on
        // black.
        int width = 0;
        int height = 0;
        // Beyond the limit the window is on its way back (keepWithinLimit);
        // its surface would take gigabytes.
        sdl().GetWindowSize(window_, &width, &height);
        if (width > kMaxWindowWidth || height > kMaxWindowHeight) return;
        sdl().GetRendererOutputSize(renderer_, &width, &height);
        const Placement place = fitPicture(width, height);
        const SDL_Rect target{place.x, place.y, place.width, place.height};
        sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        sdl().RenderClear(renderer_);
        if (target.w > 0 && target.h > 0) sdl().RenderCopy(renderer_, texture_, nullptr, &target);
        sdl().RenderPresent(renderer_);
    }

    const int scale_;  // DSVIEW_SCALE; 0 for the default
    std::string title_ = "dsview";
    ScreenCapture capture_;
    WheelKeys wheelKeys_;  // wheel notches not yet read
    MouseDrag drag_;
    // Modifiers as of the last key event read: sdl().GetModState() may already
    // know of a Shift release that is still queued behind a wheel turn.
    Uint16 keyMods_ = KMOD_NONE;
    std::shared_ptr<SdlVideo> video_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool shown_ = false;
    bool fitted_ = false;        // fitted to the desktop once it was framed
    Uint32 keptState_ = 0;       // maximised or fullscreen when last hidden
    std::string typed_;          // characters typed and not yet read
    std::size_t typedNext_ = 0;
    bool textFollows_ = false;   // the last key press types the next SDL_TEXTINPUT
    // Keys held since the window was shown, by SDL's scan code and by X's
    // key code; the SDL_KEYDOWN about to come is of one of them.
    bool heldScancodes_[SDL_NUM_SCANCODES] = {};
    unsigned char heldKeycodes_[32] = {};
    bool swallowPress_ = false;
    bool closed_ = false;        // closed by the user; Esc until the display call ends
    bool windowFailed_ = false;  // no window can be had; Esc for every key
    bool failed_ = false;        // something of SDL failed and was reported
};

}  // namespace

bool sdlDisplayAvailable(std::string& why) {
    // Where nothing names a display, SDL is not even loaded: a run in a
    // terminal without one (or a test) goes headless at once. SDL_VIDEODRIVER
    // still lets SDL look for one of its other kinds.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("WAYLAND_SOCKET") &&
        !(driver && *driver)) {
        why = "no DISPLAY or WAYLAND_DISPLAY is set";
        return false;
    }
    return openVideo(why) != nullptr;
}

std::unique_ptr<Backend> makeSdlBackend(int scale) {
    return std::make_unique<SdlBackend>(scale);
}

}  // namespace platform
}  // namespace dsview
