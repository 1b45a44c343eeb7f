// The drawable: everything in a picture is one. A view lays its picture out
// once in absolute coordinates and draws each drawable shifted by the
// scroll offset.
#pragma once

#include <climits>

#include "dsview/common.h"

namespace dsview {

class DsSrc {
public:
    DsSrc(int x, int y) : m_StartX(x), m_StartY(y) {}
    virtual ~DsSrc() = default;

    DsSrc(const DsSrc&) = delete;
    DsSrc& operator=(const DsSrc&) = delete;

    // Draws at the absolute position minus (dispX, dispY). Allocates nothing.
    virtual void Draw(int dispX, int dispY) const = 0;
    // The largest absolute x and y, as each drawable defines them.
    virtual int GetMaxX() const = 0;
    virtual int GetMaxY() const = 0;

    // Every absolute pixel that Draw may touch lies in this rectangle (edges
    // included): a view skips a drawable whose bounds miss the screen. The
    // default claims the whole plane, so a drawable that does not say where
    // it lies is always drawn.
    virtual Rect GetBounds() const { return Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}; }

    int GetStartX() const { return m_StartX; }
    int GetStartY() const { return m_StartY; }

protected:
    // For subclasses whose constructor sets the start point itself.
    DsSrc() : m_StartX(0), m_StartY(0) {}

    int m_StartX;
    int m_StartY;
};

using PDsSrc = DsSrc*;

// The smallest rectangle that holds both.
inline Rect boundsUnion(const Rect& a, const Rect& b) {
    return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

}  // namespace dsview
