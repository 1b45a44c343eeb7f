// The standard containers a C++ learner uses, read by their contents:
// std::vector (its size in use, the rest of its capacity unused),
// std::array, std::deque and std::string as a row; std::stack as a column
// with its top; std::queue as a row from front to back.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <queue>
#include <stack>
#include <string>
#include <type_traits>
#include <vector>

#include "dsview/array/cellreader.h"

namespace dsview {
namespace array_detail {

// Turns a standard container into an ArrayModel by its type. ContainerKind maps the type to a
// number at compile time, 0 for a type it does not know, and readContainer picks its branch from
// that number, so each instantiation compiles only the calls its container has. Contiguous
// elements go through arrayread::readCells or are labelled in place, which also records their
// address and stride; the others go through readRange, which walks an iterator and leaves both
// unset.
template <typename T>
struct ContainerKind {
    static constexpr int value = 0;
};
template <typename T, typename A>
struct ContainerKind<std::vector<T, A>> {
    static constexpr int value = 1;
};
template <typename T, std::size_t N>
struct ContainerKind<std::array<T, N>> {
    static constexpr int value = 2;
};
template <typename T, typename A>
struct ContainerKind<std::deque<T, A>> {
    static constexpr int value = 3;
};
template <typename T, typename C>
struct ContainerKind<std::stack<T, C>> {
    static constexpr int value = 4;
};
template <typename T, typename C>
struct ContainerKind<std::queue<T, C>> {
    static constexpr int value = 5;
};
// Matches strings of char only, with any traits and allocator; a std::wstring stays kind 0.
template <typename Tr, typename A>
struct ContainerKind<std::basic_string<char, Tr, A>> {
    static constexpr int value = 6;
};

// The container an adaptor keeps its elements in (its protected c).
template <typename Adaptor>
struct Underlying : Adaptor {
    // Naming c through the derived class passes the protected check, yet the result is a pointer
    // to a member of Adaptor, so it applies to a plain adaptor without a cast or a copy.
    static const typename Adaptor::container_type& of(const Adaptor& a) { return a.*(&Underlying::c); }
};

// Labels of the elements from first to last, in use.
template <typename It>
void readRange(ArrayModel& m, const char* name, It first, std::size_t count) {
    m.states.assign(count, ArrayModel::State::Used);
    ArrayModel::Column& c = m.addColumn(name);
    c.labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i, ++first)
        c.labels.add(*first);
}

}  // namespace array_detail

namespace array_detail {
// The defaulted bool keeps C::value_type from being named for a type such as int, which has none:
// that gives false instead of a compile error.
template <typename C, bool = (ContainerKind<C>::value != 0)>
struct LabelledContainer : std::false_type {};
template <typename C>
struct LabelledContainer<C, true> : std::bool_constant<kHasLabel<typename C::value_type>> {};
}  // namespace array_detail

template <typename C>
constexpr bool kIsContainerArray = array_detail::LabelledContainer<C>::value;

template <typename C>
ArrayModel readContainer(const C& c) {
    using namespace array_detail;
    constexpr int kind = ContainerKind<C>::value;
    ArrayModel m;
    if constexpr (kind == 1) {
        m.kind = "vector";
        m.addField("size", std::to_string(c.size()));
        m.addField("capacity", std::to_string(c.capacity()));
        // A std::vector<bool> packs its elements and has no data() to read cells from, so it goes
        // by iterator and its spare capacity gets no cells.
        if constexpr (std::is_same_v<typename C::value_type, bool>) {
            readRange(m, "v", c.begin(), c.size());
        } else {
            // The capacity beyond the size is room, not elements: not read.
            const std::size_t count =
                arrayread::cellCount(m, static_cast<long long>(c.capacity()), static_cast<long long>(c.size()),
                                     "capacity");
            // With size 3 and capacity 4, cells 0 to 2 are used and cell 3 gets an empty label.
            arrayread::readCells(m, "v", c.data(), count, c.size());
        }
    } else if constexpr (kind == 2) {
        m.kind = "array";
        m.addField("size", std::to_string(c.size()));
        arrayread::readCells(m, "a", c.data(), c.size(), c.size());
    } else if constexpr (kind == 3) {
        m.kind = "deque";
        m.addField("size", std::to_string(c.size()));
        readRange(m, "d", c.begin(), c.size());
    } else if constexpr (kind == 4) {
        m.kind = "stack";
        m.shape = ArrayModel::Shape::Column;
        const auto& under = Underlying<C>::of(c);
        m.addField("size", std::to_string(c.size()));
        readRange(m, "s", under.begin(), under.size());
        // A stack pushes at the back of its container, so the top is the last cell: index 2 for
        // three elements. An empty one would give -1, hence the test.
        if (!c.empty()) m.pointers.push_back(ArrayModel::Pointer{"top", static_cast<long long>(c.size()) - 1, false, ""});
        if (c.empty()) m.notes.push_back("empty");
    } else if constexpr (kind == 5) {
        m.kind = "queue";
        const auto& under = Underlying<C>::of(c);
        m.addField("size", std::to_string(c.size()));
        readRange(m, "q", under.begin(), under.size());
        if (!c.empty()) {
            // A queue pops at cell 0 and pushes at the end; with one element both pointers name
            // cell 0.
            m.pointers.push_back(ArrayModel::Pointer{"front", 0, false, ""});
            m.pointers.push_back(ArrayModel::Pointer{"back", static_cast<long long>(c.size()) - 1, false, ""});
        } else {
            m.notes.push_back("empty");
        }
    } else {
        m.kind = "string";
        m.addField("size", std::to_string(c.size()));
        m.states.assign(c.size(), ArrayModel::State::Used);
        ArrayModel::Column& col = m.addColumn("s");
        col.labels.reserve(c.size());
        // Where char is signed, byte 0xE9 would arrive as -23; the cast makes it 233.
        for (char ch : c)
            col.labels.addText(arrayread::charLabel(static_cast<unsigned char>(ch)));
        m.address = c.data();
        m.stride = 1;
    }
    return m;
}

}  // namespace dsview
