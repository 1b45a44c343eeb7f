/*
 * Starts the graphics mode, measures the font and turns values into C strings. The two font
 * globals stay 0 until getFontInfo has run, and text widths worked out from them before that are 0
 * too. The integer, char and string overloads of ToString return a new[] buffer that the caller
 * must delete[]; the double overload returns its own static buffer, which must not be freed and
 * which the next call overwrites.
 */
#include "dsview/common.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsview/platform/graphics.h"

namespace dsview {

int g_nTextWidth = 0;
int g_nTextHei = 0;

// Overwrites both arguments, and ends the process if the mode cannot be set, so a return means
// that drawing can begin.
void InitGraph(int& nDriver, int& nMode) {
    nDriver = VGA;
    nMode = VGAHI;
    initgraph(&nDriver, &nMode, "");
    int errorCode = graphresult();
    if (errorCode < 0) {
        std::printf("initgraphics error:%s\n", grapherrormsg(errorCode));
        std::fflush(stdout);
        std::exit(1);
    }
    settextstyle(0, 0, 1);
}

void getFontInfo() {
    int nDriver = 0;
    int nMode = 0;
    InitGraph(nDriver, nMode);
    g_nTextWidth = textwidth("H");
    g_nTextHei = textheight("g");
    closegraph();
}

namespace {

// to_chars, not snprintf: a list view formats one value per node.
template <typename T>
char* decimal(T num, std::size_t size) {
    // One byte is held back from to_chars for the terminator.
    char* text = new char[size];
    *std::to_chars(text, text + size - 1, num).ptr = '\0';
    return text;
}

}  // namespace

// Each buffer holds the longest decimal of its type, sign and terminator
// included.
char* ToString(short num) { return decimal(static_cast<int>(num), 10); }
// The longest int, -2147483648, has 11 characters, which makes 12 with the terminator.
char* ToString(int num) { return decimal(num, 12); }
char* ToString(long num) { return decimal(num, 21); }
char* ToString(long long num) { return decimal(num, 21); }

char* ToString(const char* pText) {
    std::size_t len = std::strlen(pText);
    char* text = new char[len + 1];
    std::memcpy(text, pText, len + 1);
    return text;
}

char* ToString(char ch) {
    char* text = new char[2];
    text[0] = ch;
    text[1] = '\0';
    return text;
}

char* ToString(double num) {
    static char digits[16];
    if (std::isnan(num)) {
        std::strcpy(digits, "nan");
        return digits;
    }
    if (std::isinf(num)) {
        std::strcpy(digits, "inf");
        return digits;
    }
    // %.9e gives d.ddddddddde±x: ten significant digits, rounded.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.9e", std::fabs(num));
    int n = 0;
    for (const char* p = scientific; *p && *p != 'e' && n < 10; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    digits[n] = '\0';
    return digits;
}

}  // namespace dsview
