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

std::unique_ptr<WinView> makeArrayView(const ArrayModel& model, CallState& state) {
    if (model.ring && state.ringView && model.size() <= RingView::kMostCells)
        return std::make_unique<RingView>(model);
    switch (model.shape) {
        case ArrayModel::Shape::Column:
            return std::make_unique<ColumnView>(model);
        case ArrayModel::Shape::Table:
            return std::make_unique<TableView>(model);
        case ArrayModel::Shape::Row:
            break;
    }
    return std::make_unique<RowView>(model);
}

// The structure is read once, outside the display call (its arrays stay
// the caller's), so guarded on its own.
void showArrayRead(const void* x, ArrayReader read) {
    platform::guarded([&] {
        const ArrayModel model = read(x);
        platform::setWindowTitle(("dsview - " + model.kind).c_str());
        reportProblems(model);
        runDisplayCallWith([&](CallState& state) { return makeArrayView(model, state); });
    });
}

}  // namespace dsview
