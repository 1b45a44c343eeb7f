#include "dsview/graph/chainloops.h"

#include <cstdio>

#include "platform/message.h"

namespace dsview {

// A learner's chain that links back into itself: which one, where, and where
// the picture leaves it.
void ChainLoops::report(int vertex, const ChainShape& shape) {
    if (!m_Reported.insert(vertex).second) return;
    platform::message(
        "dsview: the %s of vertex %d (%s) loops: node %ld of the chain links back to node %ld; "
        "its walk stops after node %ld\n",
        m_ChainName, vertex, m_Links, shape.nodes, shape.loopsTo, shape.nodes);
}

}  // namespace dsview
