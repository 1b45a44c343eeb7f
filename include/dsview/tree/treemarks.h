// Where the pointer marks of a tree node stand: a root's from straight
// above, any other node's from the upper corner away from its parent, so
// that the arrow and the names keep clear of the line down from the parent.
#pragma once

#include "dsview/common.h"

namespace dsview {

enum class MarkSide { Above, Left, Right };

// How far above the box the arrow starts, and how far beside its corner.
constexpr int kTreeMarkRise = 10;
constexpr int kTreeMarkSide = 6;

// The room above a level that a stack of count names takes, arrow included.
int treeMarkBand(int count);

// The arrow of a mark onto box from side: its tail and its tip.
void treeMarkArrow(const Rect& box, MarkSide side, Point& tail, Point& tip);

}  // namespace dsview
