// The display protocol of the structures kept in arrays, over a reader:
// read(x) gives the model of the caller's structure, read once a display
// call; its problems are said, and the views are drawn from it until the
// user leaves.
#pragma once

#include <memory>

#include "dsview/array/arraymodel.h"

namespace dsview {

class WinView;
class CallState;

using ArrayReader = ArrayModel (*)(const void* x);
void showArrayRead(const void* x, ArrayReader read);

// The view of the model's shape, or the one the call's state asks for.
std::unique_ptr<WinView> makeArrayView(const ArrayModel& model, CallState& state);

}  // namespace dsview
