// The storage view of an orthogonal list: the vertex array of (data |
// firstin | firstout) boxes, and the arc boxes (tailvex | headvex | hlink |
// tlink | weight, networks only) in a grid, row by tail and column by head,
// so that tlink arrows run along rows and hlink arrows along columns.
#pragma once

#include "dsview/graph/storage/storageview.h"

namespace dsview {

class OrthogonalListView : public StorageView {
public:
    explicit OrthogonalListView(const GraphModel& model);
};

}  // namespace dsview
