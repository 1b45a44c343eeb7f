// The storage view of adjacency lists: the vertex array as a column of
// (data | firstarc) boxes with their indices, each followed along its row by
// its chain of (adj | weight | nextarc) nodes, the weight for networks only.
#pragma once

#include "dsview/graph/storage/storageview.h"

namespace dsview {

class AdjacencyListView : public StorageView {
public:
    explicit AdjacencyListView(const GraphModel& model);
};

}  // namespace dsview
