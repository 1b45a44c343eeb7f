/*
 * Joins each sparse form to its view: the caller's pointer and reader go to showReadOnce, with a
 * lambda that builds the SparseView or CrossListView from the model.
 */
#include "dsview/sparse/showsparse.h"

#include <memory>

#include "dsview/sparse/crosslistview.h"
#include "dsview/sparse/sparseview.h"
#include "dsview/view/showview.h"

namespace dsview {

void showSparseRead(const void* x, SparseReader read) {
    showReadOnce(x, read, [](const SparseModel& model, CallState&) { return std::make_unique<SparseView>(model); });
}

void showCrossListRead(const void* x, CrossListReader read) {
    showReadOnce(x, read, [](const CrossModel& model, CallState&) { return std::make_unique<CrossListView>(model); });
}

}  // namespace dsview
