// A learner's tree may reach a node twice: a child link back to an
// ancestor (a cycle, which a layout would follow forever) or two links to
// one subtree. The display takes each node once, at the first link that
// reaches it in breadth-first order, and leaves out the links that reach it
// again, saying on standard error which they were.
#pragma once

#include <vector>

#include "dsview/structures.h"

namespace dsview {

class TreeShape {
public:
    // Walks the tree from pRoot (breadth first, no recursion). A proper tree
    // is used as it is; otherwise a private copy without the repeated links
    // is made and each left-out link is reported once.
    explicit TreeShape(const BiTNode* pRoot);

    // The tree to lay out: the caller's root, or the root of the copy.
    const BiTNode* root() const { return m_Root; }
    // How many links were left out.
    int linksLeftOut() const { return m_LeftOut; }

private:
    const BiTNode* m_Root;
    std::vector<BiTNode> m_Copy;
    int m_LeftOut = 0;
};

}  // namespace dsview
