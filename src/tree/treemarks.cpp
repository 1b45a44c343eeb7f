/*
 * Works out where the arrows that mark a tree node go: one function gives the height to keep free
 * above the box, the other the two ends of an arrow on the chosen side.
 */
#include "dsview/tree/treemarks.h"

#include "dsview/draw/dspointermark.h"

namespace dsview {

int treeMarkBand(int count) {
    // Without marks no height is taken, not even for the rise.
    return count > 0 ? kTreeMarkRise + DsPointerMark::StackHeight(count) + 2 : 0;
}

void treeMarkArrow(const Rect& box, MarkSide side, Point& tail, Point& tip) {
    switch (side) {
        case MarkSide::Above: {
            const int x = box.left + (box.right - box.left) / 2;
            tip = Point{x, box.top};
            tail = Point{x, box.top - kTreeMarkRise};
            break;
        }
        // Left and Right touch a top corner, with the tail further out and higher, so these arrows
        // slant.
        case MarkSide::Left:
            tip = Point{box.left, box.top};
            tail = Point{box.left - kTreeMarkSide, box.top - kTreeMarkRise};
            break;
        case MarkSide::Right:
            tip = Point{box.right, box.top};
            tail = Point{box.right + kTreeMarkSide, box.top - kTreeMarkRise};
            break;
    }
}

}  // namespace dsview
