#include "platform/backends/window_geometry.h"

#include <algorithm>

#include "dsview/platform/platform.h"

namespace dsview {
namespace platform {

namespace {

constexpr int kW = Framebuffer::kWidth;
constexpr int kH = Framebuffer::kHeight;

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

int defaultZoom(int usableWidth, int usableHeight, const Frame& frame) {
    const long long w = static_cast<long long>(usableWidth) - frame.left - frame.right;
    const long long h = static_cast<long long>(usableHeight) - frame.top - frame.bottom;
    const long long zoom = std::min(w / kW, h / kH);
    return static_cast<int>(std::max(1LL, std::min<long long>(zoom, kMaxZoom)));
}

Placement windowPlacement(const Placement& usable, int width, int height, const Frame& frame) {
    const long long framedW = static_cast<long long>(width) + frame.left + frame.right;
    const long long framedH = static_cast<long long>(height) + frame.top + frame.bottom;
    const long long x = usable.x + std::max(0LL, (usable.width - framedW) / 2) + frame.left;
    const long long y = usable.y + std::max(0LL, (usable.height - framedH) / 2) + frame.top;
    return Placement{static_cast<int>(x), static_cast<int>(y), width, height};
}

}  // namespace platform
}  // namespace dsview
