// Pixel-level drawing into a canvas (the screen's or one off the screen),
// clipped to its edges; on a coarse canvas they mark the cells the same
// shape's pixels fall in (raster_coarse.h). Every routine rejects what lies outside before it
// loops, so shapes millions of pixels away cost next to nothing.
#pragma once

#include <cstdint>

#include "dsview/platform/canvas.h"

namespace dsview {
namespace platform {

// One-pixel line including both end points; the same pixels whichever end
// it starts from. Takes 64-bit ends so that callers can offset int
// coordinates (a bar's side face) without overflow.
void rasterLine(const Canvas& cv, long long x1, long long y1, long long x2, long long y2, std::uint8_t color);

// Filled rectangle including its edges; the corners may come in any order.
void rasterFillRect(const Canvas& cv, int x1, int y1, int x2, int y2, std::uint8_t color);

// Filled polygon of n points (x, y pairs), closed from the last point back
// to the first. Pixels sit at integer points, as line ends do: a pixel is
// filled when its point lies inside (even-odd rule; points on an edge are
// left to the outline), so the fill stays within edges drawn with
// rasterLine and meets them without a gap.
void rasterFillPolygon(const Canvas& cv, int n, const int* points, std::uint8_t color);

// Text in the 8x8 font with its top-left corner at (x, y); only the
// glyphs' ink is drawn.
void rasterText(const Canvas& cv, int x, int y, const char* text, std::uint8_t color);

}  // namespace platform
}  // namespace dsview
