// The readers of the sequential structures, recognised by their members:
//   sequential list  elem or data (a pointer or a fixed array) and length,
//                    with listsize (or another capacity member) for a pointer
//   sequential stack base and top pointers with stacksize; or top an index
//                    (-1 for an empty stack) into data, elem or base
//   circular queue   front and rear indices into base, data or elem, and a
//                    capacity: a fixed array's, a member's, or one given
//   heap string      ch (a pointer to char) and length
// and plain arrays: any array of values, an unsigned char array whose cell
// 0 holds the length (SString), a char array holding a text up to its NUL.
// Each reads the record into an ArrayModel and names what is wrong with it.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "dsview/array/cellreader.h"

namespace dsview {
namespace array_detail {

// The member that holds a structure's cells, the first of elem, data and
// base that can (0: none).
template <typename R>
constexpr int cellsMemberOf() {
    if constexpr (kIsCellsMember<typename M_elem<R>::type>)
        return 1;
    else if constexpr (kIsCellsMember<typename M_data<R>::type>)
        return 2;
    else if constexpr (kIsCellsMember<typename M_base<R>::type>)
        return 3;
    else
        return 0;
}
template <typename R, int K = cellsMemberOf<R>()>
struct CellsMember {
    using Type = Absent;
};
template <typename R>
struct CellsMember<R, 1> {
    using Type = typename M_elem<R>::type;
    static constexpr const char* kName = "elem";
    static const Type& get(const R& r) { return r.elem; }
};
template <typename R>
struct CellsMember<R, 2> {
    using Type = typename M_data<R>::type;
    static constexpr const char* kName = "data";
    static const Type& get(const R& r) { return r.data; }
};
template <typename R>
struct CellsMember<R, 3> {
    using Type = typename M_base<R>::type;
    static constexpr const char* kName = "base";
    static const Type& get(const R& r) { return r.base; }
};

template <typename T>
constexpr bool kIsCharPointer =
    std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>;

template <typename R>
constexpr bool kHasQueueIndices = kIsIndex<typename M_front<R>::type> && kIsIndex<typename M_rear<R>::type>;

// A stack of two pointers into one array of values.
template <typename R>
constexpr bool kIsPointerStack = std::is_pointer_v<typename M_base<R>::type> &&
                                 std::is_same_v<typename M_top<R>::type, typename M_base<R>::type> &&
                                 kHasLabel<Pointee<typename M_base<R>::type>>;

}  // namespace array_detail

template <typename R>
constexpr bool kIsSeqQueue = array_detail::kHasQueueIndices<R> && array_detail::cellsMemberOf<R>() != 0;
template <typename R>
constexpr bool kIsSeqStack =
    !kIsSeqQueue<R> && (array_detail::kIsPointerStack<R> || (array_detail::kIsIndex<typename array_detail::M_top<R>::type> &&
                                                             array_detail::cellsMemberOf<R>() != 0));
template <typename R>
constexpr bool kIsHString = array_detail::kIsCharPointer<typename array_detail::M_ch<R>::type> &&
                            array_detail::kIsIndex<typename array_detail::M_length<R>::type>;
template <typename R>
constexpr bool kIsSeqList = !kIsSeqQueue<R> && !kIsSeqStack<R> && !kIsHString<R> &&
                            !array_detail::M_next<R>::has && array_detail::cellsMemberOf<R>() != 0 &&
                            array_detail::cellsMemberOf<R>() != 3 &&
                            array_detail::kIsIndex<typename array_detail::M_length<R>::type>;
// A circular queue kept through a pointer, with no member for its
// capacity: the capacity must be given (show(Q, MAXQSIZE)).
template <typename R>
constexpr bool kQueueNeedsCapacity =
    kIsSeqQueue<R> && !members::Seq<typename array_detail::CellsMember<R>::Type>::fixed &&
    array_detail::capacityName<R>() == nullptr;

namespace arrayread {

// The cells of a record's cells member: where they lie, and how many a
// fixed array holds (-1 for a pointer).
template <typename R>
struct Cells {
    using M = array_detail::CellsMember<R>;
    using S = members::Seq<typename M::Type>;
    using Elem = typename S::Elem;
    const Elem* first;
    long long extent;
    static constexpr bool kFixed = S::fixed;
    static constexpr const char* kName = M::kName;
    explicit Cells(const R& r) : first(S::data(M::get(r))), extent(S::extent(M::get(r))) {}
};

// The parts of each reader that do not depend on the record type.
void finishSeqList(ArrayModel& m, const char* cellsName, long long length, long long capacity,
                   const char* capacityName, bool cellsNull);
void finishPointerStack(ArrayModel& m, long long height, bool baseNull, const char* capacityName);
void finishIndexStack(ArrayModel& m, long long top, long long capacity);
void finishQueue(ArrayModel& m, long long front, long long rear, const char* capacityName);

}  // namespace arrayread

// A sequential list: the cells of its capacity, the first length in use.
template <typename R>
ArrayModel readSeqList(const R& L) {
    using namespace array_detail;
    ArrayModel m;
    m.kind = "sequential list";
    const arrayread::Cells<R> cells(L);
    const long long length = static_cast<long long>(L.length);
    constexpr const char* capName = capacityName<R>();
    const long long capacity = cells.kFixed ? cells.extent : capacityOf(L);
    arrayread::addCellsField(m, cells.kName, cells.kFixed, cells.extent, cells.first == nullptr);
    m.addField("length", std::to_string(length));
    if constexpr (capName != nullptr) m.addField(capName, std::to_string(capacityOf(L)));
    const std::size_t count =
        cells.first == nullptr ? 0 : arrayread::cellCount(m, capacity, length, capName ? capName : cells.kName);
    const std::size_t used = static_cast<std::size_t>(std::max(0LL, std::min<long long>(length, count)));
    arrayread::readCells(m, cells.kName, cells.first, count, used);
    if (cells.kFixed && capName != nullptr && capacityOf(L) > cells.extent)
        arrayread::wrongField(m, capName,
                              std::string(capName) + " is " + std::to_string(capacityOf(L)) + " but " +
                                  cells.kName + " holds " + std::to_string(cells.extent) + " cells");
    arrayread::finishSeqList(m, cells.kName, length, capacity, cells.kFixed ? nullptr : capName,
                             cells.first == nullptr);
    return m;
}

// A sequential stack: base at cell 0, top at the next free cell (pointers),
// or top at the top element (an index, -1 when empty).
template <typename R>
ArrayModel readSeqStack(const R& S) {
    using namespace array_detail;
    ArrayModel m;
    m.kind = "sequential stack";
    m.shape = ArrayModel::Shape::Column;
    constexpr const char* capName = capacityName<R>();
    if constexpr (kIsPointerStack<R>) {
        using T = Pointee<typename M_base<R>::type>;
        const T* base = S.base;
        const T* top = S.top;
        // Pointers into one array are compared by address, never followed.
        const long long height =
            (static_cast<long long>(reinterpret_cast<std::uintptr_t>(top)) -
             static_cast<long long>(reinterpret_cast<std::uintptr_t>(base))) /
            static_cast<long long>(sizeof(T));
        // base and top point at their cells; a null one is a field of its own.
        if (base == nullptr) m.addField("base", "", ArrayModel::Field::Kind::Null);
        if (top == nullptr) m.addField("top", "", ArrayModel::Field::Kind::Null);
        if constexpr (capName != nullptr) m.addField(capName, std::to_string(capacityOf(S)));
        const long long capacity = capName != nullptr ? capacityOf(S) : height;
        const std::size_t count = base == nullptr ? 0 : arrayread::cellCount(m, capacity, height, capName);
        const std::size_t used = static_cast<std::size_t>(std::max(0LL, std::min<long long>(height, count)));
        arrayread::readCells(m, "base", base, count, used);
        arrayread::finishPointerStack(m, height, base == nullptr, capName);
    } else {
        const arrayread::Cells<R> cells(S);
        const long long top = static_cast<long long>(S.top);
        const long long capacity = cells.kFixed ? cells.extent : capacityOf(S);
        arrayread::addCellsField(m, cells.kName, cells.kFixed, cells.extent, cells.first == nullptr);
        m.addField("top", std::to_string(top));
        if constexpr (capName != nullptr) m.addField(capName, std::to_string(capacityOf(S)));
        const std::size_t count =
            cells.first == nullptr ? 0 : arrayread::cellCount(m, capacity, top + 1, capName ? capName : cells.kName);
        const std::size_t used = static_cast<std::size_t>(std::max(0LL, std::min<long long>(top + 1, count)));
        arrayread::readCells(m, cells.kName, cells.first, count, used);
        arrayread::finishIndexStack(m, top, capacity < 0 ? static_cast<long long>(count) : capacity);
    }
    return m;
}

// A circular queue: its cells as a row, those from front up to rear
// (modulo the capacity) in use. given: the capacity when the record keeps
// its cells through a pointer and holds none (-1 otherwise).
template <typename R>
ArrayModel readSeqQueue(const R& Q, long long given = -1) {
    using namespace array_detail;
    ArrayModel m;
    m.kind = "circular queue";
    m.ring = true;
    const arrayread::Cells<R> cells(Q);
    constexpr const char* capName = capacityName<R>();
    long long capacity = given;
    if (cells.kFixed) capacity = cells.extent;
    if constexpr (capName != nullptr) capacity = capacityOf(Q);
    const long long front = static_cast<long long>(Q.front);
    const long long rear = static_cast<long long>(Q.rear);
    arrayread::addCellsField(m, cells.kName, cells.kFixed, cells.extent, cells.first == nullptr);
    m.addField("front", std::to_string(front));
    m.addField("rear", std::to_string(rear));
    if constexpr (capName != nullptr)
        m.addField(capName, std::to_string(capacity));
    else
        m.addField("MAXQSIZE", std::to_string(capacity));
    const std::size_t count = cells.first == nullptr ? 0 : arrayread::cellCount(m, capacity, 0, capName);
    m.states.assign(count, ArrayModel::State::Unused);
    const auto in = [&](long long i) { return i >= 0 && i < static_cast<long long>(count); };
    if (in(front) && in(rear))
        for (long long i = front; i != rear; i = (i + 1) % static_cast<long long>(count))
            m.states[static_cast<std::size_t>(i)] = ArrayModel::State::Used;
    arrayread::fillCells(m, m.addColumn(cells.kName), cells.first, count);
    m.address = cells.first;
    m.stride = sizeof(typename arrayread::Cells<R>::Elem);
    arrayread::finishQueue(m, front, rear, capName != nullptr ? capName : "MAXQSIZE");
    return m;
}

// A heap string: length characters at ch.
template <typename R>
ArrayModel readHString(const R& S) {
    ArrayModel m;
    m.kind = "string";
    const char* ch = S.ch;
    const long long length = static_cast<long long>(S.length);
    m.addField("ch", "", ch == nullptr ? ArrayModel::Field::Kind::Null : ArrayModel::Field::Kind::Pointer);
    m.addField("length", std::to_string(length));
    const std::size_t count = ch == nullptr ? 0 : arrayread::cellCount(m, length, length, "length");
    m.states.assign(count, ArrayModel::State::Used);
    ArrayModel::Column& c = m.addColumn("ch");
    c.labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        c.labels.addText(arrayread::charLabel(static_cast<unsigned char>(ch[i])));
    m.address = ch;
    m.stride = 1;
    if (length < 0) arrayread::wrongField(m, "length", "length is " + std::to_string(length) + ": a length is never negative");
    if (ch == nullptr && length > 0)
        arrayread::wrongField(m, "length", "ch is NULL but length is " + std::to_string(length));
    return m;
}

// A fixed array of unsigned char whose cell 0 holds the length (SString).
template <typename T, std::size_t N>
ArrayModel readSString(const T (&S)[N]) {
    ArrayModel m;
    m.kind = "string";
    const long long length = static_cast<long long>(S[0]);
    m.addField("S[0] (length)", std::to_string(length), ArrayModel::Field::Kind::Value, length > static_cast<long long>(N) - 1);
    m.states.assign(N, ArrayModel::State::Unused);
    for (std::size_t i = 0; i < N && static_cast<long long>(i) <= length; ++i)
        m.states[i] = ArrayModel::State::Used;
    ArrayModel::Column& c = m.addColumn("S");
    c.labels.reserve(N);
    for (std::size_t i = 0; i < N; ++i) {
        if (m.states[i] != ArrayModel::State::Used)
            c.labels.addText("");
        else if (i == 0)
            c.labels.add(length);
        else
            c.labels.addText(arrayread::charLabel(static_cast<long long>(S[i])));
    }
    m.address = S;
    m.stride = sizeof(T);
    if (length > static_cast<long long>(N) - 1) {
        m.markWrong(0, 0);
        m.pointers.push_back(ArrayModel::Pointer{"length", length + 1, true, "S[0] = " + std::to_string(length)});
        m.say("S[0], the length, is " + std::to_string(length) + " but the string holds " + std::to_string(N - 1) +
              " characters after it");
    }
    return m;
}

// A text in n chars, up to its NUL (shown as \0); the cells after it are
// unused.
ArrayModel readText(const char* s, std::size_t n);

// A text in a char array.
template <std::size_t N>
ArrayModel readCharArray(const char (&s)[N]) {
    return readText(s, N);
}

// n values from a, all in use.
template <typename T>
ArrayModel readPlainArray(const T* a, long long n, const char* kind = "array") {
    ArrayModel m;
    m.kind = kind;
    const std::size_t count = a == nullptr ? 0 : arrayread::cellCount(m, n, n, "n");
    arrayread::readCells(m, "a", a, count, count);
    return m;
}

}  // namespace dsview
