/*
 * Finds a chain's nodes by address, flags its record's fields by name and prints its problems.
 */
#include "dsview/chain/chainmodel.h"

#include "platform/message.h"

namespace dsview {

// Gives the position from 0; both failure results must be told apart from it by the caller.
long long ChainModel::nodeOf(const void* p) const {
    if (p == nullptr) return kNull;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == p) return static_cast<long long>(i);
    return kOffChain;
}

// An unknown name changes nothing.
void ChainModel::wrongField(const std::string& name) {
    for (ArrayModel::Field& f : fields)
        if (f.name == name) f.wrong = true;
}

void reportProblems(const ChainModel& model) {
    for (const std::string& line : model.problems)
        platform::messageText(line + "\n");
}

}  // namespace dsview
