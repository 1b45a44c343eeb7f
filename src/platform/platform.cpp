/*
 * Holds the platform layer's shared state: the chosen backend, the one framebuffer, the last key
 * and the snapshot settings. Configuration comes from an Options value, or from environment
 * variables at the first call that needs it; it picks a backend and resets the snapshot and export
 * counts. Graphics operations draw through drawTarget, and takeKey saves a snapshot if asked,
 * passes the frame to the backend and keeps the resulting key. DisplayCall objects count how
 * deeply display calls are nested, so that the end-of-call work runs once, when the outermost one
 * ends.
 */
#include "dsview/platform/platform.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "dsview/platform/guard.h"
#include "dsview/printable.h"
#include "platform/callnotes.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/output/film.h"
#include "platform/input/key_script.h"
#include "platform/message.h"
#include "platform/output/outputdir.h"
#include "platform/output/outputowner.h"
#include "platform/platform_state.h"
#include "platform/largepages.h"
#include "platform/output/png_io.h"
#ifdef DSVIEW_HAVE_SDL
#include "platform/backends/sdl/sdl_backend.h"
#endif
#ifdef DSVIEW_HAVE_WEB
#include "platform/backends/web/web_backend.h"
#endif

namespace dsview {
namespace platform {

// Bit 0 of an index adds blue, bit 1 green and bit 2 red, at 170 each, and bit 3 adds 85 to all
// three. Index 6 breaks the pattern with green at 85, a brown instead of a dark yellow.
const Rgb kPalette[16] = {
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
};

namespace {

const char* const kDefaultTitle = "dsview";

struct State {
    bool configured = false;
    std::unique_ptr<Backend> backend;
    OutputDir snapshots{"cannot write snapshots to"};
    int snapshotCount = 0;
    bool noWait = false;
    // Three-valued: 0 and 1 are explicit choices, -1 leaves the answer to whether a film is
    // requested.
    int changes = -1;
    unsigned configurations = 0;
    int displayDepth = 0;
    int pendingScan = -1;
    Key lastKey;
    std::string title = kDefaultTitle;
};

State& state() {
    static State s;
    return s;
}

// Both constant-initialised, so that reaching them costs no guard on the
// drawing path.
Framebuffer g_frame{};
Canvas g_target = g_frame.canvas();

Framebuffer& frame() { return g_frame; }

// Whether the framebuffer is known to hold colour 0 only: true until
// anything may have drawn into it. Entering graphics mode then need not
// clear it, so pages of it that nothing draws on are never touched (a
// headless run's start-up, and the font measurement of every view).
bool g_frameClear = true;

// Ends the process with status 2; the parsers below rely on its never returning, as they have no
// value to give back after it.
[[noreturn]] void configError(const std::string& text) {
    messageText("dsview: " + text + "\n");
    std::exit(2);
}

}  // namespace

bool makeDirectories(const std::string& path) {
    std::string partial;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        // A slash, or the end, closes a prefix to create: a/b makes a, then a/b. A leading slash
        // closes an empty prefix, which is skipped.
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty() && partial != "/") {
                if (mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return false;
            }
        }
        if (i < path.size()) partial += path[i];
    }
    // mkdir's EEXIST also covers an existing plain file, so the finished path is checked for being
    // a directory.
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

namespace {

void writeSnapshot() {
    State& s = state();
    // Counted before the directory is tried, so file numbers follow the key reads even if some
    // snapshots cannot be written.
    ++s.snapshotCount;
    if (!s.snapshots.ready()) return;
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", s.snapshotCount);
    std::string error;
    if (!writeFramePng(s.snapshots.path() + name, frame(), error)) s.snapshots.report(error);
}

// Chosen for want of a display, headless shows nothing and reads Esc at
// once: a learner who ran their program from a terminal without one would
// otherwise see it end silently. Said once, when graphics mode is first
// entered, unless the pictures are kept anyway.
void headlessNotice(const Options& options) {
    if (!options.snapshotDir.empty() || !options.exportDir.empty() || !options.filmPath.empty()) return;
    messageText(
        "dsview: no display, so running headless: nothing is shown; set DSVIEW_SNAPSHOTS=<directory> "
        "to keep the pictures as PNG files\n");
}

// A backend this build lacks: entering graphics mode fails with why.
class MissingBackend : public Backend {
public:
    MissingBackend(const char* name, const char* why) : name_(name), why_(why) {}
    const char* name() const override { return name_; }
    bool enterGraphics(std::string& error) override {
        error = why_;
        return false;
    }
    // Answers at once, so a program that goes on after the failed start is not left waiting for a
    // key.
    Key waitKey(const Framebuffer&) override { return escKey(); }

private:
    const char* name_;
    const char* why_;
};

std::unique_ptr<Backend> makeBackend(const Options& options) {
    std::string name = options.backend;
    if (name != "" && name != "headless" && name != "sdl" && name != "web")
        configError("DSVIEW_BACKEND is '" + printable(name) + "'; use 'sdl', 'headless' or 'web'");
    std::vector<KeyRun> script;
    std::string error;
    // The key script is parsed whichever backend is chosen, so a malformed one ends the program
    // even under sdl or web.
    if (!parseKeyScript(options.keys, script, error)) configError("DSVIEW_KEYS: " + error);
#ifdef DSVIEW_HAVE_WEB
    // A negative wait stands for unset; 0 is a real choice and is passed on.
    if (name == "web") return makeWebBackend(options.webPort, options.webWait < 0 ? kDefaultWebWait : options.webWait);
#else
    if (name == "web")
        return std::make_unique<MissingBackend>("web", "this build of dsview has no web support (cpp-httplib)");
#endif
#ifdef DSVIEW_HAVE_SDL
    if (name.empty()) {
        std::string why;
        name = sdlDisplayAvailable(why) ? "sdl" : "headless";
        if (name == "headless") headlessNotice(options);
    }
    if (name == "sdl") return makeSdlBackend(options.scale);
#else
    if (name.empty()) headlessNotice(options);
    if (name == "sdl") return std::make_unique<MissingBackend>("sdl", "this build of dsview has no SDL2 support");
#endif
    return std::make_unique<HeadlessBackend>(KeyScript(std::move(script)));
}

// A whole number from low to high in variable's text (unset or empty:
// fallback); anything else is a configuration error.
int parseWhole(const char* variable, const char* text, long low, long high, int fallback, const char* what) {
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // The end check refuses trailing text such as 12x, and text without digits, where end stays at
    // the start.
    if (errno != 0 || *end != '\0' || v < low || v > high)
        configError(std::string(variable) + " is '" + printable(text) + "'; use " + what);
    return static_cast<int>(v);
}

// 0 lies outside the allowed range, so it can mean that no scale was given.
int parseScale(const char* text) {
    return parseWhole("DSVIEW_SCALE", text, 1, 16, 0, "a whole number from 1 to 16");
}

int parseChanges(const char* text) {
    if (text == nullptr || *text == '\0') return -1;
    if (std::strcmp(text, "0") == 0) return 0;
    if (std::strcmp(text, "1") == 0) return 1;
    configError("DSVIEW_CHANGES is '" + printable(text) + "'; use 1 (or 0)");
}

bool parseNoWait(const char* text) {
    if (text == nullptr || *text == '\0' || std::strcmp(text, "0") == 0) return false;
    if (std::strcmp(text, "1") == 0) return true;
    configError("DSVIEW_NOWAIT is '" + printable(text) + "'; use 1 (or 0)");
}

void ensureConfigured() {
    if (!state().configured) configureFromEnvironment();
}

}  // namespace

Framebuffer& mutableFramebuffer() {
    // Cleared on handing out the reference, since later writes through it cannot be seen here.
    g_frameClear = false;
    return frame();
}

Canvas& drawTarget() {
    g_frameClear = false;
    return g_target;
}

void clearFramebuffer() {
    // Only the pixel indices are zeroed; the background colour that 0 shows as stays.
    if (!g_frameClear) std::memset(g_frame.pixels, 0, sizeof g_frame.pixels);
    g_frameClear = true;
}

int& backgroundIndex() { return g_frame.bkColor; }

const Framebuffer& framebuffer() { return frame(); }

void configure(const Options& options) {
    State& s = state();
    // The old backend is destroyed before the new one is built, so the two never exist together.
    s.backend.reset();
    s.backend = makeBackend(options);
    // The title may have been set before any backend existed or under the previous one, so it is
    // handed over again.
    s.backend->setTitle(s.title);
    s.snapshots.reset(options.snapshotDir);
    s.snapshotCount = 0;
    s.pendingScan = -1;
    s.lastKey = Key{};
    resetViewExports(options.exportDir);
    Film::reset(options.filmPath);
    ownOutput();
    s.noWait = options.noWait;
    s.changes = options.changes;
    ++s.configurations;
    s.configured = true;
}

void configureHeadless(std::vector<Key> keys, const std::string& snapshotDir) {
    Options options;
    options.backend = "headless";
    options.snapshotDir = snapshotDir;
    configure(options);
    // Replaces the backend that configure has just made, so the title has to be given again.
    // Naming headless outright above also avoids the no-display notice.
    state().backend = std::make_unique<HeadlessBackend>(KeyScript(keys));
    state().backend->setTitle(state().title);
}

void configureFromEnvironment() {
    Options options;
    const char* backend = std::getenv("DSVIEW_BACKEND");
    const char* keys = std::getenv("DSVIEW_KEYS");
    const char* snapshots = std::getenv("DSVIEW_SNAPSHOTS");
    const char* exports = std::getenv("DSVIEW_EXPORT");
    const char* film = std::getenv("DSVIEW_FILM");
    if (backend) options.backend = backend;
    if (keys) options.keys = keys;
    if (snapshots) options.snapshotDir = snapshots;
    if (exports) options.exportDir = exports;
    if (film) options.filmPath = film;
    options.noWait = parseNoWait(std::getenv("DSVIEW_NOWAIT"));
    options.scale = parseScale(std::getenv("DSVIEW_SCALE"));
    options.webPort =
        parseWhole("DSVIEW_WEB_PORT", std::getenv("DSVIEW_WEB_PORT"), 1, 65535, 0, "a port number from 1 to 65535");
    options.webWait = parseWhole("DSVIEW_WEB_WAIT", std::getenv("DSVIEW_WEB_WAIT"), 0, 86400, -1,
                                 "a whole number of seconds from 0 to 86400");
    options.changes = parseChanges(std::getenv("DSVIEW_CHANGES"));
    configure(options);
}

bool changesRequested() {
    ensureConfigured();
    const State& s = state();
    return s.changes < 0 ? Film::requested() : s.changes == 1;
}

unsigned configurationCount() {
    ensureConfigured();
    return state().configurations;
}

std::string backendName() {
    State& s = state();
    return s.backend ? s.backend->name() : std::string();
}

int snapshotCount() { return state().snapshotCount; }

// These two are reached from initgraph and the key reads, which a program
// may call outside any display call: guarded here too.
bool enterGraphicsMode(std::string& error) {
    // Stays false if guarded returns without the assignment below having run.
    bool ok = false;
    guarded([&] {
        ensureConfigured();
        ok = state().backend->enterGraphics(error);
    });
    return ok;
}

void leaveGraphicsMode() {
    State& s = state();
    if (s.backend) s.backend->leaveGraphics(s.displayDepth > 0);
}

Key takeKey() {
    guarded([&] {
        ensureConfigured();
        State& s = state();
        if (!s.snapshots.empty()) writeSnapshot();
        // Without waiting, the frame is still shown and Esc is the answer, stored like a real key
        // so that lastKey agrees with takeKey.
        if (s.noWait) {
            s.backend->showFrame(frame());
            s.lastKey = escKey();
        } else {
            s.lastKey = s.backend->waitKey(frame());
        }
    });
    return state().lastKey;
}

const Key& lastKey() { return state().lastKey; }

int& pendingScanCode() { return state().pendingScan; }

void setWindowTitle(const char* title) {
    guarded([&] {
        State& s = state();
        // Null and empty both restore the default; the title is stored even without a backend, and
        // configure passes it on.
        s.title = title && *title ? title : kDefaultTitle;
        if (s.backend) s.backend->setTitle(s.title);
    });
}

const std::string& windowTitle() {
    return state().title;
}

DisplayCall::DisplayCall() {
    // Only the step from 0 to 1 counts as a start; a nested call goes from 1 to 2 and back without
    // effect.
    if (state().displayDepth++ == 0) keepLargeBlocks();
}

DisplayCall::~DisplayCall() {
    State& s = state();
    // Decremented first, so the functions called here already see depth 0. The backend is told
    // before the title goes back to the default.
    if (--s.displayDepth == 0) {
        if (s.backend) s.backend->displayCallEnded();
        setWindowTitle(nullptr);
        Film::callEnded();
        CallNotes::callEnded();
        giveMemoryBack();
    }
}

}  // namespace platform
}  // namespace dsview
