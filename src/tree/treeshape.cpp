#include "dsview/tree/treeshape.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "dsview/printable.h"

namespace dsview {

namespace {

// A label is the learner's byte, so a NUL or a byte above 0x7F is written
// as an escape.
void report(const BiTNode* parent, const char* side, const BiTNode* child) {
    std::fprintf(stderr,
                 "dsview: the %s child of node '%s' is node '%s' again, reached before (a cycle or a "
                 "shared subtree); that link is left out\n",
                 side, printable(std::string_view(&parent->data, 1)).c_str(),
                 printable(std::string_view(&child->data, 1)).c_str());
}

}  // namespace

TreeShape::TreeShape(const BiTNode* pRoot) : m_Root(pRoot) {
    if (pRoot == nullptr) return;
    // Breadth-first order, each node numbered when first reached.
    std::unordered_map<const BiTNode*, std::size_t> index;
    std::vector<const BiTNode*> order;
    index.emplace(pRoot, 0);
    order.push_back(pRoot);
    // For each node, the child links kept (null where left out or absent).
    std::vector<const BiTNode*> keptLeft;
    std::vector<const BiTNode*> keptRight;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const BiTNode* node = order[i];
        const BiTNode* kept[2] = {nullptr, nullptr};
        const BiTNode* children[2] = {node->lchild, node->rchild};
        for (int side = 0; side < 2; ++side) {
            const BiTNode* child = children[side];
            if (child == nullptr) continue;
            if (index.emplace(child, order.size()).second) {
                order.push_back(child);
                kept[side] = child;
            } else {
                report(node, side == 0 ? "left" : "right", child);
                ++m_LeftOut;
            }
        }
        keptLeft.push_back(kept[0]);
        keptRight.push_back(kept[1]);
    }
    if (m_LeftOut == 0) return;

    // The copy holds every node once, linked by the kept links only.
    m_Copy.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        m_Copy[i].data = order[i]->data;
        m_Copy[i].lchild = keptLeft[i] ? &m_Copy[index[keptLeft[i]]] : nullptr;
        m_Copy[i].rchild = keptRight[i] ? &m_Copy[index[keptRight[i]]] : nullptr;
    }
    m_Root = m_Copy.data();
}

}  // namespace dsview
