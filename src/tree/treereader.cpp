/*
 * Passes a binary tree on to the shared reader and words the message for a link that leads to a
 * node already reached.
 */
#include "dsview/tree/treereader.h"

#include <cstdio>

#include "dsview/printable.h"
#include "dsview/tree/bitreereader.h"
#include "platform/message.h"

namespace dsview {

void reportTreeLinkLeftOut(const char* what, std::string_view from, std::string_view to) {
    // The temporaries made by printable live until this call ends.
    platform::message(
        "dsview: the %s of node '%s' is node '%s' again, reached before (a cycle or a shared subtree); "
        "that link is left out\n",
        what, printable(from).c_str(), printable(to).c_str());
}

void readBiTree(const BiTNode* root, TreeModel& model) { readBinaryTree(root, model); }

}  // namespace dsview
