#include "platform/window_geometry.h"

#include <algorithm>

#include "dsview/platform/platform.h"

namespace dsview {
namespace platform {

namespace {

constexpr int kW = Framebuffer::kWidth;
constexpr int kH = Framebuffer::kHeight;

// Room left around the window for a frame and a title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

Placement centred(int width, int height, int w, int h) {
    return Placement{(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

Placement fitPicture(int width, int height) {
    if (width <= 0 || height <= 0) return Placement{};
    // Fill as far as the proportions allow: the side that runs out first
    // decides. 64-bit products: a window of any int size is fine.
    int w = width;
    int h = height;
    if (static_cast<long long>(width) * kH > static_cast<long long>(height) * kW)
        w = static_cast<int>(static_cast<long long>(height) * kW / kH);
    else
        h = static_cast<int>(static_cast<long long>(width) * kH / kW);
    if (w == 0 || h == 0) return centred(width, height, std::max(w, 1), std::max(h, 1));
    // A whole-number zoom that gives up at most an eighth of that size keeps
    // text and lines evenly thick.
    const int zoom = std::min(width / kW, height / kH);
    if (zoom >= 1 && 8LL * zoom * kW >= 7LL * w) return centred(width, height, zoom * kW, zoom * kH);
    return centred(width, height, w, h);
}

int defaultZoom(int usableWidth, int usableHeight) {
    const int zoom = std::min((usableWidth - kFrameWidth) / kW, (usableHeight - kFrameHeight) / kH);
    return std::max(zoom, 1);
}

}  // namespace platform
}  // namespace dsview
