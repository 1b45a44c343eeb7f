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

// The largest whole-number zoom at which the window, with room for a
// window manager's frame and title bar, fits an area of usableWidth x
// usableHeight; at least 1.
int defaultZoom(int usableWidth, int usableHeight);

}  // namespace platform
}  // namespace dsview
