/*
 * Checks the record around a linked stack, a linked queue or a block string against the chain
 * already walked into the ChainModel. The finish functions report a loop, then compare the
 * record's last-node pointer or its count with the nodes found. Nodes count from 0 in the model
 * but from 1 in the messages, hence the + 1 in the texts.
 */
#include "dsview/chain/chainreader.h"

namespace dsview {
namespace chainread {

namespace {

std::string nodes(std::size_t n, const char* one = "node", const char* many = "nodes") {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A chain that runs back into itself: said once, with where.
void sayLoop(ChainModel& m, const char* chain) {
    const std::size_t n = m.size();
    if (m.end == ListModel::End::Circular)
        m.say(std::string("the chain from ") + chain + " runs back to its first node: node " + std::to_string(n) +
              " links to node 1; its walk stops after node " + std::to_string(n));
    else if (m.end == ListModel::End::Loop)
        m.say(std::string("the chain from ") + chain + " loops: node " + std::to_string(n) +
              " links back to node " + std::to_string(m.loopTo + 1) + "; its walk stops after node " +
              std::to_string(n));
}

// A pointer that should be the chain's last node: red where it is not, and said.
void lastNode(ChainModel& m, const char* name, const char* chain, const void* p, bool nextNull) {
    ChainModel::Pointer* ptr = nullptr;
    // The pointer is looked up by name, so it must already be in m.pointers under that name; if it
    // is not, nothing is checked.
    for (ChainModel::Pointer& q : m.pointers)
        if (q.name == name) ptr = &q;
    if (ptr == nullptr || m.size() == 0) return;
    if (p == nullptr) {
        ptr->wrong = true;
        m.say(std::string(name) + " is NULL but the chain from " + chain + " has " + nodes(m.size()));
    } else if (ptr->node < 0) {
        // p is not NULL here, so a negative node means that it was not found on the chain.
        ptr->wrong = true;
        m.say(std::string(name) + " points to no node of the chain from " + chain);
    } else if (!nextNull || static_cast<std::size_t>(ptr->node) + 1 != m.size()) {
        // Being the last node walked is not enough: in a looping chain that node's next is not
        // NULL, and the pointer is still wrong.
        ptr->wrong = true;
        m.say(std::string(name) + " is node " + std::to_string(ptr->node + 1) + " of " + std::to_string(m.size()) +
              " but not the last: the chain from " + chain + " goes on after it");
    }
}

}  // namespace

void finishLinkStack(ChainModel& m, bool hasCount, long long count) {
    sayLoop(m, "top");
    if (m.size() == 0) m.notes.push_back("empty: top == NULL");
    // The count is compared only when the chain ends in NULL. In a loop, size() is merely how many
    // nodes the walk took before it stopped.
    if (hasCount && m.end == ListModel::End::Null && count != static_cast<long long>(m.size())) {
        m.wrongField("count");
        m.say("count is " + std::to_string(count) + " but the chain from top has " + nodes(m.size()));
    }
}

void finishLinkQueue(ChainModel& m, const void* rear, bool rearNextNull) {
    if (m.size() == 0) {
        m.say("front is NULL: the queue has no head node (InitQueue not called?)");
        return;
    }
    sayLoop(m, "front");
    lastNode(m, "rear", "front", rear, rearNextNull);
    // The head node is counted, so an empty queue has one node. The test takes the second entry of
    // m.pointers for rear, which makes the order in which the pointers are added matter.
    if (m.size() == 1 && m.pointers.size() > 1 && m.pointers[1].node == 0) m.notes.push_back("empty: front == rear");
}

void finishBlockString(ChainModel& m, const void* tail, long long curlen, std::size_t chunkSize, char fill) {
    sayLoop(m, "head");
    // nextNull is passed as true, so the tail is judged by its position on the chain alone.
    lastNode(m, "tail", "head", tail, true);
    const long long chunks = static_cast<long long>(m.size());
    const long long size = static_cast<long long>(chunkSize);
    // Every chunk but the last must be full and the last must hold at least one character: 3
    // chunks of 4 accept a curlen of 9 to 12. Without chunks only 0 fits.
    const bool fits = chunks == 0 ? curlen == 0 : curlen > (chunks - 1) * size && curlen <= chunks * size;
    if (!fits && m.end == ListModel::End::Null) {
        m.wrongField("curlen");
        const std::string holds = chunks == 0 ? "no chunk holds none"
                                              : nodes(static_cast<std::size_t>(chunks), "chunk", "chunks") + " of " +
                                                    std::to_string(size) + " hold " +
                                                    std::to_string((chunks - 1) * size + 1) + " to " +
                                                    std::to_string(chunks * size) + " characters";
        m.say("curlen is " + std::to_string(curlen) + " but " + holds);
    }
    // A NUL is spelled out because a raw one would cut the note short where it is drawn through
    // c_str().
    m.notes.push_back(std::string("fill character: ") + (fill == '\0' ? std::string("\\0") : std::string(1, fill)));
}

}  // namespace chainread
}  // namespace dsview
