// The display protocol of generalised lists, over a reader: read(x) gives
// the model, read once a display call.
#pragma once

#include "dsview/glist/glistmodel.h"

namespace dsview {

using GListReader = GListModel (*)(const void* x);
void showGListRead(const void* x, GListReader read);

}  // namespace dsview
