// What the readers of structures kept in arrays share: the members they
// look for, how many cells an array of the record holds, and the filling
// of a model's cells from the program's array. Nothing here knows a record
// type; the readers (seqreader.h and the others) are templates over the
// members a record has.
#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <type_traits>

#include "dsview/array/arraymodel.h"
#include "dsview/label.h"
#include "dsview/members.h"

namespace dsview {
namespace array_detail {

DSVIEW_MEMBER_TRAIT(elem)
DSVIEW_MEMBER_TRAIT(data)
DSVIEW_MEMBER_TRAIT(length)
DSVIEW_MEMBER_TRAIT(listsize)
DSVIEW_MEMBER_TRAIT(base)
DSVIEW_MEMBER_TRAIT(top)
DSVIEW_MEMBER_TRAIT(stacksize)
DSVIEW_MEMBER_TRAIT(front)
DSVIEW_MEMBER_TRAIT(rear)
DSVIEW_MEMBER_TRAIT(queuesize)
DSVIEW_MEMBER_TRAIT(maxsize)
DSVIEW_MEMBER_TRAIT(maxSize)
DSVIEW_MEMBER_TRAIT(capacity)
DSVIEW_MEMBER_TRAIT(ch)
DSVIEW_MEMBER_TRAIT(next)
DSVIEW_MEMBER_TRAIT(cur)

using members::Absent;
using members::Pointee;
using members::Seq;

template <typename T>
constexpr bool kIsIndex = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// A member that holds cells: a fixed array, a std::array or a pointer (not
// a pointer to char, which is a string), of elements with a label.
template <typename S>
constexpr bool kIsCellsMember = Seq<S>::ok && !Seq<S>::vector && kHasLabel<typename Seq<S>::Elem>;

// The record's capacity member, the first of listsize, stacksize,
// queuesize, maxsize, maxSize and capacity it has: its name and value
// (-1 when it has none).
template <typename R>
constexpr const char* capacityName() {
    if constexpr (kIsIndex<typename M_listsize<R>::type>)
        return "listsize";
    else if constexpr (kIsIndex<typename M_stacksize<R>::type>)
        return "stacksize";
    else if constexpr (kIsIndex<typename M_queuesize<R>::type>)
        return "queuesize";
    else if constexpr (kIsIndex<typename M_maxsize<R>::type>)
        return "maxsize";
    else if constexpr (kIsIndex<typename M_maxSize<R>::type>)
        return "maxSize";
    else if constexpr (kIsIndex<typename M_capacity<R>::type>)
        return "capacity";
    else
        return nullptr;
}
template <typename R>
long long capacityOf(const R& r) {
    if constexpr (kIsIndex<typename M_listsize<R>::type>)
        return static_cast<long long>(r.listsize);
    else if constexpr (kIsIndex<typename M_stacksize<R>::type>)
        return static_cast<long long>(r.stacksize);
    else if constexpr (kIsIndex<typename M_queuesize<R>::type>)
        return static_cast<long long>(r.queuesize);
    else if constexpr (kIsIndex<typename M_maxsize<R>::type>)
        return static_cast<long long>(r.maxsize);
    else if constexpr (kIsIndex<typename M_maxSize<R>::type>)
        return static_cast<long long>(r.maxSize);
    else if constexpr (kIsIndex<typename M_capacity<R>::type>)
        return static_cast<long long>(r.capacity);
    else
        return -1;
}

}  // namespace array_detail

namespace arrayread {

// The most cells a model holds: a capacity beyond it (an unset one, most
// likely) is said and only this many cells are shown.
constexpr long long kMostCells = 1LL << 21;

// The cells to show of an array of `capacity` (-1: unknown) with `used`
// of them in use: the capacity, limited to kMostCells (said, naming the
// capacity's field) but never below what is used and readable.
std::size_t cellCount(ArrayModel& m, long long capacity, long long used, const char* capacityName);

// The field of a member that holds the cells: its caption for a fixed
// array ("elem[100]"), else a pointer or a null pointer.
void addCellsField(ArrayModel& m, const char* name, bool fixed, long long extent, bool null);

// One label a cell into column c: the value of each cell the model's
// states say is used, an empty label for the others (which are not read).
template <typename T>
void fillCells(const ArrayModel& m, ArrayModel::Column& c, const T* cells, std::size_t count) {
    c.labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (m.states[i] == ArrayModel::State::Used && cells != nullptr)
            c.labels.add(cells[i]);
        else
            c.labels.addText("");
    }
}

// The cells of a model: count of them, the first `used` in use, the rest
// unused; their values from cells (null: none read), which is where they
// lie in the program.
template <typename T>
void readCells(ArrayModel& m, const char* name, const T* cells, std::size_t count, std::size_t used) {
    m.states.assign(count, ArrayModel::State::Unused);
    for (std::size_t i = 0; i < used && i < count; ++i)
        m.states[i] = ArrayModel::State::Used;
    fillCells(m, m.addColumn(name), cells, count);
    m.address = cells;
    m.stride = sizeof(T);
}

// Says why and marks the record's field red.
void wrongField(ArrayModel& m, const char* field, const std::string& why);

// A character cell's label: the character (a NUL as \0), whatever type holds it.
std::string charLabel(long long c);

}  // namespace arrayread
}  // namespace dsview
