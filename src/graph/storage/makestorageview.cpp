/*
 * Chooses the class that draws a graph by how the graph is stored, and hands the caller sole
 * ownership of the new view. The container flag matters here just for adjacency lists, as the
 * matrix view handles it itself.
 */
#include "dsview/graph/storage/adjacencylistview.h"
#include "dsview/graph/storage/matrixview.h"
#include "dsview/graph/storage/multilistview.h"
#include "dsview/graph/storage/orthogonallistview.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/graph/storage/vectorlistsview.h"

namespace dsview {

std::unique_ptr<WinView> makeStorageView(const GraphModel& model) {
    switch (model.form) {
        case GraphForm::Matrix:
            return std::make_unique<MatrixView>(model);
        case GraphForm::AdjacencyList:
            if (model.fields.container) return std::make_unique<VectorListsView>(model);
            return std::make_unique<AdjacencyListView>(model);
        case GraphForm::OrthogonalList:
            return std::make_unique<OrthogonalListView>(model);
        case GraphForm::Multilist:
            break;
    }
    // Multilist leaves the switch by break, so this return serves it and also a form value that
    // has no case.
    return std::make_unique<MultilistView>(model);
}

}  // namespace dsview
