/*
 * Keeps the state behind the drawing calls and turns each call into raster operations. A drawing
 * call first reports itself to the recorder, then draws through the current target with colours
 * taken from the shared pen, so redirecting the target redirects every shape. Setters change only
 * the pen or the background index, which later calls read. Drawing does not check that graphics
 * mode is on; a successful initgraph resets the pen, the screen and the background.
 */
#include "dsview/platform/graphics.h"

#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include "dsview/platform/recorder.h"
#include "platform/platform_state.h"
#include "platform/raster/raster.h"

namespace dsview {

namespace {

constexpr platform::Pen kStartPen{WHITE, SOLID_FILL, WHITE, 0, 0};

struct GraphicsState {
    platform::Pen pen = kStartPen;
    int result = grOk;
    std::string error;  // reason of the last failed initgraph
    bool on = false;
};

// Built on first use, so a call made during another file's static initialisation still finds it
// ready.
GraphicsState& gs() {
    static GraphicsState s;
    return s;
}


// Where the drawing operations go: the screen unless redirected.
const platform::Canvas& target() { return platform::drawTarget(); }

platform::Pen& pen() { return gs().pen; }

// Colour numbers come from settings a user types (up to 9999): only their
// low four bits pick a palette entry.
std::uint8_t paletteIndex(int color) { return static_cast<std::uint8_t>(color & 15); }

// EMPTY_FILL paints index 0 whatever the fill colour; every other pattern paints solid. A fill
// colour of 9999 gives 9999 & 15 = 15.
std::uint8_t fillIndex() {
    const platform::Pen& p = pen();
    return p.fillPattern == EMPTY_FILL ? 0 : paletteIndex(p.fillColor);
}

// Callers record before they change the pen, so the operation carries the colours in force before
// the call: setcolor's own entry holds the previous colour. Colours are stored unmasked.
void record(const char* name, std::initializer_list<int> args, const char* text = nullptr) {
    if (!platform::isRecording()) return;
    platform::DrawOp op;
    op.name = name;
    op.args = args;
    if (text) op.text = text;
    op.color = pen().color;
    op.fillColor = pen().fillColor;
    platform::recordOp(std::move(op));
}

// The corners may come in any order. Neighbouring sides share a corner pixel, which is harmless as
// all four use one colour.
void outline(int left, int top, int right, int bottom) {
    const std::uint8_t c = paletteIndex(pen().color);
    platform::rasterLine(target(), left, top, right, top, c);
    platform::rasterLine(target(), right, top, right, bottom, c);
    platform::rasterLine(target(), right, bottom, left, bottom, c);
    platform::rasterLine(target(), left, bottom, left, top, c);
}

void resetState() {
    gs().pen = kStartPen;
    platform::clearFramebuffer();
    platform::backgroundIndex() = BLACK;
}

}  // namespace

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver) {
    (void)pathtodriver;  // there is no driver file to look for
    GraphicsState& s = gs();
    // Recorded before the checks, so refused calls appear too, with null pointers logged as 0.
    record("initgraph", {graphdriver ? *graphdriver : 0, graphmode ? *graphmode : 0});
    // DETECT is accepted with any mode value, which is then overwritten; an explicit VGA request
    // must also name VGAHI.
    const bool vga = graphdriver && (*graphdriver == VGA || *graphdriver == DETECT);
    if (!vga || !graphmode || (*graphdriver == VGA && *graphmode != VGAHI)) {
        s.result = grInvalidMode;
        s.error = "only VGA mode 2 (640x480, 16 colours) is offered";
        return;
    }
    // On failure the reason is left in s.error for grapherrormsg to return.
    if (!platform::enterGraphicsMode(s.error)) {
        s.result = grNotDetected;
        return;
    }
    *graphdriver = VGA;
    *graphmode = VGAHI;
    // Done only once the mode is entered, so a failed call leaves the pen as it was.
    resetState();
    s.result = grOk;
    s.error.clear();
    s.on = true;
}

// Only the code is reset; the error text stays, so a caller can read the code first and then pass
// it to grapherrormsg.
int graphresult() {
    GraphicsState& s = gs();
    int r = s.result;
    s.result = grOk;  // reading the result resets it
    return r;
}

const char* grapherrormsg(int errorcode) {
    switch (errorcode) {
    case grOk:
        return "No error";
    case grNoInitGraph:
        return "graphics not initialized";
    case grNotDetected:
        return gs().error.empty() ? "graphics hardware not detected" : gs().error.c_str();
    case grInvalidMode:
        return gs().error.empty() ? "invalid graphics mode" : gs().error.c_str();
    default:
        return "graphics error";
    }
}

void closegraph() {
    record("closegraph", {});
    // The call is recorded regardless, but the mode is left only once for each successful start.
    if (!gs().on) return;
    gs().on = false;
    platform::leaveGraphicsMode();
}

// The last valid coordinate of the screen, even while drawing is redirected to a canvas of another
// size.
int getmaxx() { return platform::Framebuffer::kWidth - 1; }
int getmaxy() { return platform::Framebuffer::kHeight - 1; }

void settextstyle(int font, int direction, int charsize) {
    // Only the 8x8 font, horizontal, at size 1 is offered.
    record("settextstyle", {font, direction, charsize});
}

int textwidth(const char* text) { return text ? static_cast<int>(std::strlen(text)) * 8 : 0; }
int textheight(const char*) { return 8; }

void setbkcolor(int color) {
    record("setbkcolor", {color});
    platform::backgroundIndex() = paletteIndex(color);
}

// Returns the masked index, unlike getcolor: after setbkcolor(17) this gives 1, while setcolor(17)
// reads back as 17.
int getbkcolor() { return platform::backgroundIndex(); }

void clearviewport() {
    record("clearviewport", {});
    const platform::Canvas& cv = target();
    // A target without a pixel buffer has nothing to clear, but the pen still returns to the
    // origin. The whole buffer is zeroed, whatever the canvas's origin and scale.
    if (cv.pixels != nullptr)
        std::memset(cv.pixels, 0, static_cast<std::size_t>(cv.width) * static_cast<std::size_t>(cv.height));
    pen().x = 0;
    pen().y = 0;
}

void setcolor(int color) {
    record("setcolor", {color});
    pen().color = color;
}

int getcolor() { return pen().color; }

void setfillstyle(int pattern, int color) {
    record("setfillstyle", {pattern, color});
    pen().fillPattern = pattern;
    pen().fillColor = color;
}

void bar(int left, int top, int right, int bottom) {
    record("bar", {left, top, right, bottom});
    platform::rasterFillRect(target(), left, top, right, bottom, fillIndex());
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    record("bar3d", {left, top, right, bottom, depth, topflag});
    // The side face goes on the right whichever order the corners came in.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    platform::rasterFillRect(target(), left, top, right, bottom, fillIndex());
    outline(left, top, right, bottom);
    // Zero depth leaves a plain outlined bar.
    if (depth == 0) return;
    // The side face on the right; its top edge belongs to the top face, so
    // bars drawn without one can be stacked. 64-bit, as right + depth may
    // pass INT_MAX.
    const std::uint8_t c = paletteIndex(pen().color);
    // For bar3d(10, 20, 30, 60, 5, 1) the side runs from (30, 60) to (35, 55) and up to (35, 15);
    // the top face joins (10, 20), (15, 15), (35, 15) and (30, 20).
    const long long l = left, t = top, r = right, b = bottom, d = depth;
    platform::rasterLine(target(), r, b, r + d, b - d, c);
    platform::rasterLine(target(), r + d, b - d, r + d, t - d, c);
    if (topflag) {
        platform::rasterLine(target(), l, t, l + d, t - d, c);
        platform::rasterLine(target(), l + d, t - d, r + d, t - d, c);
        platform::rasterLine(target(), r, t, r + d, t - d, c);
    }
}

void line(int x1, int y1, int x2, int y2) {
    record("line", {x1, y1, x2, y2});
    platform::rasterLine(target(), x1, y1, x2, y2, paletteIndex(pen().color));
}

void rectangle(int left, int top, int right, int bottom) {
    record("rectangle", {left, top, right, bottom});
    outline(left, top, right, bottom);
}

void fillpoly(int numpoints, const int* points) {
    // Built by hand because record takes a fixed argument list and the number of points is known
    // only at run time. A count of zero or less is logged alone, without reading points.
    if (platform::isRecording()) {
        platform::DrawOp op;
        op.name = "fillpoly";
        op.args.push_back(numpoints);
        for (int i = 0; i < 2 * numpoints; ++i) op.args.push_back(points[i]);
        op.color = pen().color;
        op.fillColor = pen().fillColor;
        platform::recordOp(std::move(op));
    }
    if (numpoints <= 0) return;
    // The fill comes first because it also covers integer points on the edges, which the outline
    // then repaints. With one or two points nothing is filled, but the outline still draws a dot
    // or a line.
    platform::rasterFillPolygon(target(), numpoints, points, fillIndex());
    const std::uint8_t c = paletteIndex(pen().color);
    for (int i = 0; i < numpoints; ++i) {
        // The last point wraps to index 0, which closes the shape.
        const int j = (i + 1) % numpoints;
        platform::rasterLine(target(), points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1], c);
    }
}

void moveto(int x, int y) {
    record("moveto", {x, y});
    pen().x = x;
    pen().y = y;
}

int getx() { return pen().x; }
int gety() { return pen().y; }

void outtext(const char* text) {
    platform::Pen& p = pen();
    // Logs the position where the text starts, before the pen moves on. From x = 100, a text of
    // three characters leaves the pen at 124; y never changes.
    record("outtext", {p.x, p.y}, text);
    platform::rasterText(target(), p.x, p.y, text, paletteIndex(p.color));
    // Stops at INT_MAX rather than overflowing: by then it is far off the screen.
    const long long next = static_cast<long long>(p.x) + textwidth(text);
    p.x = next > INT_MAX ? INT_MAX : static_cast<int>(next);
}

// Unlike outtext, this neither reads nor moves the pen position.
void outtextxy(int x, int y, const char* text) {
    record("outtextxy", {x, y}, text);
    platform::rasterText(target(), x, y, text, paletteIndex(pen().color));
}

namespace platform {

// Hands out the live pen, so the target guards can save it and write it back.
Pen& currentPen() { return pen(); }

}  // namespace platform

}  // namespace dsview
