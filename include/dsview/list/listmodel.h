// What a list view draws, whatever record the list was kept in: the nodes
// reached along next (each once, in order), their labels and addresses, how
// the chain ends, and for a doubly linked list which back links are wrong.
// A reader (readList) fills it from the caller's nodes; the views never see
// a record type. Node i of the model is box i of the picture.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dsview/label.h"

namespace dsview {

struct ListModel {
    enum class End {
        Null,      // the last next is null
        Circular,  // the last next is the first node
        Loop,      // the last next is node loopTo, not the first
        // The last next is a node drawn elsewhere: a scene cut the list
        // where it runs into a structure drawn before it.
        Elsewhere,
    };
    // A back link (prior) that is not the node before it along next.
    struct BadBack {
        std::size_t node;    // index of the node whose prior is wrong
        long long target;    // index of the node it points to, or kOffList / kNull
    };
    static constexpr long long kOffList = -1;  // a node that is not on the list
    static constexpr long long kNull = -2;     // null

    LabelStore labels;
    std::vector<const void*> nodes;
    End end = End::Null;
    std::size_t loopTo = 0;
    bool doubly = false;
    // The name of the back link field ("prior" or "prev"), for messages.
    const char* backName = "prior";
    // Ascending by node; empty for a well-formed list.
    std::vector<BadBack> badBacks;

    std::size_t size() const { return nodes.size(); }
    // The bad back link of node i, or null when node i's prior is right.
    const BadBack* badBackOf(std::size_t i) const;
    // The reader, for node i >= 1 whose prior is not node i - 1.
    void noteBadBack(std::size_t i, const void* prior) { m_Pending.push_back(Pending{i, prior}); }
    // After the walk: checks the first node's prior (null for an open list,
    // the last node for a circular one) and names the node each wrong prior
    // points to. Pointers are only compared, never followed.
    void finishBacks(const void* firstPrior);
    // One line on standard error naming the wrong back links, when any.
    void reportBacks() const;

private:
    struct Pending {
        std::size_t node;
        const void* prior;
    };
    std::vector<Pending> m_Pending;
};

}  // namespace dsview
