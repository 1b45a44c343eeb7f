// Our own records shown, for the comparisons of the other files.
#include <gtest/gtest.h>

#include <deque>

#include "dsview/dsview.h"
#include "shown.h"

namespace recordstest {

Shown ourList(const std::vector<int>& values, bool doubly, bool circular) {
    std::vector<LNode> s(values.size());
    std::vector<DuLNode> d(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        s[i] = LNode{values[i], i + 1 < values.size() ? &s[i + 1] : nullptr};
        d[i] = DuLNode{values[i], i > 0 ? &d[i - 1] : nullptr, i + 1 < values.size() ? &d[i + 1] : nullptr};
    }
    if (circular) {
        s.back().next = &s[0];
        d.back().next = &d[0];
        d[0].prior = &d.back();
    }
    if (doubly) return shownBy([&] { showList(&d[0]); });
    return shownBy([&] { showList(&s[0]); });
}

Shown ourTree(const std::string& preorder, const std::string& keys, int snapshot) {
    std::deque<BiTNode> nodes;
    BiTNode* root = nullptr;
    std::size_t pos = 0;
    std::vector<BiTNode**> pending{&root};
    while (!pending.empty()) {
        BiTNode** slot = pending.back();
        pending.pop_back();
        const char ch = pos < preorder.size() ? preorder[pos++] : '#';
        if (ch == '#') continue;
        nodes.push_back(BiTNode{ch, nullptr, nullptr});
        *slot = &nodes.back();
        pending.push_back(&nodes.back().rchild);
        pending.push_back(&nodes.back().lchild);
    }
    return shownBy([&] { showBiTree(root); }, keys, snapshot);
}

}  // namespace recordstest
