// SDL2, loaded when the window backend is first asked for a display rather
// than linked: a program that runs headless (a test, a learner's run with
// DSVIEW_BACKEND=headless or without a display) never maps SDL and the
// libraries it pulls in, and a program built with the window runs headless
// where SDL2 is not installed. Only the window backend's sources include
// this header; they call SDL through sdl().
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

namespace dsview {
namespace platform {

// Every SDL function the window backend calls.
#define DSVIEW_SDL_FUNCTIONS(X)                                                                          \
    X(CaptureMouse) X(CreateRenderer) X(CreateTexture) X(CreateWindow) X(DestroyRenderer)              \
    X(DestroyTexture) X(DestroyWindow) X(EventState) X(FlushEvents) X(GetCurrentVideoDriver)           \
    X(GetDisplayUsableBounds) X(GetError) X(GetKeyboardState) X(GetModState) X(GetNumVideoDrivers)     \
    X(GetRendererOutputSize) X(GetVideoDriver) X(GetWindowBordersSize) X(GetWindowFlags)               \
    X(GetWindowSize) X(GetWindowWMInfo) X(HideWindow) X(InitSubSystem) X(LockTexture)                  \
    X(MaximizeWindow) X(PeepEvents) X(PumpEvents) X(Quit) X(RaiseWindow) X(RenderClear) X(RenderCopy)  \
    X(RenderPresent) X(RestoreWindow) X(SetHint) X(SetHintWithPriority) X(SetRenderDrawColor)          \
    X(SetTextureScaleMode) X(SetWindowFullscreen) X(SetWindowMaximumSize) X(SetWindowMinimumSize)      \
    X(SetWindowPosition) X(SetWindowSize) X(SetWindowTitle) X(ShowWindow) X(StartTextInput)            \
    X(UnlockTexture) X(WaitEventTimeout) X(getenv)

struct SdlLibrary {
#define DSVIEW_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    DSVIEW_SDL_FUNCTIONS(DSVIEW_SDL_POINTER)
#undef DSVIEW_SDL_POINTER
};

// Loads SDL2 and looks up its functions, once: later calls give the first
// answer. false (why: the loader's reason, or the function missing) when
// it cannot be had.
bool loadSdl(std::string& why);

// The functions, once loadSdl has succeeded.
const SdlLibrary& sdl();

}  // namespace platform
}  // namespace dsview
