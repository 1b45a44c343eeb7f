// The storage view of an adjacency multilist: the vertex array of (data |
// firstedge) boxes, and one (mark | ivex | ilink | jvex | jlink | weight,
// networks only) box per edge in a grid, row by ivex and column by jvex, so
// that ilink arrows mostly run along rows and jlink arrows along columns.
#pragma once

#include "dsview/graph/storage/storageview.h"

namespace dsview {

class MultilistView : public StorageView {
public:
    explicit MultilistView(const GraphModel& model);
};

}  // namespace dsview
