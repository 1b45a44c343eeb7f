#include "platform/output/bandedpng.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "dsview/platform/canvas.h"

namespace dsview {
namespace platform {

int bandRows(int width) {
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    return static_cast<int>(std::max<std::size_t>(1, kBandBytes / w));
}

namespace {

template <typename Writer>
bool writeBands(Writer& png, int width, int height, DrawBand draw, void* extra, bool& outOfMemory,
                std::string& error) {
    outOfMemory = false;
    const int rows = std::min(bandRows(width), height);
    std::vector<std::uint8_t> band;
    try {
        band.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        return false;
    }
    for (int top = 0; top < height; top += rows) {
        const int n = std::min(rows, height - top);
        if (top > 0) std::memset(band.data(), 0, band.size());
        {
            // Each band starts from the same pen, as the screen's frame does.
            CanvasTarget into(Canvas{band.data(), width, n});
            draw(top, n, extra);
        }
        if (!png.writeRows(band.data(), n, error)) return false;
    }
    return png.finish(error);
}

}  // namespace

bool writeBandedPng(IndexedPngWriter& png, int width, int height, DrawBand draw, void* extra,
                    bool& outOfMemory, std::string& error) {
    return writeBands(png, width, height, draw, extra, outOfMemory, error);
}

bool writeBandedPng(QuickPngWriter& png, int width, int height, DrawBand draw, void* extra,
                    bool& outOfMemory, std::string& error) {
    outOfMemory = false;
    const int rows = std::min(bandRows(width), height);
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
    // Kept from picture to picture, all zero: the writer clears the rows
    // it finds drawn on, so that a picture of a few boxes costs what they
    // cost, not its area twice (the film writes one a display call).
    static std::vector<std::uint8_t> band;
    try {
        if (band.size() < size) band.assign(size, 0);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        return false;
    }
    for (int top = 0; top < height; top += rows) {
        const int n = std::min(rows, height - top);
        {
            CanvasTarget into(Canvas{band.data(), width, n});
            draw(top, n, extra);
        }
        if (!png.writeRowsClearing(band.data(), n, error)) {
            std::fill(band.begin(), band.end(), 0);
            return false;
        }
    }
    return png.finish(error);
}

}  // namespace platform
}  // namespace dsview
