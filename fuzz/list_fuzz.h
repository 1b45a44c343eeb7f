// A list view over a chain drawn from the input: up to 256 nodes, each
// next link null or any node, so the chain from the first node is open,
// circular, or runs into a loop elsewhere. The view must show each node
// reached exactly once, and the whole display call (scrolling, the dialog,
// rebuilds) must end.
#pragma once

#include <sanitizer/asan_interface.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "dsview/draw/dsslrect.h"
#include "dsview/dsview.h"
#include "fuzz_support.h"

namespace dsview {
namespace fuzz {

template <typename View>
class ListProbe : public View {
public:
    using View::View;

    std::size_t boxes() {
        std::size_t n = 0;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) {
                if (dynamic_cast<const DsSLRect*>(src) != nullptr) ++*static_cast<std::size_t*>(extra);
            },
            &n);
        return n;
    }
};

// A node that must never be read: AddressSanitizer reports any access.
inline DuLNode* untouchable() {
    static DuLNode node{};
    static const bool poisoned = (ASAN_POISON_MEMORY_REGION(&node, sizeof node), true);
    (void)poisoned;
    return &node;
}

// Node is LNode or DuLNode; for DuLNode the prior links are drawn from the
// input too, some of them to a node no access may touch: prior is never
// followed.
template <typename Node, typename View>
void fuzzList(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    resetSettings();
    const int n = in.intIn(1, 256);
    std::vector<Node> nodes(static_cast<std::size_t>(n));
    for (Node& node : nodes) {
        node = Node{};
        node.data = in.intIn(INT_MIN, INT_MAX);
        const unsigned link = in.byte();
        node.next = link == 0 ? nullptr : &nodes[(link - 1) % static_cast<unsigned>(n)];
        if constexpr (sizeof(Node) > sizeof(LNode)) {
            const unsigned back = in.byte();
            node.prior = back == 0  ? nullptr
                         : back & 1 ? untouchable()
                                    : &nodes[(back - 1) % static_cast<unsigned>(n)];
        }
    }
    if (in.byte() & 1) settingsFrom(in);

    // The nodes a walk reaches before it meets one a second time.
    std::set<const Node*> reached;
    for (const Node* p = nodes.data(); p != nullptr && reached.insert(p).second; p = p->next) {
    }

    platform::configureHeadless({}, "");
    {
        ListProbe<View> view(nodes.data());
        FUZZ_CHECK(view.boxes() == reached.size());
    }
    headlessKeysFrom(in, 64);
    std::vector<const void*> addresses;
    for (const Node& node : nodes) addresses.push_back(&node);
    marksFrom(in, addresses, 0);
    showList(nodes.data());
}

}  // namespace fuzz
}  // namespace dsview
