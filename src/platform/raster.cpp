#include "platform/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/font.h"

namespace dsview {
namespace platform {

namespace {

using i64 = long long;
__extension__ typedef __int128 i128;  // products of 32-bit spans need 66 bits

// floor(a / b) for b != 0; 64-bit division when the values allow, which
// is several times cheaper than the 128-bit one.
i128 floorDiv(i128 a, i128 b) {
    if (b < 0) {
        a = -a;
        b = -b;
    }
    constexpr i128 k64 = static_cast<i128>(1) << 62;
    if (a > -k64 && a < k64 && b < k64) {
        const i64 a64 = static_cast<i64>(a), b64 = static_cast<i64>(b);
        i64 q = a64 / b64;
        if (a64 % b64 != 0 && a64 < 0) --q;
        return q;
    }
    i128 q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}

i128 ceilDiv(i128 a, i128 b) { return -floorDiv(-a, b); }

void hspan(const Canvas& cv, i64 x1, i64 x2, i64 y, std::uint8_t c) {
    const int kW = cv.width, kH = cv.height;
    if (y < 0 || y >= kH) return;
    if (x1 > x2) std::swap(x1, x2);
    if (x2 < 0 || x1 >= kW) return;
    x1 = std::max<i64>(x1, 0);
    x2 = std::min<i64>(x2, kW - 1);
    std::memset(&cv.pixels[y * kW + x1], c, static_cast<std::size_t>(x2 - x1 + 1));
}

void vspan(const Canvas& cv, i64 x, i64 y1, i64 y2, std::uint8_t c) {
    const int kW = cv.width, kH = cv.height;
    if (x < 0 || x >= kW) return;
    if (y1 > y2) std::swap(y1, y2);
    if (y2 < 0 || y1 >= kH) return;
    y1 = std::max<i64>(y1, 0);
    y2 = std::min<i64>(y2, kH - 1);
    for (i64 at = y1 * kW + x, end = y2 * kW + x; at <= end; at += kW) cv.pixels[at] = c;
}

// A line along its major axis u (x or y) from u1 to u2 (u1 < u2), minor
// axis v: v(u) = v1 + floor((2·dv·(u − u1) + du) / (2·du)), the nearest
// minor coordinate with halves rounded up. Because the end points are put
// in order of u first, both directions of a line give the same pixels.
// Only the u for which u and v both lie on the canvas are visited.
void majorLine(const Canvas& cv, i64 u1, i64 v1, i64 u2, i64 v2, bool xMajor, std::uint8_t c) {
    const int kW = cv.width, kH = cv.height;
    const i64 uMax = xMajor ? kW - 1 : kH - 1;
    const i64 vMax = xMajor ? kH - 1 : kW - 1;
    const i64 du = u2 - u1;  // > 0
    const i64 dv = v2 - v1;  // |dv| <= du
    if (u2 < 0 || u1 > uMax) return;
    if (std::max(v1, v2) < 0 || std::min(v1, v2) > vMax) return;

    const i64 twoDu = 2 * du;
    const i64 twoDv = 2 * dv;
    // v(u) >= k exactly when 2·dv·(u − u1) + du >= (k − v1)·2·du, so the u
    // where the monotonic v(u) enters and leaves [0, vMax] follow by
    // division, however far away the ends lie.
    i128 from = std::max<i64>(u1, 0);
    i128 to = std::min<i64>(u2, uMax);
    const i128 enter0 = static_cast<i128>(-v1) * twoDu - du;            // v >= 0
    const i128 enterPast = static_cast<i128>(vMax + 1 - v1) * twoDu - du;  // v >= vMax + 1
    if (dv > 0) {
        from = std::max(from, u1 + ceilDiv(enter0, twoDv));
        to = std::min(to, u1 + ceilDiv(enterPast, twoDv) - 1);
    } else if (dv < 0) {
        // Falling: dividing by 2·dv < 0 turns the inequalities round.
        from = std::max(from, u1 + floorDiv(enterPast, twoDv) + 1);
        to = std::min(to, u1 + floorDiv(enter0, twoDv));
    }
    if (from > to) return;
    const i64 lo = static_cast<i64>(from);
    const i64 hi = static_cast<i64>(to);

    // Step from lo with the remainder r of 2·dv·(u − u1) + du over 2·du.
    i128 num = static_cast<i128>(twoDv) * (lo - u1) + du;
    i128 q = floorDiv(num, twoDu);
    const i64 v = v1 + static_cast<i64>(q);
    i64 r = static_cast<i64>(num - q * twoDu);  // 0 <= r < 2·du
    // Walk the pixel index itself: a step along u or v adds a fixed amount.
    const i64 stepU = xMajor ? 1 : kW;
    const i64 stepV = xMajor ? kW : 1;
    i64 at = xMajor ? v * kW + lo : lo * kW + v;
    for (i64 u = lo; u <= hi; ++u) {
        cv.pixels[at] = c;
        at += stepU;
        r += twoDv;
        if (r >= twoDu) {
            r -= twoDu;
            at += stepV;
        } else if (r < 0) {
            r += twoDu;
            at -= stepV;
        }
    }
}

}  // namespace

void rasterLine(const Canvas& cv, i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t c) {
    if (y1 == y2) {
        hspan(cv, x1, x2, y1, c);
        return;
    }
    if (x1 == x2) {
        vspan(cv, x1, y1, y2, c);
        return;
    }
    i64 dx = x2 - x1;
    i64 dy = y2 - y1;
    if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
        if (x1 < x2) majorLine(cv, x1, y1, x2, y2, true, c);
        else majorLine(cv, x2, y2, x1, y1, true, c);
    } else {
        if (y1 < y2) majorLine(cv, y1, x1, y2, x2, false, c);
        else majorLine(cv, y2, x2, y1, x1, false, c);
    }
}

void rasterFillRect(const Canvas& cv, int x1, int y1, int x2, int y2, std::uint8_t c) {
    const int kW = cv.width, kH = cv.height;
    i64 l = std::min(x1, x2), r = std::max(x1, x2);
    i64 t = std::min(y1, y2), b = std::max(y1, y2);
    if (r < 0 || l >= kW || b < 0 || t >= kH) return;
    t = std::max<i64>(t, 0);
    b = std::min<i64>(b, kH - 1);
    for (i64 y = t; y <= b; ++y) hspan(cv, l, r, y, c);
}

namespace {

// Where an edge crosses a scan line: x = num / den exactly, den > 0. Exact
// so that huge polygons crossing the canvas fill as precisely as small ones.
struct Crossing {
    i128 num;
    i64 den;
};

bool operator<(const Crossing& a, const Crossing& b) { return a.num * b.den < b.num * a.den; }

i64 ceilOf(const Crossing& c) { return static_cast<i64>(-floorDiv(-c.num, c.den)); }
i64 floorOf(const Crossing& c) { return static_cast<i64>(floorDiv(c.num, c.den)); }

}  // namespace

void rasterFillPolygon(const Canvas& cv, int n, const int* p, std::uint8_t c) {
    const int kW = cv.width, kH = cv.height;
    if (n < 3) return;
    i64 minX = p[0], maxX = p[0], minY = p[1], maxY = p[1];
    for (int i = 1; i < n; ++i) {
        minX = std::min<i64>(minX, p[2 * i]);
        maxX = std::max<i64>(maxX, p[2 * i]);
        minY = std::min<i64>(minY, p[2 * i + 1]);
        maxY = std::max<i64>(maxY, p[2 * i + 1]);
    }
    if (maxX < 0 || minX >= kW || maxY < 0 || minY >= kH) return;
    const i64 yTop = std::max<i64>(minY, 0);
    const i64 yBottom = std::min<i64>(maxY, kH - 1);
    // Small polygons (arrow heads) keep their crossings on the stack.
    Crossing stackX[16];
    std::vector<Crossing> heapX;
    Crossing* xs = stackX;
    if (n > 16) {
        heapX.resize(static_cast<std::size_t>(n));
        xs = heapX.data();
    }
    for (i64 y = yTop; y <= yBottom; ++y) {
        // Each edge is taken as half-open in y, so a corner on the scan
        // line counts once and horizontal edges not at all.
        int count = 0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            i64 ax = p[2 * i], ay = p[2 * i + 1];
            i64 bx = p[2 * j], by = p[2 * j + 1];
            if (!((ay <= y && by > y) || (by <= y && ay > y))) continue;
            if (ay > by) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            // x = ax + (y − ay)·(bx − ax)/(by − ay)
            const i64 den = by - ay;
            xs[count++] = Crossing{static_cast<i128>(ax) * den + static_cast<i128>(y - ay) * (bx - ax), den};
        }
        std::sort(xs, xs + count);
        for (int k = 0; k + 1 < count; k += 2) {
            const i64 a = ceilOf(xs[k]);
            const i64 b = floorOf(xs[k + 1]);
            if (a <= b) hspan(cv, a, b, y, c);
        }
    }
}

void rasterText(const Canvas& cv, int x, int y, const char* text, std::uint8_t c) {
    const int kW = cv.width, kH = cv.height;
    if (y >= kH || static_cast<i64>(y) + kGlyphHeight <= 0 || x >= kW) return;
    const int rowFrom = std::max(0, -y);
    const int rowTo = std::min(kGlyphHeight, kH - y);
    i64 cx = x;
    // Skip the characters that end left of the canvas without measuring
    // the whole text.
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    while (*s && cx + kGlyphWidth <= 0) {
        ++s;
        cx += kGlyphWidth;
    }
    for (; *s && cx < kW; ++s, cx += kGlyphWidth) {
        const std::uint8_t* bits = glyphBits(*s);
        for (int r = rowFrom; r < rowTo; ++r) {
            const std::uint8_t row = bits[r];
            if (!row) continue;
            std::uint8_t* line = cv.pixels + static_cast<i64>(y + r) * kW;
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (!(row & (0x80 >> col))) continue;
                const i64 px = cx + col;
                if (px >= 0 && px < kW) line[px] = c;
            }
        }
    }
}

}  // namespace platform
}  // namespace dsview
