// The storage view of adjacency lists kept in a vector of vectors: the
// outer vector's (data | size) across the top, its elements (the rows) as a
// column of (size | data) boxes with their indices, and each row's elements
// beside it, one after the other as a vector holds them: the vertex, or the
// (vertex | weight) pair (pairs a few pixels apart, to read as pairs).
#pragma once

#include "dsview/graph/storage/storageview.h"

namespace dsview {

class VectorListsView : public StorageView {
public:
    explicit VectorListsView(const GraphModel& model);
};

}  // namespace dsview
