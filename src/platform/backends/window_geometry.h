// Where the 640x480 picture goes in a window of any size, and how large the
// window starts. Kept apart from SDL so the rules can be tested headless.
#pragma once

namespace dsview {
namespace platform {

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The picture scaled to fit an area of width x height with its proportions
// kept, centred (the rest is border). Within an eighth of a whole-number
// zoom it takes that zoom, so every pixel becomes a square of whole pixels;
// otherwise it fills the area as far as the proportions allow. Empty for an
// empty area.
Placement fitPicture(int width, int height);

// What a window manager's frame adds around the window: borders and the
// title bar.
struct Frame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The room allowed for a frame before the window manager has said what its
// frame is: a title bar and thin borders, as most draw them.
constexpr Frame kFrameGuess{4, 32, 4, 8};

// The largest window SDL is allowed to make or let be made: the picture at
// the largest zoom (DSVIEW_SCALE's 16). A window that size still presents
// in well under a second; X itself gives up near 32767 pixels a side.
constexpr int kMaxZoom = 16;
constexpr int kMaxWindowWidth = 640 * kMaxZoom;
constexpr int kMaxWindowHeight = 480 * kMaxZoom;

// The largest whole-number zoom at which the window with its frame fits an
// area of usableWidth x usableHeight (the screen without its panels and
// docks); at least 1, at most kMaxZoom.
int defaultZoom(int usableWidth, int usableHeight, const Frame& frame = kFrameGuess);

// Where a window of width x height goes (its inside, without the frame):
// the framed window centred in the usable area, or against its top left
// corner where it does not fit, so that the title bar stays on the screen.
Placement windowPlacement(const Placement& usable, int width, int height, const Frame& frame);

}  // namespace platform
}  // namespace dsview
