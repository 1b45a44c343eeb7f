// The pointer arrows of a storage view, all of them in one drawable, each a
// path of axis-parallel pieces with a small head at its end. They are drawn
// together so that crossings read as crossings: every upright piece first,
// then every level piece over a gap of the background that cuts the upright
// ones it crosses, then the heads. A fault's arrow is three pixels wide.
#pragma once

#include <vector>

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsRoutes : public DsSrc {
public:
    static constexpr int kMaxPoints = 6;

    DsRoutes() : DsSrc(0, 0) {}

    // count points (2 to kMaxPoints) of xy, x and y alternating, each piece
    // level or upright.
    void Add(const int* xy, int count, int lineClr, bool thick);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    int Count() const { return static_cast<int>(m_Routes.size()); }
    int PointCount(int route) const { return m_Routes[static_cast<std::size_t>(route)].count; }
    Point PointAt(int route, int i) const;
    int ColourOf(int route) const { return m_Routes[static_cast<std::size_t>(route)].colour; }
    bool IsThick(int route) const { return m_Routes[static_cast<std::size_t>(route)].thick; }

private:
    struct Route {
        int first;  // its first x in m_Points
        unsigned char count;
        unsigned char colour;
        bool thick;
        int head[8];
    };
    void drawPiece(int x1, int y1, int x2, int y2, bool thick, int dispX, int dispY) const;

    std::vector<int> m_Points;
    std::vector<Route> m_Routes;
    Rect m_Bounds{0, 0, 0, 0};
};

}  // namespace dsview
