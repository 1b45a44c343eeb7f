// displaycalls N: behaves towards the platform layer as a program making N
// display calls does, so the end-to-end tests can watch the window over a
// whole session. Each call measures the font, shows a view and reads keys
// until Esc; `o` opens a "dialog" read with getch until Enter or Esc, after
// which the view is rebuilt inside the same call. Between calls it waits for
// a line on standard input, as a console dialogue would.
//
// Prints one line a key: "call C view V key SCAN CHAR", "call C view V
// dialog CH", then "call C returned".
#include <cstdio>
#include <cstdlib>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "dsview/platform/platform.h"

using namespace dsview;

namespace {

// One view: true when it asks to be rebuilt.
bool showView(int call, int view) {
    int driver = 0;
    int mode = 0;
    InitGraph(driver, mode);
    setbkcolor(call % 2 ? LIGHTGRAY : YELLOW);
    clearviewport();
    char title[64];
    std::snprintf(title, sizeof title, "display call %d, view %d", call, view);
    setcolor(BLUE);
    outtextxy(40, 40, title);
    rectangle(30, 30, 40 + 8 * 30, 60);
    bool rebuild = false;
    for (;;) {
        int key = biosReadKey();
        int scan = key >> 8;
        int ch = key & 0xFF;
        std::printf("call %d view %d key %d %d\n", call, view, scan, ch);
        if (ch == 27) break;
        if (ch == 'o') {
            setcolor(RED);
            outtextxy(40, 80, "dialog: Enter or Esc");
            for (;;) {
                int c = getch();
                std::printf("call %d view %d dialog %d\n", call, view, c);
                if (c == 0) getch();
                if (c == 13 || c == 27) break;
            }
            rebuild = true;
            break;
        }
    }
    closegraph();
    return rebuild;
}

}  // namespace

int main(int argc, char** argv) {
    // The tests read the output while the program runs.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int calls = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int call = 1; call <= calls; ++call) {
        if (call > 1) {
            char line[64];
            if (!std::fgets(line, sizeof line, stdin)) return 3;
        }
        {
            platform::DisplayCall scope;
            int view = 1;
            for (;; ++view) {
                getFontInfo();
                if (!showView(call, view)) break;
            }
        }
        std::printf("call %d returned\n", call);
    }
    return 0;
}
