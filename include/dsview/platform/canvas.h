// Drawing off the screen: a block of colour indices of any size, and a scope
// during which the graphics operations draw into it instead of the screen,
// clipped to its edges with the same pixels as on the screen.
#pragma once

#include <cstdint>

namespace dsview {
namespace platform {

// What a vector canvas is given instead of pixels: each shape the graphics
// operations make, in palette indices (0 for the background) and in drawing
// order, its coordinates as they came (ends and edges included, as the
// pixels would be). An export as SVG is one.
class VectorSink {
public:
    virtual ~VectorSink() = default;
    virtual void line(long long x1, long long y1, long long x2, long long y2, int colour) = 0;
    virtual void fillRect(int x1, int y1, int x2, int y2, int colour) = 0;
    virtual void fillPolygon(int n, const int* points, int colour) = 0;
    virtual void text(int x, int y, const char* text, int colour) = 0;
};

// Colour indices row by row, width to a row. The canvas only points at the
// pixels; whoever made it owns them. A vector canvas has no pixels: its
// shapes go to `vector`, and width and height only say what is in view.
//
// A coarse canvas stands for a picture many times its size, as an overview
// does: a pixel (x, y) of the drawing falls in the canvas pixel (cell)
// (floor(x / scale) + originX, floor(y / scale) + originY), and a cell is
// ink when any pixel falling in it is. Colour 0 and `paper` show as the
// background: a line, text or polygon in them marks nothing (at scale 1 it
// is drawn as usual), and a bar in them clears only the cells it covers
// whole, so that a box's white inside does not wipe out the lines that end
// at the box.
struct Canvas {
    std::uint8_t* pixels;
    int width;
    int height;
    int scale = 1;
    int originX = 0;
    int originY = 0;
    std::uint8_t paper = 0;
    VectorSink* vector = nullptr;

    bool coarse() const { return scale != 1 || originX != 0 || originY != 0; }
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

// While it lives, the graphics operations draw coarsely (Canvas::coarse)
// into the canvas they drew into before: a pixel (x, y) of the drawing falls
// in (floor(x / scale) + originX, floor(y / scale) + originY), and colour
// paper counts as background. The pen is put back when the scope ends.
class CoarseTarget {
public:
    CoarseTarget(int scale, int originX, int originY, std::uint8_t paper);
    ~CoarseTarget();

    CoarseTarget(const CoarseTarget&) = delete;
    CoarseTarget& operator=(const CoarseTarget&) = delete;

private:
    Canvas m_Saved;
    Pen m_Pen;
};

}  // namespace platform
}  // namespace dsview
