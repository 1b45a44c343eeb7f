// The raster routines on a coarse canvas (Canvas::coarse): each marks the
// cells that the pixels of the same shape on a full-size canvas fall in, so
// that a picture of any size can be drawn shrunk without losing a line. The
// routines of raster.h hand over to these.
#pragma once

#include <cstdint>

#include "dsview/platform/canvas.h"

namespace dsview {
namespace platform {

void coarseLine(const Canvas& cv, long long x1, long long y1, long long x2, long long y2, std::uint8_t color);
void coarseFillRect(const Canvas& cv, long long x1, long long y1, long long x2, long long y2,
                    std::uint8_t color);
void coarseFillPolygon(const Canvas& cv, int n, const int* points, std::uint8_t color);
void coarseText(const Canvas& cv, int x, int y, const char* text, std::uint8_t color);

}  // namespace platform
}  // namespace dsview
