// What the readers of a learner's records ask of a type: whether it has a
// member of a given name and its declared type, what a pointer points to,
// and how a member that holds several elements (a fixed array, a
// std::array, a std::vector or a pointer) is read.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

// M_x<T> in the namespace where it is written: whether T has a member x
// (has) and its declared type (type; Absent when there is none).
#define DSVIEW_MEMBER_TRAIT(name)                                                           \
    template <typename T, typename = void>                                                  \
    struct M_##name {                                                                       \
        static constexpr bool has = false;                                                  \
        using type = ::dsview::members::Absent;                                             \
    };                                                                                      \
    template <typename T>                                                                   \
    struct M_##name<T, std::void_t<decltype(std::declval<const T&>().name)>> {              \
        static constexpr bool has = true;                                                   \
        using type = std::remove_cv_t<decltype(std::declval<const T&>().name)>;             \
    };

namespace dsview {
namespace members {

// Stands for a type that is not there (the pointee of a member that is no
// pointer), so that the traits can still be asked about it.
struct Absent {};

// What a pointer type points to (Absent for any other type).
template <typename P>
using Pointee = std::conditional_t<std::is_pointer_v<P>, std::remove_cv_t<std::remove_pointer_t<P>>, Absent>;

// ---- sequences: a fixed array, a std::array, a std::vector or a pointer -----
//
// extent(s): the elements it holds, -1 for a pointer (as many as the record
// says); data(s): its first element (null for a null pointer).
template <typename S>
struct Seq {
    static constexpr bool ok = false, fixed = false, vector = false;
    static constexpr int kExtent = -1;
    using Elem = Absent;
};
template <typename T, std::size_t N>
struct Seq<T[N]> {
    static constexpr bool ok = true, fixed = true, vector = false;
    static constexpr int kExtent = N > INT_MAX ? INT_MAX : static_cast<int>(N);
    using Elem = std::remove_cv_t<T>;
    static int extent(const T (&)[N]) { return kExtent; }
    static const T* data(const T (&s)[N]) { return s; }
};
template <typename T, std::size_t N>
struct Seq<std::array<T, N>> {
    static constexpr bool ok = true, fixed = true, vector = false;
    static constexpr int kExtent = N > INT_MAX ? INT_MAX : static_cast<int>(N);
    using Elem = std::remove_cv_t<T>;
    static int extent(const std::array<T, N>&) { return kExtent; }
    static const T* data(const std::array<T, N>& s) { return s.data(); }
};
template <typename T>
struct Seq<T*> {
    static constexpr bool ok = true, fixed = false, vector = false;
    static constexpr int kExtent = -1;
    using Elem = std::remove_cv_t<T>;
    static int extent(const T*) { return -1; }
    static const T* data(const T* s) { return s; }
};
template <typename T, typename Alloc>
struct Seq<std::vector<T, Alloc>> {
    // A vector<bool> keeps no array of bools to point into.
    static constexpr bool ok = !std::is_same_v<T, bool>, fixed = false, vector = true;
    static constexpr int kExtent = -1;
    using Elem = std::remove_cv_t<T>;
    static int extent(const std::vector<T, Alloc>& s) {
        return s.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(s.size());
    }
    static const T* data(const std::vector<T, Alloc>& s) { return s.data(); }
};

// The smaller of two extents, -1 standing for no limit.
constexpr int smallerExtent(int a, int b) {
    return a < 0 ? b : b < 0 ? a : (a < b ? a : b);
}

}  // namespace members
}  // namespace dsview
