#include "platform/raster/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/raster/font.h"
#include "platform/raster/raster_coarse.h"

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

i64 floorDiv(i64 a, i64 b) {
    if (b < 0) {
        a = -a;
        b = -b;
    }
    i64 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

i64 ceilDiv(i64 a, i64 b) { return -floorDiv(-a, b); }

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
template <typename W>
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
    W from = std::max<i64>(u1, 0);
    W to = std::min<i64>(u2, uMax);
    const W enter0 = static_cast<W>(-v1) * twoDu - du;               // v >= 0
    const W enterPast = static_cast<W>(vMax + 1 - v1) * twoDu - du;  // v >= vMax + 1
    if (dv > 0) {
        from = std::max<W>(from, u1 + ceilDiv(enter0, W(twoDv)));
        to = std::min<W>(to, u1 + ceilDiv(enterPast, W(twoDv)) - 1);
    } else if (dv < 0) {
        // Falling: dividing by 2·dv < 0 turns the inequalities round.
        from = std::max<W>(from, u1 + floorDiv(enterPast, W(twoDv)) + 1);
        to = std::min<W>(to, u1 + floorDiv(enter0, W(twoDv)));
    }
    if (from > to) return;
    const i64 lo = static_cast<i64>(from);
    const i64 hi = static_cast<i64>(to);

    // Step from lo with the remainder r of 2·dv·(u − u1) + du over 2·du.
    const W num = static_cast<W>(twoDv) * (lo - u1) + du;
    const W q = floorDiv(num, W(twoDu));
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

// Ends within this bound keep every product of majorLine in 64 bits (below
// 2^60), where the division is several times cheaper.
constexpr i64 kLineSmall = static_cast<i64>(1) << 28;

void majorLine(const Canvas& cv, i64 u1, i64 v1, i64 u2, i64 v2, bool xMajor, std::uint8_t c) {
    const auto small = [](i64 a) { return a > -kLineSmall && a < kLineSmall; };
    if (small(u1) && small(v1) && small(u2) && small(v2)) majorLine<i64>(cv, u1, v1, u2, v2, xMajor, c);
    else majorLine<i128>(cv, u1, v1, u2, v2, xMajor, c);
}

}  // namespace

void rasterLine(const Canvas& cv, i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t c) {
    if (cv.vector != nullptr) {
        cv.vector->line(x1, y1, x2, y2, c);
        return;
    }
    if (cv.coarse()) {
        coarseLine(cv, x1, y1, x2, y2, c);
        return;
    }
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
    if (cv.vector != nullptr) {
        cv.vector->fillRect(x1, y1, x2, y2, c);
        return;
    }
    if (cv.coarse()) {
        coarseFillRect(cv, x1, y1, x2, y2, c);
        return;
    }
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
// so that huge polygons crossing the canvas fill as precisely as small ones;
// Num is 128 bits for those, 64 for the small ones such as arrow heads.
template <typename Num>
struct Crossing {
    Num num;
    i64 den;
};

template <typename Num>
bool operator<(const Crossing<Num>& a, const Crossing<Num>& b) {
    return a.num * b.den < b.num * a.den;
}

i64 floorOf(const Crossing<i128>& c) {
    return static_cast<i64>(floorDiv(c.num, static_cast<i128>(c.den)));
}
i64 ceilOf(const Crossing<i128>& c) {
    return static_cast<i64>(-floorDiv(-c.num, static_cast<i128>(c.den)));
}
i64 floorOf(const Crossing<i64>& c) {
    i64 q = c.num / c.den;
    if (c.num % c.den != 0 && c.num < 0) --q;
    return q;
}
i64 ceilOf(const Crossing<i64>& c) {
    return -floorOf(Crossing<i64>{-c.num, c.den});
}

// Coordinates within this bound keep every product of the scan in 64 bits:
// |num| < 2^34 and num * den < 2^51.
constexpr i64 kSmall = 1 << 15;

// Room on the stack for polygons of up to kStackCorners corners (arrow
// heads have four); larger ones take theirs from the heap.
constexpr int kStackCorners = 16;

// An edge that is not horizontal, its upper end first (ay < by).
struct Edge {
    i64 ax, ay, bx, by;
};

template <typename Num>
void fillRows(const Canvas& cv, const Edge* edges, int m, i64 yTop, i64 yBottom, Crossing<Num>* xs,
              std::uint8_t c) {
    for (i64 y = yTop; y <= yBottom; ++y) {
        // Each edge is taken as half-open in y, so a corner on the scan
        // line counts once and horizontal edges not at all.
        int count = 0;
        for (const Edge* e = edges; e != edges + m; ++e) {
            if (y < e->ay || y >= e->by) continue;
            // x = ax + (y − ay)·(bx − ax)/(by − ay)
            const i64 den = e->by - e->ay;
            xs[count++] = Crossing<Num>{
                static_cast<Num>(e->ax) * den + static_cast<Num>(y - e->ay) * (e->bx - e->ax), den};
        }
        // A few crossings a row (two for an arrow head): insertion sort.
        if (count > kStackCorners) {
            std::sort(xs, xs + count);
        } else {
            for (int k = 1; k < count; ++k)
                for (int at = k; at > 0 && xs[at] < xs[at - 1]; --at)
                    std::swap(xs[at], xs[at - 1]);
        }
        for (int k = 0; k + 1 < count; k += 2) {
            const i64 a = ceilOf(xs[k]);
            const i64 b = floorOf(xs[k + 1]);
            if (a <= b) hspan(cv, a, b, y, c);
        }
    }
}

template <typename Num>
void fillPolygon(const Canvas& cv, int n, const int* p, i64 yTop, i64 yBottom, std::uint8_t c) {
    Edge stackE[kStackCorners];
    Crossing<Num> stackX[kStackCorners];
    std::vector<Edge> heapE;
    std::vector<Crossing<Num>> heapX;
    Edge* edges = stackE;
    Crossing<Num>* xs = stackX;
    if (n > kStackCorners) {
        heapE.resize(static_cast<std::size_t>(n));
        heapX.resize(static_cast<std::size_t>(n));
        edges = heapE.data();
        xs = heapX.data();
    }
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        const i64 ax = p[2 * i], ay = p[2 * i + 1];
        const i64 bx = p[2 * j], by = p[2 * j + 1];
        if (ay < by)
            edges[m++] = Edge{ax, ay, bx, by};
        else if (by < ay)
            edges[m++] = Edge{bx, by, ax, ay};
    }
    fillRows(cv, edges, m, yTop, yBottom, xs, c);
}

}  // namespace

void rasterFillPolygon(const Canvas& cv, int n, const int* p, std::uint8_t c) {
    if (cv.vector != nullptr) {
        if (n >= 3) cv.vector->fillPolygon(n, p, c);
        return;
    }
    if (cv.coarse()) {
        coarseFillPolygon(cv, n, p, c);
        return;
    }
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
    if (minX > -kSmall && maxX < kSmall && minY > -kSmall && maxY < kSmall)
        fillPolygon<i64>(cv, n, p, yTop, yBottom, c);
    else
        fillPolygon<i128>(cv, n, p, yTop, yBottom, c);
}

void rasterText(const Canvas& cv, int x, int y, const char* text, std::uint8_t c) {
    if (cv.vector != nullptr) {
        cv.vector->text(x, y, text, c);
        return;
    }
    if (cv.coarse()) {
        coarseText(cv, x, y, text, c);
        return;
    }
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
        if (cx >= 0 && cx + kGlyphWidth <= kW) {
            // The whole cell is on the canvas: only its ink is visited.
            std::uint8_t* cell = cv.pixels + static_cast<i64>(y + rowFrom) * kW + cx;
            for (int r = rowFrom; r < rowTo; ++r, cell += kW)
                for (unsigned row = bits[r]; row != 0; row &= row - 1)
                    cell[kGlyphWidth - 1 - __builtin_ctz(row)] = c;
            continue;
        }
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
