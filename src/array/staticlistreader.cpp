#include "dsview/array/staticlistreader.h"

#include <algorithm>

#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"

namespace dsview {
namespace arrayread {

namespace {

std::string slotRange(std::size_t count) {
    return count == 1 ? "slot 0" : "slots 0 to " + std::to_string(count - 1);
}

// Says how a chain ended when it ended wrong, and marks the cur at fault.
void sayEnd(ArrayModel& m, const ArrayModel::Chain& c, const char* what) {
    const std::size_t n = m.size();
    if (c.cells.empty()) {
        if (c.end == ArrayModel::Chain::End::Outside)
            m.say(std::string(what) + " starts at slot " + std::to_string(c.start) + ", past the array (" +
                  slotRange(n) + ")");
        return;
    }
    const std::size_t last = c.cells.back();
    const std::string from = "slot " + std::to_string(last) + "'s cur";
    switch (c.end) {
        case ArrayModel::Chain::End::Null:
            return;
        case ArrayModel::Chain::End::Outside:
            m.say(std::string(what) + ": " + from + " is " + std::to_string(c.target) + ", past the array (" +
                  slotRange(n) + "); its walk stops there");
            break;
        case ArrayModel::Chain::End::Loop:
            m.say(std::string(what) + " loops: " + from + " leads back to slot " +
                  std::to_string(c.cells[c.loopTo]) + "; its walk stops at slot " + std::to_string(last));
            break;
        case ArrayModel::Chain::End::Meets:
            m.say(std::string(what) + " runs into the list: " + from + " leads to slot " +
                  std::to_string(c.target) + ", which is on the list");
            break;
    }
    m.markWrong(last, m.linkColumn);
}

}  // namespace

void finishStaticList(ArrayModel& m, long long head, bool headGiven) {
    const std::size_t n = m.size();
    if (n == 0) return;
    std::vector<int> seen;
    // The list first, so that a free list running into it is the one said.
    const ArrayModel::Chain& list = m.walkChain("list", DsConfig::lineClr, head, 0, seen);
    sayEnd(m, list, headGiven ? "the list" : "the list (from the last slot)");
    const ArrayModel::Chain& free = m.walkChain("free", colour::kSecondLink, 0, 0, seen);
    sayEnd(m, free, "the free list");
    // The free slots' values are no elements: not shown. Slot 0 heads the
    // free list, the head slot the list; neither holds an element.
    for (std::size_t i = 0; i < n; ++i)
        if (seen[i] == 1) m.states[i] = ArrayModel::State::Unused;
    std::vector<std::size_t> neither;
    for (std::size_t i = 0; i < n; ++i)
        if (seen[i] < 0) neither.push_back(i);
    if (!neither.empty()) {
        std::string text = "on neither list: ";
        for (std::size_t k = 0; k < neither.size() && k < 8; ++k)
            text += (k > 0 ? ", " : "") + std::to_string(neither[k]);
        if (neither.size() > 8) text += " and " + std::to_string(neither.size() - 8) + " more";
        m.notes.push_back(text);
    }
}

}  // namespace arrayread
}  // namespace dsview
