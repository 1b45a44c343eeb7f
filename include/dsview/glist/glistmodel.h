// What a reader found in a generalised list: its nodes from the root, each
// once (numbered from 0 in the order first met), with their tag,
// atom and links by node index, which form the list is kept in, and what
// was wrong. A link to a node met before is kept as it is (a shared or
// recursive sublist); the view draws it as a reference, not again. The
// views never see a record type.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dsview {

struct GListModel {
    static constexpr long long kAtom = 0;  // ATOM
    static constexpr long long kList = 1;  // LIST
    struct Node {
        long long tag = 0;
        std::string atom;     // an atom's value
        int hp = -1;          // a list node's head; -1 for null
        int tp = -1;          // a list node's tail (every node's, in the extended form); -1 for null
        bool tagWrong = false;  // neither ATOM nor LIST: its fields are not read
        bool tpLoops = false;   // tp leads back into its own chain: a list that never ends
    };

    std::string kind = "generalised list";
    // The extended form: every node has a tp, a list node's hp leads to its
    // sublist's first node. Otherwise the head-tail form: atoms have no tp,
    // a list node's hp leads to the element, its tp to the rest.
    bool extended = false;
    std::vector<Node> nodes;  // nodes[0] the root, when there is one
    std::vector<const void*> addresses;
    std::vector<std::string> problems;
    // The list written as the textbook writes it, "(a, (b, c), d)", a
    // shared or recursive sublist as #k (node k from 1).
    std::string text;

    bool hasNode(int k) const { return k >= 0 && static_cast<std::size_t>(k) < nodes.size(); }
    void say(const std::string& line) { problems.push_back("dsview: " + line); }
    // After the nodes are read: the bad tags said, the tail loops found,
    // the text written.
    void finish();
};

void reportProblems(const GListModel& model);
inline const std::string& kindOf(const GListModel& model) {
    return model.kind;
}

}  // namespace dsview
