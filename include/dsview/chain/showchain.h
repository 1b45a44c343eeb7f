// The display protocol of the linked structures a record holds, over a
// reader: read(x) gives the model, read once a display call; its problems
// are said, and the view is drawn from it until the user leaves.
#pragma once

#include "dsview/chain/chainmodel.h"

namespace dsview {

using ChainReader = ChainModel (*)(const void* x);
void showChainRead(const void* x, ChainReader read);

}  // namespace dsview
