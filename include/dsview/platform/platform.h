// What the graphics layer shows and where its keys come from: the
// framebuffer, the palette, the choice of backend, the snapshot directory
// and the directory of exported pictures. Programs normally leave all of
// this to the DSVIEW_* environment variables; tests set it directly.
#pragma once

#include <cstdint>
#include <string>

#include "dsview/platform/canvas.h"

namespace dsview {
namespace platform {

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 16-colour palette.
extern const Rgb kPalette[16];

struct Framebuffer {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    std::uint8_t pixels[kWidth * kHeight];  // colour indices 0..15
    int bkColor = 0;                        // what colour index 0 shows as

    int index(int x, int y) const { return pixels[y * kWidth + x]; }
    // The colour a viewer sees: index 0 shows as the background colour.
    int shown(int x, int y) const {
        int c = index(x, y);
        return c == 0 ? bkColor : c;
    }
    Rgb rgb(int x, int y) const { return kPalette[shown(x, y)]; }

    constexpr Canvas canvas() { return Canvas{pixels, kWidth, kHeight}; }
};

// The screen as it stands now.
const Framebuffer& framebuffer();

struct Options {
    std::string backend;      // "headless", "sdl" or "web"; empty picks as with DSVIEW_BACKEND unset
    std::string keys;         // key script of the headless backend
    std::string snapshotDir;  // where snapshots go; empty: none
    std::string exportDir;    // where each shown view's whole picture goes; empty: none
    std::string filmPath;     // the page of every view shown; empty: none
    bool noWait = false;      // every key read is Esc, without waiting
    int scale = 0;            // sdl window zoom; 0 picks the default
    int webPort = 0;          // web: the port to listen on; 0 picks a free one
    int webWait = -1;         // web: seconds to wait for a page; -1 for the default
    int changes = -1;         // mark what changed between pictures: 1 on, 0 off, -1 on in a film
};

// Replaces whatever the environment would say, and starts afresh: the key
// script from its first key, the snapshot count from 0. Exits with code 2
// on a bad key script or backend name, as the environment path does.
void configure(const Options& options);

// Reads DSVIEW_BACKEND, DSVIEW_KEYS, DSVIEW_SNAPSHOTS, DSVIEW_EXPORT,
// DSVIEW_FILM, DSVIEW_NOWAIT, DSVIEW_SCALE, DSVIEW_CHANGES, DSVIEW_WEB_PORT
// and DSVIEW_WEB_WAIT.
// Called when graphics mode is first entered, unless configure() ran first.
void configureFromEnvironment();

// Name of the backend in use ("headless" or "sdl"), empty before the first
// graphics start-up.
std::string backendName();

// Whether the configuration asks display calls to mark what changed since
// the last picture (DSVIEW_CHANGES, else whether a film is made).
bool changesRequested();
// How many times the platform was configured: a new configuration starts
// the run's pictures afresh.
unsigned configurationCount();

// Number of snapshots written by this process so far.
int snapshotCount();

// Number of views whose picture was to be exported so far: the number of
// the last view-NNNN.png, written or not.
int exportCount();

// Title of the sdl window. The display entry points name the structure they
// show ("dsview - binary tree"); null or empty gives the plain "dsview",
// and so does the end of the outermost display call, so a title lasts for
// the call it was set for. The headless backend has no title.
void setWindowTitle(const char* title);
// The title set last ("dsview" when none is).
const std::string& windowTitle();

// Marks one call of a display entry point. The sdl window stays up while
// views are rebuilt inside the call and is hidden when the call ends.
class DisplayCall {
public:
    DisplayCall();
    ~DisplayCall();
    DisplayCall(const DisplayCall&) = delete;
    DisplayCall& operator=(const DisplayCall&) = delete;
};

}  // namespace platform
}  // namespace dsview
