// The static linked list: an array of slots with data and cur (the
// textbook's component and SLinkList), its chains linked by index with 0 as
// their end. The free list starts from slot 0; the list from the head slot
// the program keeps (show(space, S)) or, given none, from the last slot,
// whose cur leads to the first element.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dsview/array/cellreader.h"

namespace dsview {

template <typename E>
constexpr bool kIsStaticSlot = array_detail::M_data<E>::has && array_detail::kIsIndex<typename array_detail::M_cur<E>::type> &&
                               kHasLabel<typename array_detail::M_data<E>::type>;

namespace arrayread {

// After the cells: walks the list from head and the free list from slot 0,
// says what is wrong with them, and sets which slots are in use.
void finishStaticList(ArrayModel& m, long long head, bool headGiven);

}  // namespace arrayread

// count slots of space; head: the list's head slot (-1: the last slot).
template <typename E>
ArrayModel readStaticList(const E* space, std::size_t count, long long head = -1) {
    ArrayModel m;
    m.kind = "static linked list";
    m.shape = ArrayModel::Shape::Table;
    m.states.assign(count, ArrayModel::State::Used);
    m.links.resize(count);
    ArrayModel::Column& data = m.addColumn("data");
    data.labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        data.labels.add(space[i].data);
    ArrayModel::Column& cur = m.addColumn("cur");
    cur.labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m.links[i] = static_cast<long long>(space[i].cur);
        cur.labels.add(m.links[i]);
    }
    m.linkColumn = 1;
    m.address = space;
    m.stride = sizeof(E);
    const bool given = head >= 0;
    arrayread::finishStaticList(m, given ? head : static_cast<long long>(count) - 1, given);
    return m;
}

}  // namespace dsview
