// The drawing of the simple drawables as plain functions of their values,
// shared by the classes (DsArrow, DsText, ...) and by the compact records
// of a view's drawable list, so that both draw exactly the same pixels.
#pragma once

#include "dsview/common.h"

namespace dsview {
namespace prim {

// The head of an arrow from (sx, sy) to (ex, ey) as a closed polygon of 4
// points, x and y alternating: tip, first base vertex, second, tip again.
void arrowHead(int sx, int sy, int ex, int ey, int vex[8]);
// Whether arrowHead needs no more than the ends: an arrow along an axis.
inline bool axisArrow(int sx, int sy, int ex, int ey) { return sx == ex || sy == ey; }

// The head of a small arrow, as arrowHead gives it: the tip at (tipX,
// tipY), pointing along the unit vector (ux, uy), its base len back and 3
// pixels to each side, every point rounded. For the heads of loops and bent
// arrows, which end anywhere and in any direction.
void smallArrowHead(double tipX, double tipY, double ux, double uy, double len, int vex[8]);
// A head of arrowHead's 4 points, filled in colour clr.
void fillHead(const int vex[8], int clr, int dispX, int dispY);

// The line from the start to the tip, then the head, in colour clr.
void drawArrow(int sx, int sy, const int vex[8], int clr, int dispX, int dispY);
// The line and the head's points.
Rect arrowBounds(int sx, int sy, const int vex[8]);
// r grown to take in the count points of xy, x and y alternating.
Rect withPoints(Rect r, const int* xy, int count);

void drawLine(int x1, int y1, int x2, int y2, int clr, int dispX, int dispY);
Rect lineBounds(int x1, int y1, int x2, int y2);

// An outline from (left, top) to (right, bottom).
void drawRectangle(int left, int top, int right, int bottom, int clr, int dispX, int dispY);
Rect rectangleBounds(int left, int top, int right, int bottom);

// A text whose top-left corner is (x, y); width is the layout width (the
// characters times the font width measured when the text was made). A text
// that begins left of the screen is drawn from the left edge.
void drawText(int x, int y, const char* text, int width, int clr, int dispX, int dispY);
// The character cells and one more on the right, measured with the font.
Rect textBounds(int x, int y, const char* text);

// A solid bar from (left, top) to (right, bottom), edges included.
void drawBar(int left, int top, int right, int bottom, int clr, int dispX, int dispY);
// A bar of the background colour.
void drawPatch(int left, int top, int right, int bottom, int dispX, int dispY);

}  // namespace prim
}  // namespace dsview
