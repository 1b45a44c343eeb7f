#include "platform/raster/raster_coarse.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/raster/font.h"

namespace dsview {
namespace platform {

namespace {

using i64 = long long;
__extension__ typedef __int128 i128;  // products of 33-bit spans

// floor(a / b) and ceil(a / b) for b > 0.
i64 floorDiv(i64 a, i64 b) {
    i64 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}
i64 ceilDiv(i64 a, i64 b) {
    return -floorDiv(-a, b);
}

i128 floorDiv(i128 a, i128 b) {
    i128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

bool isPaper(const Canvas& cv, std::uint8_t c) {
    return c == 0 || c == cv.paper;
}

// The cells of the canvas, in cell coordinates (before the origin).
struct CellRange {
    i64 fromX, toX, fromY, toY;
};

CellRange onCanvas(const Canvas& cv) {
    return CellRange{-static_cast<i64>(cv.originX), static_cast<i64>(cv.width) - 1 - cv.originX,
                     -static_cast<i64>(cv.originY), static_cast<i64>(cv.height) - 1 - cv.originY};
}

// Cells x1..x2 of row y, whatever lies on the canvas.
void cellRow(const Canvas& cv, i64 x1, i64 x2, i64 y, std::uint8_t c) {
    const CellRange r = onCanvas(cv);
    if (y < r.fromY || y > r.toY) return;
    x1 = std::max(x1, r.fromX);
    x2 = std::min(x2, r.toX);
    if (x1 > x2) return;
    std::memset(&cv.pixels[(y + cv.originY) * cv.width + x1 + cv.originX], c,
                static_cast<std::size_t>(x2 - x1 + 1));
}

void cellColumn(const Canvas& cv, i64 x, i64 y1, i64 y2, std::uint8_t c) {
    const CellRange r = onCanvas(cv);
    if (x < r.fromX || x > r.toX) return;
    y1 = std::max(y1, r.fromY);
    y2 = std::min(y2, r.toY);
    for (i64 y = y1; y <= y2; ++y)
        cv.pixels[(y + cv.originY) * cv.width + x + cv.originX] = c;
}

void mark(const Canvas& cv, i64 x, i64 y, std::uint8_t c) {
    cellRow(cv, x, x, y, c);
}

}  // namespace

void coarseLine(const Canvas& cv, i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t c) {
    const i64 k = cv.scale;
    // A thin line covers no cell whole, so in the background colour it
    // clears nothing.
    if (k > 1 && isPaper(cv, c)) return;
    if (y1 == y2) {
        cellRow(cv, floorDiv(std::min(x1, x2), k), floorDiv(std::max(x1, x2), k), floorDiv(y1, k), c);
        return;
    }
    if (x1 == x2) {
        cellColumn(cv, floorDiv(x1, k), floorDiv(std::min(y1, y2), k), floorDiv(std::max(y1, y2), k), c);
        return;
    }
    const CellRange r = onCanvas(cv);
    if (floorDiv(std::max(x1, x2), k) < r.fromX || floorDiv(std::min(x1, x2), k) > r.toX ||
        floorDiv(std::max(y1, y2), k) < r.fromY || floorDiv(std::min(y1, y2), k) > r.toY)
        return;
    // Along the major axis u, with u1 < u2, the line's pixels are those of
    // the full-size raster: v(u) = v1 + floor((2·dv·(u − u1) + du) / (2·du)).
    // v is monotonic, so within one column of cells it runs from v at the
    // column's first u to v at its last, and every cell between is met.
    const i64 adx = x2 > x1 ? x2 - x1 : x1 - x2;
    const i64 ady = y2 > y1 ? y2 - y1 : y1 - y2;
    const bool xMajor = adx >= ady;
    i64 u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    i64 u2 = xMajor ? x2 : y2, v2 = xMajor ? y2 : x2;
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const i64 du = u2 - u1;
    const i64 dv = v2 - v1;
    const auto v = [&](i64 u) {
        return v1 + static_cast<i64>(
                        floorDiv(static_cast<i128>(2 * dv) * (u - u1) + du, static_cast<i128>(2 * du)));
    };
    const i64 uFrom = std::max(floorDiv(u1, k), xMajor ? r.fromX : r.fromY);
    const i64 uTo = std::min(floorDiv(u2, k), xMajor ? r.toX : r.toY);
    for (i64 cu = uFrom; cu <= uTo; ++cu) {
        const i64 a = std::max(u1, cu * k);
        const i64 b = std::min(u2, cu * k + k - 1);
        const i64 va = v(a), vb = v(b);
        const i64 c1 = floorDiv(std::min(va, vb), k), c2 = floorDiv(std::max(va, vb), k);
        if (xMajor)
            cellColumn(cv, cu, c1, c2, c);
        else
            cellRow(cv, c1, c2, cu, c);
    }
}

void coarseFillRect(const Canvas& cv, i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t c) {
    const i64 k = cv.scale;
    const i64 l = std::min(x1, x2), rt = std::max(x1, x2);
    const i64 t = std::min(y1, y2), b = std::max(y1, y2);
    i64 cl, cr, ct, cb;
    if (isPaper(cv, c)) {
        // Only the cells wholly inside.
        cl = ceilDiv(l, k);
        cr = floorDiv(rt + 1, k) - 1;
        ct = ceilDiv(t, k);
        cb = floorDiv(b + 1, k) - 1;
    } else {
        cl = floorDiv(l, k);
        cr = floorDiv(rt, k);
        ct = floorDiv(t, k);
        cb = floorDiv(b, k);
    }
    const CellRange r = onCanvas(cv);
    ct = std::max(ct, r.fromY);
    cb = std::min(cb, r.toY);
    for (i64 y = ct; y <= cb; ++y)
        cellRow(cv, cl, cr, y, c);
}

namespace {

// Taller polygons (after clipping) are filled row of cells by row of cells
// from a few scan lines instead of every one.
constexpr i64 kMostScanLines = 4096;

// Room for the crossings of one scan line: on the stack for polygons of up
// to kStackCorners corners (arrow heads have four), on the heap for more.
constexpr int kStackCorners = 16;

struct Crossings {
    explicit Crossings(int n) {
        if (n > kStackCorners) {
            heapNum.resize(static_cast<std::size_t>(n));
            heapDen.resize(static_cast<std::size_t>(n));
            num = heapNum.data();
            den = heapDen.data();
        }
    }
    i128 stackNum[kStackCorners];
    i64 stackDen[kStackCorners];
    std::vector<i128> heapNum;
    std::vector<i64> heapDen;
    i128* num = stackNum;
    i64* den = stackDen;
};

// The spans of integer points inside the polygon on scan line y (even-odd,
// the same as the full-size fill), handed to fn(a, b).
template <typename Fn>
void spansOf(int n, const int* p, i64 y, Crossings& xs, Fn fn) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        i64 ax = p[2 * i], ay = p[2 * i + 1], bx = p[2 * j], by = p[2 * j + 1];
        if (ay == by) continue;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        if (y < ay || y >= by) continue;
        const i64 den = by - ay;
        xs.num[count] = static_cast<i128>(ax) * den + static_cast<i128>(y - ay) * (bx - ax);
        xs.den[count] = den;
        ++count;
    }
    // Few crossings: insertion sort by value num / den.
    for (int a = 1; a < count; ++a)
        for (int at = a; at > 0 && xs.num[at] * xs.den[at - 1] < xs.num[at - 1] * xs.den[at]; --at) {
            std::swap(xs.num[at], xs.num[at - 1]);
            std::swap(xs.den[at], xs.den[at - 1]);
        }
    for (int a = 0; a + 1 < count; a += 2) {
        const i64 from = static_cast<i64>(-floorDiv(-xs.num[a], static_cast<i128>(xs.den[a])));
        const i64 to = static_cast<i64>(floorDiv(xs.num[a + 1], static_cast<i128>(xs.den[a + 1])));
        if (from <= to) fn(from, to);
    }
}

}  // namespace

void coarseFillPolygon(const Canvas& cv, int n, const int* p, std::uint8_t c) {
    const i64 k = cv.scale;
    if (n < 3 || (k > 1 && isPaper(cv, c))) return;
    i64 minY = p[1], maxY = p[1];
    for (int i = 1; i < n; ++i) {
        minY = std::min<i64>(minY, p[2 * i + 1]);
        maxY = std::max<i64>(maxY, p[2 * i + 1]);
    }
    const CellRange r = onCanvas(cv);
    const i64 yTop = std::max(minY, r.fromY * k);
    const i64 yBottom = std::min(maxY, r.toY * k + k - 1);
    if (yTop > yBottom) return;
    Crossings xs(n);
    if (yBottom - yTop < kMostScanLines) {
        for (i64 y = yTop; y <= yBottom; ++y)
            spansOf(n, p, y, xs,
                    [&](i64 a, i64 b) { cellRow(cv, floorDiv(a, k), floorDiv(b, k), floorDiv(y, k), c); });
        return;
    }
    // Each row of cells from the scan lines at its top and bottom and at
    // the corners within it: whole for a convex polygon.
    for (i64 cy = floorDiv(yTop, k); cy <= floorDiv(yBottom, k); ++cy) {
        const i64 top = std::max(cy * k, yTop), bottom = std::min(cy * k + k - 1, yBottom);
        i64 lo = 0, hi = -1;
        bool any = false;
        const auto take = [&](i64 a, i64 b) {
            lo = any ? std::min(lo, a) : a;
            hi = any ? std::max(hi, b) : b;
            any = true;
        };
        spansOf(n, p, top, xs, take);
        spansOf(n, p, bottom, xs, take);
        for (int i = 0; i < n; ++i)
            if (p[2 * i + 1] > top && p[2 * i + 1] < bottom) spansOf(n, p, p[2 * i + 1], xs, take);
        if (any) cellRow(cv, floorDiv(lo, k), floorDiv(hi, k), cy, c);
    }
}

void coarseText(const Canvas& cv, int x, int y, const char* text, std::uint8_t c) {
    const i64 k = cv.scale;
    if (k > 1 && isPaper(cv, c)) return;
    const CellRange r = onCanvas(cv);
    // The pixels that fall on the canvas.
    const i64 left = r.fromX * k, right = r.toX * k + k - 1;
    if (static_cast<i64>(y) + kGlyphHeight - 1 < r.fromY * k || y > r.toY * k + k - 1) return;
    i64 cx = x;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    for (; *s && cx + kGlyphWidth - 1 < left; ++s)
        cx += kGlyphWidth;
    for (; *s && cx <= right; ++s, cx += kGlyphWidth) {
        const std::uint8_t* bits = glyphBits(*s);
        for (int row = 0; row < kGlyphHeight; ++row) {
            const i64 cellY = floorDiv(y + row, k);
            for (unsigned b = bits[row]; b != 0; b &= b - 1)
                mark(cv, floorDiv(cx + kGlyphWidth - 1 - __builtin_ctz(b), k), cellY, c);
        }
    }
}

}  // namespace platform
}  // namespace dsview
