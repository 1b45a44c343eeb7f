/*
 * Picks the view for an array model and passes that choice, with the caller's reader, to
 * showReadOnce. The ring takes precedence over the model's shape.
 */
#include "dsview/array/showarray.h"

#include <string>

#include "dsview/array/columnview.h"
#include "dsview/array/ringview.h"
#include "dsview/array/rowview.h"
#include "dsview/array/tableview.h"
#include "dsview/platform/guard.h"
#include "dsview/platform/platform.h"
#include "dsview/view/callstate.h"
#include "dsview/view/showview.h"

namespace dsview {

// RowView's r key sets state.ringView, so a later call with the same state returns the ring
// instead of the row.
std::unique_ptr<WinView> makeArrayView(const ArrayModel& model, CallState& state) {
    if (model.ring && state.ringView && model.size() <= RingView::kMostCells)
        return std::make_unique<RingView>(model);
    switch (model.shape) {
        case ArrayModel::Shape::Column:
            return std::make_unique<ColumnView>(model);
        case ArrayModel::Shape::Table:
            return std::make_unique<TableView>(model);
        // Row leaves the switch for the final return, which also catches a shape outside the three
        // cases.
        case ArrayModel::Shape::Row:
            break;
    }
    return std::make_unique<RowView>(model);
}

void showArrayRead(const void* x, ArrayReader read) {
    showReadOnce(x, read, makeArrayView);
}

}  // namespace dsview
