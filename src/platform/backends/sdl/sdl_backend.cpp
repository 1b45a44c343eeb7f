#include "platform/backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsview/printable.h"
#include "platform/screencapture.h"
#include "platform/wheelkeys.h"
#include "platform/window_geometry.h"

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
    ~SdlVideo() { SDL_Quit(); }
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
    if (SDL_getenv("WAYLAND_SOCKET")) return true;
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    if (display && display[0] == '/') return true;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime;
}

// SDL tries these in turn unless the user named drivers in SDL_VIDEODRIVER:
// never the ones without a display, and Wayland only where it can be
// reached.
void chooseVideoDrivers() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    std::string drivers;
    const bool wayland = waylandReachable();
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0) continue;
        if (!wayland && std::strcmp(name, "wayland") == 0) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    // An empty SDL_VIDEODRIVER would otherwise still win over the hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

// Xlib's own handler of a lost display connection calls exit(), whose exit
// handlers then destroy the window on the dead connection and wait for an
// answer for ever. Say what happened and end at once instead.
int displayLost(void*) {
    std::fflush(stdout);
    std::fprintf(stderr, "dsview: the display went away (the connection to the X server was lost); ending\n");
    std::fflush(stderr);
    std::_Exit(1);
}

// SDL loads Xlib itself, privately; reach the same, already loaded library.
void guardDisplayConnection() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(displayLost);
    dlclose(xlib);
}

// Starts SDL video on a display someone can see; null (and why) when there
// is none.
std::shared_ptr<SdlVideo> openVideo(std::string& why) {
    std::shared_ptr<SdlVideo>& video = sharedVideo();
    if (video) return video;
    // A learner's console program must still die on Ctrl+C; SDL would turn
    // the signal into an event that nobody reads while the terminal has the
    // dialogue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Closing the window is handled as a window event; no separate quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The window is hidden for long stretches of terminal dialogue.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    chooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Debian's SDL falls back to these without a display (or the user asked
    // for them): nobody would see the window, and the program would wait for
    // keys that never come.
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        why = std::string("SDL found only its '") + (driver ? driver : "?") + "' video driver";
        SDL_Quit();
        return nullptr;
    }
    if (std::strcmp(driver, "x11") == 0) guardDisplayConnection();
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

// The character keys by their place on the keyboard, as a US keyboard
// labels them (plain, shifted).
struct CharKey {
    SDL_Scancode code;
    char plain;
    char shifted;
};

const CharKey kCharKeys[] = {
    {SDL_SCANCODE_1, '1', '!'},           {SDL_SCANCODE_2, '2', '@'},
    {SDL_SCANCODE_3, '3', '#'},           {SDL_SCANCODE_4, '4', '$'},
    {SDL_SCANCODE_5, '5', '%'},           {SDL_SCANCODE_6, '6', '^'},
    {SDL_SCANCODE_7, '7', '&'},           {SDL_SCANCODE_8, '8', '*'},
    {SDL_SCANCODE_9, '9', '('},           {SDL_SCANCODE_0, '0', ')'},
    {SDL_SCANCODE_MINUS, '-', '_'},       {SDL_SCANCODE_EQUALS, '=', '+'},
    {SDL_SCANCODE_LEFTBRACKET, '[', '{'}, {SDL_SCANCODE_RIGHTBRACKET, ']', '}'},
    {SDL_SCANCODE_BACKSLASH, '\\', '|'},  {SDL_SCANCODE_NONUSHASH, '\\', '|'},
    {SDL_SCANCODE_SEMICOLON, ';', ':'},   {SDL_SCANCODE_APOSTROPHE, '\'', '"'},
    {SDL_SCANCODE_GRAVE, '`', '~'},       {SDL_SCANCODE_COMMA, ',', '<'},
    {SDL_SCANCODE_PERIOD, '.', '>'},      {SDL_SCANCODE_SLASH, '/', '?'},
};

// The PC keyboard's view of one key press; false for presses it would not
// report (modifiers alone, keys it does not have, combinations with Alt or
// the system key, which belong to the desktop).
bool translateKey(const SDL_Keysym& keysym, Key& key) {
    const Uint16 mod = keysym.mod;
    if (mod & (KMOD_ALT | KMOD_GUI)) return false;
    const SDL_Scancode code = keysym.scancode;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    for (const PlainKey& k : kPlainKeys) {
        if (k.code == code) {
            key = k.key;
            return true;
        }
    }
    for (const PadKey& k : kPadKeys) {
        if (k.code == code) {
            const bool digits = ((mod & KMOD_NUM) != 0) != shift;
            key = Key{k.scan, digits ? k.digit : 0};
            return true;
        }
    }
    int ch = 0;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        const int letter = 'a' + (code - SDL_SCANCODE_A);
        if (mod & KMOD_CTRL) {
            // Ctrl+letter types the control character, as on a PC.
            if (!keyForChar(letter, key)) return false;
            key.ch = letter & 0x1F;
            return true;
        }
        const bool upper = shift != ((mod & KMOD_CAPS) != 0);
        ch = upper ? letter - 'a' + 'A' : letter;
    } else {
        for (const CharKey& k : kCharKeys) {
            if (k.code == code) {
                ch = shift ? k.shifted : k.plain;
                break;
            }
        }
    }
    return ch != 0 && keyForChar(ch, key);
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
        if (window_) SDL_SetWindowTitle(window_, title_.c_str());
    }

    Key waitKey(const Framebuffer& frame) override {
        // A closed window answers Esc until its display call is over.
        if (closed_ || !ensureWindow()) return escKey();
        if (!shown_) {
            SDL_ShowWindow(window_);
            SDL_RaiseWindow(window_);
            shown_ = true;
            keyMods_ = SDL_GetModState();
        }
        present(frame);
        // The rest of a wheel turn of several notches, one key at a time
        // (each after its snapshot, like any key).
        Key owed;
        if (wheelKeys_.next(owed)) return owed;
        for (;;) {
            SDL_Event event;
            if (!SDL_WaitEvent(&event)) {
                reportFailure("waiting for SDL events failed");
                close();
                return escKey();
            }
            switch (event.type) {
                case SDL_QUIT:
                    close();
                    return escKey();
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_CLOSE:
                            close();
                            return escKey();
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            present(frame);
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    // The texture may be lost with the device.
                    if (texture_) SDL_DestroyTexture(texture_);
                    texture_ = nullptr;
                    present(frame);
                    break;
                case SDL_KEYUP:
                    keyMods_ = event.key.keysym.mod;
                    break;
                case SDL_KEYDOWN: {
                    keyMods_ = event.key.keysym.mod;
                    if (isScreenSaveKey(event.key.keysym)) {
                        // Once a press: holding F12 down must not fill the directory.
                        if (!event.key.repeat) saveScreen(frame);
                        break;
                    }
                    Key key;
                    if (translateKey(event.key.keysym, key)) return key;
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

    void saveScreen(const Framebuffer& frame) {
        std::string path;
        std::string error;
        std::fflush(stdout);
        if (capture_.save(frame, path, error))
            std::fprintf(stderr, "dsview: screen saved to %s\n", printable(path).c_str());
        else
            std::fprintf(stderr, "dsview: cannot save the screen: %s\n", printable(error).c_str());
    }

    // Without DSVIEW_SCALE, the largest whole zoom whose window fits the
    // screen beside its panels and the window's frame.
    int startZoom() const {
        if (scale_ > 0) return scale_;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
        return defaultZoom(usable.w, usable.h);
    }

    // The window is made on the first key wait, hidden, so that entering
    // graphics mode alone never shows anything.
    bool ensureWindow() {
        if (window_) return true;
        if (windowFailed_ || !video_) return false;
        const int zoom = startZoom();
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   Framebuffer::kWidth * zoom, Framebuffer::kHeight * zoom,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!window_ || !renderer_) {
            reportFailure("cannot open the SDL window");
            windowFailed_ = true;
            destroyWindow();
            return false;
        }
        // Below a quarter of the picture's area nothing can be read. Set
        // after the renderer, which may make the X window anew without it.
        SDL_SetWindowMinimumSize(window_, Framebuffer::kWidth / 2, Framebuffer::kHeight / 2);
        // Keys are read as presses; no text input or IME is wanted.
        SDL_StopTextInput();
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
        return true;
    }

    void destroyWindow() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        shown_ = false;
    }

    // Without a window every key read gets Esc, so the program still ends;
    // say why once.
    void reportFailure(const char* what) {
        if (!failed_) {
            std::fflush(stdout);
            std::fprintf(stderr, "dsview: %s: %s\n", what, printable(SDL_GetError()).c_str());
        }
        failed_ = true;
    }

    void close() {
        hide();
        closed_ = true;
    }

    void hide() {
        if (!window_ || !shown_) return;
        SDL_HideWindow(window_);
        shown_ = false;
        // What was typed into the window, or the close that ended the call,
        // must not reach the next display call.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        wheelKeys_.reset();
    }

    void present(const Framebuffer& frame) {
        if (!texture_) {
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         Framebuffer::kWidth, Framebuffer::kHeight);
            if (!texture_) {
                reportFailure("cannot make the SDL texture");
                return;
            }
            // Crisp pixels at any window size.
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        }
        Uint32 colours[16];
        for (int i = 0; i < 16; ++i) {
            const Rgb& c = kPalette[i == 0 ? (frame.bkColor & 15) : i];
            colours[i] = 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < Framebuffer::kHeight; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(pixels) + y * pitch);
            const std::uint8_t* src = frame.pixels + y * Framebuffer::kWidth;
            for (int x = 0; x < Framebuffer::kWidth; ++x)
                row[x] = colours[src[x] & 15];
        }
        SDL_UnlockTexture(texture_);

        // The picture fills the window as far as its proportions allow, on
        // black.
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const Placement place = fitPicture(width, height);
        const SDL_Rect target{place.x, place.y, place.width, place.height};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (target.w > 0 && target.h > 0) SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
    }

    const int scale_;  // DSVIEW_SCALE; 0 for the default
    std::string title_ = "dsview";
    ScreenCapture capture_;
    WheelKeys wheelKeys_;  // wheel notches not yet read
    // Modifiers as of the last key event read: SDL_GetModState() may already
    // know of a Shift release that is still queued behind a wheel turn.
    Uint16 keyMods_ = KMOD_NONE;
    std::shared_ptr<SdlVideo> video_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool shown_ = false;
    bool closed_ = false;        // closed by the user; Esc until the display call ends
    bool windowFailed_ = false;  // no window can be had; Esc for every key
    bool failed_ = false;        // something of SDL failed and was reported
};

}  // namespace

bool sdlDisplayAvailable(std::string& why) {
    return openVideo(why) != nullptr;
}

std::unique_ptr<Backend> makeSdlBackend(int scale) {
    return std::make_unique<SdlBackend>(scale);
}

}  // namespace platform
}  // namespace dsview
