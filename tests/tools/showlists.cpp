// showlists: a singly and then a doubly linked list through the display
// entry points, then one key read outside any display call, so the window
// tests can see the title each stage gives the window. Prints a line as
// each stage ends.
#include <cstdio>

#include "dsview/common.h"
#include "dsview/dsview.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    LNode c{15, nullptr};
    LNode b{10, &c};
    LNode a{5, &b};
    showList(&a);
    std::printf("singly shown\n");

    DuLNode x{1, nullptr, nullptr};
    DuLNode y{2, &x, nullptr};
    x.next = &y;
    showList(&x);
    std::printf("doubly shown\n");

    dsview::getFontInfo();
    int driver = 0;
    int mode = 0;
    dsview::InitGraph(driver, mode);
    dsview::outtextxy(20, 20, "no structure");
    dsview::biosReadKey();
    dsview::closegraph();
    std::printf("plain shown\n");
    return 0;
}
