// Reads a tree of our own BiTNode records into a TreeModel (see
// treereader.h): each node once, breadth first, labelled with its character.
#pragma once

#include "dsview/structures.h"
#include "dsview/tree/treemodel.h"

namespace dsview {

void readBiTree(const BiTNode* root, TreeModel& model);

}  // namespace dsview
