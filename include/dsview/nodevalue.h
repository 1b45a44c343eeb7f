// The value of a learner's node or vertex: its first member among data,
// val, value, key and elem, found by the members the record has.
#pragma once

#include <type_traits>
#include <utility>

namespace dsview {
namespace value_detail {

#define DSVIEW_MEMBER_TEST(name)                                                                   \
    template <typename N, typename = void>                                                         \
    struct Has_##name : std::false_type {};                                                        \
    template <typename N>                                                                          \
    struct Has_##name<N, std::void_t<decltype(std::declval<const N&>().name)>> : std::true_type {};
DSVIEW_MEMBER_TEST(data)
DSVIEW_MEMBER_TEST(val)
DSVIEW_MEMBER_TEST(value)
DSVIEW_MEMBER_TEST(key)
DSVIEW_MEMBER_TEST(elem)
#undef DSVIEW_MEMBER_TEST

}  // namespace value_detail

template <typename N>
constexpr bool kHasValue = value_detail::Has_data<N>::value || value_detail::Has_val<N>::value ||
                           value_detail::Has_value<N>::value || value_detail::Has_key<N>::value ||
                           value_detail::Has_elem<N>::value;

// The node's value member, by reference (a fixed array stays an array).
template <typename N>
const auto& nodeValue(const N& node) {
    using namespace value_detail;
    if constexpr (Has_data<N>::value)
        return node.data;
    else if constexpr (Has_val<N>::value)
        return node.val;
    else if constexpr (Has_value<N>::value)
        return node.value;
    else if constexpr (Has_key<N>::value)
        return node.key;
    else if constexpr (Has_elem<N>::value)
        return node.elem;
    else {
        static_assert(kHasValue<N>, "dsview: the node has no value member (data, val, value, key or elem)");
        return node;
    }
}

// The name of that member, as the storage views write it.
template <typename N>
constexpr const char* valueName() {
    using namespace value_detail;
    if constexpr (Has_data<N>::value)
        return "data";
    else if constexpr (Has_val<N>::value)
        return "val";
    else if constexpr (Has_value<N>::value)
        return "value";
    else if constexpr (Has_key<N>::value)
        return "key";
    else
        return "elem";
}

}  // namespace dsview
