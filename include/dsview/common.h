// What the whole library shares: points and rectangles, the measured font
// size, graphics start-up and the ToString family that turns values into
// texts for labels.
#pragma once

namespace dsview {

struct Point {
    int x;
    int y;
};

struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};

// Width of "H" and height of "g" in the default font; 0 until the first
// measurement, 8 and 8 afterwards.
extern int g_nTextWidth;
extern int g_nTextHei;

// Characters of the font beyond ASCII: the ellipsis that ends a text cut
// short, and the infinity sign.
constexpr char kEllipsisChar = '\x85';
constexpr char kInfinityChar = '\xEC';

// Enters 640x480, 16-colour graphics mode. When that fails it writes
// "initgraphics error:<reason>" and ends the program with exit code 1.
void InitGraph(int& nDriver, int& nMode);

// Measures the default font into g_nTextWidth and g_nTextHei; enters
// graphics mode and leaves it again.
void getFontInfo();

// Decimal texts in new buffers, which the caller releases with delete[].
char* ToString(short num);
char* ToString(int num);
char* ToString(long num);
char* ToString(long long num);
// A new copy of pText.
char* ToString(const char* pText);
// A new two-character buffer: ch and the terminator.
char* ToString(char ch);
// The first 10 significant decimal digits of num, rounded, without sign,
// decimal point or exponent. The text lies in one buffer shared by all
// calls, which the next call overwrites; do not release it.
char* ToString(double num);

}  // namespace dsview
