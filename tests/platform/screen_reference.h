// Reference pictures for the graphics tests: copies of the screen, a
// plotter that clips, and lines computed the plain way, one exact value per
// step, so the rasteriser's clipping and stepping can be checked against it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dsview/platform/platform.h"

namespace dsview {
namespace screentest {

constexpr int kW = platform::Framebuffer::kWidth;
constexpr int kH = platform::Framebuffer::kHeight;

using Screen = std::vector<std::uint8_t>;  // colour indices, row by row

inline Screen blank() {
    return Screen(static_cast<std::size_t>(kW) * kH, 0);
}

inline Screen capture() {
    const platform::Framebuffer& fb = platform::framebuffer();
    return Screen(fb.pixels, fb.pixels + kW * kH);
}

inline void plot(Screen& s, long long x, long long y, std::uint8_t c) {
    if (x >= 0 && x < kW && y >= 0 && y < kH) s[static_cast<std::size_t>(y) * kW + x] = c;
}

inline int at(const Screen& s, int x, int y) {
    return s[static_cast<std::size_t>(y) * kW + x];
}

inline int count(const Screen& s, int c) {
    int n = 0;
    for (std::uint8_t v : s)
        n += v == c;
    return n;
}

// Empty when the screens agree; otherwise the number of differing pixels
// and the first few of them.
inline std::string diff(const Screen& want, const Screen& got) {
    if (want == got) return {};
    std::string out;
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int w = at(want, x, y), g = at(got, x, y);
            if (w == g) continue;
            if (++n <= 8)
                out += " (" + std::to_string(x) + "," + std::to_string(y) + ") want " + std::to_string(w) +
                       " got " + std::to_string(g) + ";";
        }
    if (n == 0) return {};
    return std::to_string(n) + " pixels differ:" + out;
}

// Screen with the pixels of s shifted by (dx, dy); what falls off is lost.
inline Screen shifted(const Screen& s, int dx, int dy) {
    Screen out = blank();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (at(s, x, y))
                plot(out, static_cast<long long>(x) + dx, static_cast<long long>(y) + dy, s[y * kW + x]);
    return out;
}

__extension__ typedef __int128 i128;

inline i128 floorDiv(i128 a, i128 b) {
    if (b < 0) a = -a, b = -b;
    i128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// The minor coordinate after k of the n steps of a line that moves dv along
// its minor axis in all: the integer nearest to v1 + k·dv/n, halves rounded
// up (towards larger coordinates), whichever end the line starts from.
inline long long nearestMinor(long long v1, long long k, long long n, long long dv) {
    return v1 + static_cast<long long>(floorDiv(2 * static_cast<i128>(k) * dv + n, 2 * static_cast<i128>(n)));
}

// The line from (x1, y1) to (x2, y2) as one pixel per step of its longer
// axis. wholeLength visits every step (use it for lines of up to a few
// million steps); otherwise only the steps that lie on the screen.
inline void referenceLine(Screen& s, long long x1, long long y1, long long x2, long long y2, std::uint8_t c,
                          bool wholeLength = true) {
    const long long dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) {
        plot(s, x1, y1, c);
        return;
    }
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const long long u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    const long long du = xMajor ? dx : dy, dv = xMajor ? dy : dx;
    const long long n = du < 0 ? -du : du;
    const long long step = du < 0 ? -1 : 1;
    long long kFrom = 0, kTo = n;
    if (!wholeLength) {
        // Steps k with 0 <= u1 + step·k < screen size.
        const long long uLimit = (xMajor ? kW : kH) - 1;
        const long long a = step > 0 ? -u1 : u1 - uLimit;
        const long long b = step > 0 ? uLimit - u1 : u1;
        kFrom = a > 0 ? a : 0;
        kTo = b < n ? b : n;
    }
    for (long long k = kFrom; k <= kTo; ++k) {
        const long long u = u1 + step * k;
        const long long v = nearestMinor(v1, k, n, dv);
        if (xMajor)
            plot(s, u, v, c);
        else
            plot(s, v, u, c);
    }
}

}  // namespace screentest
}  // namespace dsview
