// The display protocol of the sparse matrices (triples, cross lists), over
// a reader: read(x) gives the model, read once a display call.
#pragma once

#include "dsview/sparse/crossmodel.h"
#include "dsview/sparse/sparsemodel.h"

namespace dsview {

using SparseReader = SparseModel (*)(const void* x);
void showSparseRead(const void* x, SparseReader read);
using CrossListReader = CrossModel (*)(const void* x);
void showCrossListRead(const void* x, CrossListReader read);

}  // namespace dsview
