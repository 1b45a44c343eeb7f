/*
 * Draws many polylines with arrowheads as one object, level pieces passing over the upright ones
 * they cross. Add appends a route's points to one shared array and keeps their starting index,
 * which stays good when the array grows. Draw goes over all routes twice, level pieces second, and
 * fills the heads last so that no gap cuts into them.
 */
#include "dsview/draw/dsroutes.h"

#include <algorithm>

#include "draw/drawprims.h"
#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

constexpr double kHeadLen = 7;
// A level piece cuts what it crosses this far to each side, and keeps this
// far from its own corners, so that its own bends stay joined.
constexpr int kGap = 2;
constexpr int kCornerKeep = 3;

}  // namespace

void DsRoutes::Add(const int* xy, int count, int lineClr, bool thick) {
    count = std::clamp(count, 2, kMaxPoints);
    Route r{static_cast<int>(m_Points.size()), static_cast<unsigned char>(count),
            static_cast<unsigned char>(lineClr & 0xFF), thick, {}};
    m_Points.insert(m_Points.end(), xy, xy + 2 * count);
    const int tipX = xy[2 * count - 2], tipY = xy[2 * count - 1];
    const int dx = tipX - xy[2 * count - 4], dy = tipY - xy[2 * count - 3];
    // The head takes one of four directions, and any sideways movement wins: a last step of (5,
    // -3) gives (1, 0). A step of no length gives (0, 1).
    const double ux = dx > 0 ? 1 : dx < 0 ? -1 : 0, uy = dx != 0 ? 0 : dy >= 0 ? 1 : -1;
    prim::smallArrowHead(tipX, tipY, ux, uy, thick ? kHeadLen + 2 : kHeadLen, r.head);
    Rect b = prim::withPoints(Rect{xy[0], xy[1], xy[0], xy[1]}, xy + 2, count - 1);
    b = prim::withPoints(b, r.head, 4);
    // Room for a thick line and the gaps cut beside level pieces.
    b = Rect{b.left - kGap - 2, b.top - kGap - 2, b.right + kGap + 2, b.bottom + kGap + 2};
    // The first route sets the bounds outright, as a union would take in whatever m_Bounds held
    // before.
    m_Bounds = m_Routes.empty() ? b : boundsUnion(m_Bounds, b);
    m_Routes.push_back(r);
    m_StartX = m_Bounds.left;
    m_StartY = m_Bounds.top;
}

Point DsRoutes::PointAt(int route, int i) const {
    const int at = m_Routes[static_cast<std::size_t>(route)].first + 2 * i;
    return Point{m_Points[static_cast<std::size_t>(at)], m_Points[static_cast<std::size_t>(at) + 1]};
}

void DsRoutes::drawPiece(int x1, int y1, int x2, int y2, bool thick, int dispX, int dispY) const {
    line(x1 - dispX, y1 - dispY, x2 - dispX, y2 - dispY);
    if (!thick) return;
    // A thick piece is three lines side by side, the outer two moved sideways for an upright piece
    // and up and down for any other.
    const int ox = x1 == x2 ? 1 : 0, oy = x1 == x2 ? 0 : 1;
    line(x1 - ox - dispX, y1 - oy - dispY, x2 - ox - dispX, y2 - oy - dispY);
    line(x1 + ox - dispX, y1 + oy - dispY, x2 + ox - dispX, y2 + oy - dispY);
}

void DsRoutes::Draw(int dispX, int dispY) const {
    for (int pass = 0; pass < 2; ++pass) {
        for (const Route& r : m_Routes) {
            setcolor(r.colour);
            const int* p = &m_Points[static_cast<std::size_t>(r.first)];
            for (int i = 1; i < r.count; ++i) {
                const int x1 = p[2 * i - 2], y1 = p[2 * i - 1], x2 = p[2 * i], y2 = p[2 * i + 1];
                const bool level = y1 == y2 && x1 != x2;
                if (level != (pass == 1)) continue;
                if (level) {
                    // The background either side cuts the upright pieces it crosses.
                    const int lo = std::min(x1, x2) + kCornerKeep, hi = std::max(x1, x2) - kCornerKeep;
                    // A piece from x 10 to 30 is cut from 13 to 27. One shorter than 6 pixels gets
                    // no gaps.
                    if (lo <= hi) {
                        const int w = r.thick ? 1 : 0;
                        // The gaps start just outside the line: a thick one at y 50 covers 49 to
                        // 51, so the patches are 47 to 48 and 52 to 53.
                        prim::drawPatch(lo, y1 - kGap - w, hi, y1 - 1 - w, dispX, dispY);
                        prim::drawPatch(lo, y1 + 1 + w, hi, y1 + kGap + w, dispX, dispY);
                        // Set again so that the piece does not depend on the colour drawPatch
                        // leaves current.
                        setcolor(r.colour);
                    }
                }
                drawPiece(x1, y1, x2, y2, r.thick, dispX, dispY);
            }
        }
    }
    for (const Route& r : m_Routes)
        prim::fillHead(r.head, r.colour, dispX, dispY);
}

}  // namespace dsview
