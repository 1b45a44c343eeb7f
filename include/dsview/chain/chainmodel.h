// What a reader found in a linked structure held by a record of its own (a
// linked stack's top, a linked queue's front and rear, a block string's
// head and tail): the nodes along next, each once, with the text of their
// fields, how the chain ends, the record's own fields and its named
// pointers onto the nodes, and what was wrong. The views never see a
// record type.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dsview/array/arraymodel.h"
#include "dsview/label.h"
#include "dsview/list/listmodel.h"

namespace dsview {

struct ChainModel {
    // Down: one node under the other from the first (a stack from its top);
    // Across: left to right, wrapped into rows at the screen's edge.
    enum class Flow : unsigned char { Down, Across };
    // A named pointer of the record onto node `node`, or null (kNull), or
    // to no node of the chain (kOffChain).
    struct Pointer {
        std::string name;
        long long node;
        bool wrong = false;
    };
    static constexpr long long kNull = -2;
    static constexpr long long kOffChain = -1;

    Flow flow = Flow::Across;
    std::string kind;
    // The fields of every node but its next, a column each: their names and
    // one label a node.
    std::vector<ArrayModel::Column> columns;
    std::vector<const void*> nodes;
    ListModel::End end = ListModel::End::Null;
    std::size_t loopTo = 0;
    std::vector<ArrayModel::Field> fields;
    std::vector<Pointer> pointers;
    std::vector<std::string> notes;
    std::vector<std::string> problems;

    std::size_t size() const { return nodes.size(); }
    void say(const std::string& text) { problems.push_back("dsview: " + text); }
    // The node at p, as a pointer of the record names it.
    long long nodeOf(const void* p) const;
    // Marks the record's field red.
    void wrongField(const std::string& name);
};

void reportProblems(const ChainModel& model);
inline const std::string& kindOf(const ChainModel& model) {
    return model.kind;
}

}  // namespace dsview
