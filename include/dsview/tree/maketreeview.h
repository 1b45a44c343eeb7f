// The view of a binary tree that a display call shows: the layout the user
// chose with t, or else the widened levels wherever they fit four screens
// without piling boxes, and the compact layout otherwise.
#pragma once

#include <memory>

#include "dsview/tree/treemodel.h"
#include "dsview/view/winview.h"

namespace dsview {

class CallState;

// compact, when given, tells which layout it chose.
std::unique_ptr<WinView> makeBinaryTreeView(const TreeModel& model, const CallState& state,
                                            bool* compact = nullptr);

}  // namespace dsview
