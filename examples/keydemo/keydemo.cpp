// Draws a few lines and texts, then reports every key it reads until Esc:
// a small check that the window, the key script and the snapshots work.
//
//   keydemo           read keys with the BIOS-style read (scan code and character)
//   keydemo --getch   read them with getch (a cursor key gives 0, then its scan code)

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"

using namespace dsview;

namespace {

void drawPicture(const std::vector<std::unique_ptr<DsSrc>>& picture, int keysRead, const char* last) {
    clearviewport();
    for (const auto& d : picture) d->Draw(0, 0);
    char status[64];
    std::snprintf(status, sizeof status, "keys read: %d  last: %s", keysRead, last);
    setcolor(RED);
    outtextxy(20, 440, status);
}

}  // namespace

int main(int argc, char** argv) {
    const bool useGetch = argc > 1 && std::strcmp(argv[1], "--getch") == 0;

    getFontInfo();
    std::vector<std::unique_ptr<DsSrc>> picture;
    picture.push_back(std::make_unique<DsText>(20, 20, "dsview key demo", BLUE));
    picture.push_back(std::make_unique<DsText>(20, 40, "press keys; Esc ends", GREEN));
    for (int i = 0; i < 8; ++i)
        picture.push_back(std::make_unique<DsLine>(20 + 40 * i, 80, 60 + 40 * i, 200, 1 + i));
    picture.push_back(std::make_unique<DsLine>(-1000, 220, 2000, 220, MAGENTA));
    picture.push_back(std::make_unique<DsText>(-12, 240, "cut at the left edge", BROWN));

    int driver = 0;
    int mode = 0;
    InitGraph(driver, mode);
    setbkcolor(WHITE);
    drawPicture(picture, 0, "-");

    int keysRead = 0;
    for (;;) {
        int scan = 0;
        int ch = 0;
        if (useGetch) {
            ch = getch();
            if (ch == 0) scan = getch();
            if (ch == 0) std::printf("getch 0 %d\n", scan);
            else std::printf("getch %d\n", ch);
        } else {
            int key = biosReadKey();
            scan = key >> 8;
            ch = key & 0xFF;
            std::printf("key scan=%d char=%d\n", scan, ch);
        }
        std::fflush(stdout);
        ++keysRead;
        if (ch == 27) break;
        char last[32];
        if (ch >= 32 && ch < 127) std::snprintf(last, sizeof last, "'%c' (%d)", ch, scan);
        else std::snprintf(last, sizeof last, "scan %d", scan);
        drawPicture(picture, keysRead, last);
    }
    closegraph();
    return 0;
}
