/*
 * Passes the reader to showReadOnce with a factory that builds a GListView from the model read.
 */
#include "dsview/glist/showglist.h"

#include <memory>

#include "dsview/glist/glistview.h"
#include "dsview/view/showview.h"

namespace dsview {

void showGListRead(const void* x, GListReader read) {
    showReadOnce(x, read, [](const GListModel& model, CallState&) { return std::make_unique<GListView>(model); });
}

}  // namespace dsview
