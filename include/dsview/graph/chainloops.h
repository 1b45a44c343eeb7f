// Guards the walks of the linked chains of a graph's storage (adjacency
// lists, entering chains, edge chains) against chains that loop back on
// themselves, which a walk would follow forever. Each chain is measured
// when a walk enters it, in constant memory (Brent's cycle finding), and
// the walk then takes exactly its distinct nodes: all of a well-formed
// chain, and those of a looping one up to the node that would be met a
// second time.
#pragma once

#include <set>

namespace dsview {

struct ChainShape {
    long nodes = 0;    // distinct nodes from the first to the last before a repeat or a null link
    long loopsTo = 0;  // 0 when the chain ends in a null link; else the number (from 1) of the node
                       // that the last one links back to
};

// next(node) gives the node after node in the chain, or null.
template <typename Node, typename Next>
ChainShape measureChain(const Node* first, Next next) {
    ChainShape shape;
    if (first == nullptr) return shape;
    // The hare runs on; the tortoise waits at each power of two for it, so
    // the hare meets it once the loop's length fits in the current power.
    long power = 1;
    long length = 1;
    long passed = 1;
    const Node* tortoise = first;
    const Node* hare = next(first);
    while (hare != tortoise) {
        if (hare == nullptr) {
            shape.nodes = passed;
            return shape;
        }
        if (power == length) {
            tortoise = hare;
            power *= 2;
            length = 0;
        }
        hare = next(hare);
        ++length;
        ++passed;
    }
    // A loop of `length` nodes: a hare that many nodes ahead meets the
    // tortoise at the loop's first node.
    tortoise = hare = first;
    for (long i = 0; i < length; ++i)
        hare = next(hare);
    long lead = 0;
    while (tortoise != hare) {
        tortoise = next(tortoise);
        hare = next(hare);
        ++lead;
    }
    shape.nodes = lead + length;
    shape.loopsTo = lead + 1;
    return shape;
}

// The chains of one graph, measured as walks enter them; a looping chain is
// reported on standard error once for the life of the object, whichever walk
// met it.
class ChainLoops {
public:
    // What the chains are and the links they follow, for the message:
    // ("arc chain", "firstarc, nextarc").
    ChainLoops(const char* chainName, const char* links) : m_ChainName(chainName), m_Links(links) {}

    // The number of nodes a walk of the chain of vertex takes.
    template <typename Node, typename Next>
    long nodes(int vertex, const Node* first, Next next) {
        const ChainShape shape = measureChain(first, next);
        if (shape.loopsTo != 0) report(vertex, shape);
        return shape.nodes;
    }

private:
    void report(int vertex, const ChainShape& shape);

    const char* m_ChainName;
    const char* m_Links;
    std::set<int> m_Reported;
};

}  // namespace dsview
