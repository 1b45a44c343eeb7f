// Drawing off the screen: a block of colour indices of any size, and a scope
// during which the graphics operations draw into it instead of the screen,
// clipped to its edges with the same pixels as on the screen.
#pragma once

#include <cstdint>

namespace dsview {
namespace platform {

// Colour indices row by row, width to a row. The canvas only points at the
// pixels; whoever made it owns them.
struct Canvas {
    std::uint8_t* pixels;
    int width;
    int height;
};

// What the graphics operations keep between calls: colours, fill and the
// current position.
struct Pen {
    int color;
    int fillPattern;
    int fillColor;
    int x;
    int y;
};

// While it lives, line, bar, outtextxy and the rest draw into the canvas
// and clearviewport clears it. The pen goes in as it is and is put back
// when the scope ends, so the drawing on the screen goes on as if nothing
// had happened. The background colour and getmaxx / getmaxy stay the
// screen's. Scopes nest.
class CanvasTarget {
public:
    explicit CanvasTarget(const Canvas& canvas);
    ~CanvasTarget();

    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

private:
    Canvas m_Saved;
    Pen m_Pen;
};

}  // namespace platform
}  // namespace dsview
