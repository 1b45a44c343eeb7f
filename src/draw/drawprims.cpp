#include "draw/drawprims.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dsview/draw/dssrc.h"
#include "dsview/platform/graphics.h"

namespace dsview {
namespace prim {

namespace {

constexpr int kHeadLen = 15;   // length of the head on a long line
constexpr int kLongLine = 20;  // longer than this gets the full head
constexpr int kHalfBase = 3;   // half the width of the head's base

// Where the head's base sits on an axis-parallel line, along that axis: 15
// back from the tip, or halfway back on a short line.
int axisBase(int start, int end) {
    const int len = std::abs(end - start);
    const int back = len > kLongLine ? kHeadLen : len / 2;
    return end > start ? end - back : end + back;
}

}  // namespace

void arrowHead(int startX, int startY, int endX, int endY, int vex[8]) {
    int vex1X, vex1Y, vex2X, vex2Y;
    if (startX == endX) {
        const int y = axisBase(startY, endY);
        vex1X = startX - kHalfBase;
        vex1Y = y;
        vex2X = startX + kHalfBase;
        vex2Y = y;
    } else if (startY == endY) {
        const int x = axisBase(startX, endX);
        vex1X = x;
        vex1Y = startY - kHalfBase;
        vex2X = x;
        vex2Y = startY + kHalfBase;
    } else {
        // Squared in double: far-apart layout points must not overflow.
        const double dx = static_cast<double>(endX) - startX;
        const double dy = static_cast<double>(endY) - startY;
        const long long len = static_cast<long long>(std::sqrt(dx * dx + dy * dy));
        const double angle = std::atan(std::fabs(dy) / std::fabs(dx));
        const double cosA = std::cos(angle);
        const double sinA = std::sin(angle);

        // Middle of the head's base, truncated before the vertices are taken.
        int cx, cy;
        if (len > kLongLine) {
            cx = static_cast<int>(endX < startX ? endX + kHeadLen * cosA : endX - kHeadLen * cosA);
            cy = static_cast<int>(endY < startY ? endY + kHeadLen * sinA : endY - kHeadLen * sinA);
        } else {
            cx = static_cast<int>((static_cast<long long>(startX) + endX) / 2);
            cy = static_cast<int>((static_cast<long long>(startY) + endY) / 2);
        }

        // The base vertices lie 3 pixels to each side, perpendicular to the
        // line; which one comes first depends on the direction of the arrow.
        const double s = kHalfBase * sinA;
        const double c = kHalfBase * cosA;
        const double signX = endX < startX ? -1.0 : 1.0;
        const double signY = endY < startY ? 1.0 : -1.0;
        const double x1 = cx + signX * s, y1 = cy + signY * c;
        const double x2 = cx - signX * s, y2 = cy - signY * c;
        vex1X = static_cast<int>(x1);
        vex1Y = static_cast<int>(y1);
        vex2X = static_cast<int>(x2);
        vex2Y = static_cast<int>(y2);
    }
    const int head[8] = {endX, endY, vex1X, vex1Y, vex2X, vex2Y, endX, endY};
    std::copy(head, head + 8, vex);
}

void smallArrowHead(double tipX, double tipY, double ux, double uy, double len, int vex[8]) {
    const double bx = tipX - ux * len, by = tipY - uy * len;
    const int x = static_cast<int>(std::lround(tipX)), y = static_cast<int>(std::lround(tipY));
    const int head[8] = {x,
                         y,
                         static_cast<int>(std::lround(bx - uy * kHalfBase)),
                         static_cast<int>(std::lround(by + ux * kHalfBase)),
                         static_cast<int>(std::lround(bx + uy * kHalfBase)),
                         static_cast<int>(std::lround(by - ux * kHalfBase)),
                         x,
                         y};
    std::copy(head, head + 8, vex);
}

void fillHead(const int vex[8], int clr, int dispX, int dispY) {
    int shifted[8];
    for (int i = 0; i < 8; i += 2) {
        shifted[i] = vex[i] - dispX;
        shifted[i + 1] = vex[i + 1] - dispY;
    }
    setfillstyle(SOLID_FILL, clr);
    fillpoly(4, shifted);
}

void drawArrow(int sx, int sy, const int vex[8], int clr, int dispX, int dispY) {
    setcolor(clr);
    line(sx - dispX, sy - dispY, vex[0] - dispX, vex[1] - dispY);
    fillHead(vex, clr, dispX, dispY);
}

Rect arrowBounds(int sx, int sy, const int vex[8]) {
    return withPoints(Rect{sx, sy, sx, sy}, vex, 4);
}

Rect withPoints(Rect r, const int* xy, int count) {
    for (int i = 0; i < 2 * count; i += 2)
        r = boundsUnion(r, Rect{xy[i], xy[i + 1], xy[i], xy[i + 1]});
    return r;
}

void drawLine(int x1, int y1, int x2, int y2, int clr, int dispX, int dispY) {
    setcolor(clr);
    line(x1 - dispX, y1 - dispY, x2 - dispX, y2 - dispY);
}

Rect lineBounds(int x1, int y1, int x2, int y2) {
    return Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void drawRectangle(int left, int top, int right, int bottom, int clr, int dispX, int dispY) {
    setcolor(clr);
    rectangle(left - dispX, top - dispY, right - dispX, bottom - dispY);
}

Rect rectangleBounds(int left, int top, int right, int bottom) {
    // The corners may come in either order.
    return Rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void drawText(int x, int y, const char* text, int width, int clr, int dispX, int dispY) {
    setcolor(clr);
    if (x >= dispX) {
        outtextxy(x - dispX, y - dispY, text);
        return;
    }
    // The text begins left of the screen: draw the shortest tail that
    // reaches from the left edge to the text's end, at the left edge (the
    // character cut by the edge is shown whole).
    if (y < dispY || x + width <= dispX) return;
    const std::size_t len = std::strlen(text);
    std::size_t i = 1;
    int textW = 0;
    while (x + width - textW > dispX && i <= len) {
        textW = textwidth(text + (len - i));
        ++i;
    }
    outtextxy(0, y - dispY, text + (len - (i - 1)));
}

Rect textBounds(int x, int y, const char* text) {
    // Measured with the font itself, not the width kept for the layout,
    // which is 0 for a text made before the font was measured.
    const long long right = static_cast<long long>(x) + textwidth(text) + textwidth("H");
    const long long bottom = static_cast<long long>(y) + textheight(text);
    return Rect{x, y, right > INT_MAX ? INT_MAX : static_cast<int>(right),
                bottom > INT_MAX ? INT_MAX : static_cast<int>(bottom)};
}

void drawBar(int left, int top, int right, int bottom, int clr, int dispX, int dispY) {
    setfillstyle(SOLID_FILL, clr);
    bar(left - dispX, top - dispY, right - dispX, bottom - dispY);
}

void drawPatch(int left, int top, int right, int bottom, int dispX, int dispY) {
    // Colour 0 shows as the background, whatever colour that is now.
    drawBar(left, top, right, bottom, BLACK, dispX, dispY);
}

}  // namespace prim
}  // namespace dsview
