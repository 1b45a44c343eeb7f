// The drawable: everything in a picture is one. A view lays its picture out
// once in absolute coordinates and draws each drawable shifted by the
// scroll offset.
#pragma once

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

    int GetStartX() const { return m_StartX; }

protected:
    // For subclasses whose constructor sets the start point itself.
    DsSrc() : m_StartX(0), m_StartY(0) {}

    int m_StartX;
    int m_StartY;
};

using PDsSrc = DsSrc*;

}  // namespace dsview
