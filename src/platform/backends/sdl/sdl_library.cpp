/*
 * Opens SDL2 at run time and fills a table of function pointers, one for each name in
 * DSVIEW_SDL_FUNCTIONS. The loader and the accessor share one static record, so loadSdl must
 * succeed before a pointer from sdl() is called.
 */
#include "platform/backends/sdl/sdl_library.h"

#include <dlfcn.h>

namespace dsview {
namespace platform {

namespace {

// The library's name as the loader knows it (its soname), from the SDL2
// that the build found.
#ifndef DSVIEW_SDL2_SONAME
#define DSVIEW_SDL2_SONAME "libSDL2-2.0.so.0"
#endif

struct Loaded {
    bool tried = false;
    bool ok = false;
    std::string why;
    SdlLibrary functions;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

}  // namespace

bool loadSdl(std::string& why) {
    Loaded& l = loaded();
    if (!l.tried) {
        // Set before the outcome is known, so a failure is final too: dlopen is not tried again.
        l.tried = true;
        // Never closed: SDL's threads and exit handlers outlive any window.
        void* lib = dlopen(DSVIEW_SDL2_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) {
            const char* error = dlerror();
            l.why = std::string("cannot load SDL2: ") + (error ? error : DSVIEW_SDL2_SONAME);
        } else {
            l.ok = true;
// Expanded once per listed name. The first missing symbol clears ok, which skips the remaining
// lookups, so why names that symbol and the later pointers stay null.
#define DSVIEW_SDL_LOOKUP(name)                                                               \
    if (l.ok) {                                                                               \
        void* f = dlsym(lib, "SDL_" #name);                                                   \
        if (f == nullptr) {                                                                   \
            l.ok = false;                                                                     \
            l.why = std::string(DSVIEW_SDL2_SONAME ": no SDL_" #name " (SDL2 older than 2.0.12?)"); \
        }                                                                                     \
        l.functions.name = reinterpret_cast<decltype(l.functions.name)>(f);                   \
    }
            DSVIEW_SDL_FUNCTIONS(DSVIEW_SDL_LOOKUP)
#undef DSVIEW_SDL_LOOKUP
        }
    }
    // On success the caller's string is left as it was.
    if (!l.ok) why = l.why;
    return l.ok;
}

const SdlLibrary& sdl() { return loaded().functions; }

}  // namespace platform
}  // namespace dsview
