// Three display calls, each of a longer list with a caption, then the
// program is killed (SIGKILL: no exit handlers, nothing flushed): what
// DSVIEW_FILM wrote by then must hold all three frames.
#include <dsview/dsview.h>
#include <signal.h>

#include <string>

int main() {
    LNode nodes[3];
    for (int k = 0; k < 3; ++k) {
        nodes[k].data = 10 * (k + 1);
        nodes[k].next = nullptr;
        if (k > 0) nodes[k - 1].next = &nodes[k];
        dsview::caption("call " + std::to_string(k + 1) + " of 3");
        showList(&nodes[0]);
    }
    raise(SIGKILL);
    return 0;
}
