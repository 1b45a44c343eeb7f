// The BGI-style graphics operations the library draws with: a 640x480
// framebuffer of 16 colours, clipped to the screen. Coordinates far outside
// the screen are normal and cheap.
#pragma once

namespace dsview {

enum Colors {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};

enum GraphicsDrivers { DETECT = 0, VGA = 9 };
enum GraphicsModes { VGAHI = 2 };
enum FillPatterns { EMPTY_FILL = 0, SOLID_FILL = 1 };

// graphresult() codes.
enum GraphicsErrors {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grInvalidMode = -10,
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();
const char* grapherrormsg(int errorcode);
void closegraph();

int getmaxx();
int getmaxy();

void settextstyle(int font, int direction, int charsize);
int textwidth(const char* text);
int textheight(const char* text);

void setbkcolor(int color);
int getbkcolor();
void clearviewport();
void setcolor(int color);
int getcolor();
void setfillstyle(int pattern, int color);

void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
// points holds numpoints (x, y) pairs.
void fillpoly(int numpoints, const int* points);

void moveto(int x, int y);
int getx();
int gety();
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);

}  // namespace dsview
