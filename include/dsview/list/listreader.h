// Reads a learner's list (any node with a next pointer to its own type, and
// a prior or prev pointer when doubly linked) into a ListModel.
#pragma once

#include <type_traits>
#include <utility>

#include "dsview/label.h"
#include "dsview/list/chainwalk.h"
#include "dsview/list/listmodel.h"
#include "dsview/nodevalue.h"

namespace dsview {
namespace list_detail {

template <typename N, typename = void>
struct HasNext : std::false_type {};
template <typename N>
struct HasNext<N, std::void_t<decltype(std::declval<const N&>().next)>>
    : std::bool_constant<std::is_convertible_v<decltype(std::declval<const N&>().next), const N*>> {};

template <typename N, typename = void>
struct HasPrior : std::false_type {};
template <typename N>
struct HasPrior<N, std::void_t<decltype(std::declval<const N&>().prior)>>
    : std::bool_constant<std::is_convertible_v<decltype(std::declval<const N&>().prior), const N*>> {};

template <typename N, typename = void>
struct HasPrev : std::false_type {};
template <typename N>
struct HasPrev<N, std::void_t<decltype(std::declval<const N&>().prev)>>
    : std::bool_constant<std::is_convertible_v<decltype(std::declval<const N&>().prev), const N*>> {};

}  // namespace list_detail

// A reader of one record type: fills model from the list at head.
using ListReader = void (*)(const void* head, ListModel& model);

// The links that make a list node; the value is asked for separately, so
// that a node without one gets a message saying so.
template <typename N>
constexpr bool kIsListNode = list_detail::HasNext<N>::value;
template <typename N>
constexpr bool kIsDoublyNode = kIsListNode<N> && (list_detail::HasPrior<N>::value || list_detail::HasPrev<N>::value);

// The back link of a doubly linked node, read as a value: never followed.
template <typename N>
const void* backLinkOf(const N& node) {
    if constexpr (list_detail::HasPrior<N>::value)
        return static_cast<const N*>(node.prior);
    else
        return static_cast<const N*>(node.prev);
}

// Walks the chain from head (not null) along next: each node once, up to a
// null next, the first node again (a circular list), or a node met a second
// time (a loop elsewhere, found without memory of the nodes seen).
template <typename N>
void readList(const N* head, ListModel& model) {
    static_assert(kIsListNode<N>, "dsview: a list node needs a next pointer to its own type");
    constexpr bool doubly = kIsDoublyNode<N>;
    model.doubly = doubly;
    if constexpr (doubly) model.backName = list_detail::HasPrior<N>::value ? "prior" : "prev";
    const N* loopStart = findLoopStart(head);
    // Counted first, so that the model is allocated once, at its size.
    std::size_t count = 1;
    {
        bool seen = false;
        for (const N* p = head; p->next != nullptr && p->next != head; ++count) {
            if (p->next == loopStart && seen) break;
            p = p->next;
            if (p == loopStart) seen = true;
        }
    }
    model.nodes.reserve(count);
    model.labels.reserve(count);
    model.nodes.push_back(head);
    model.labels.add(nodeValue(*head));
    bool loopSeen = false;
    const N* p = head;
    while (p->next != nullptr && p->next != head) {
        if (p->next == loopStart && loopSeen) break;
        const N* before = p;
        p = p->next;
        if (p == loopStart) {
            loopSeen = true;
            model.loopTo = model.nodes.size();
        }
        if constexpr (doubly) {
            if (backLinkOf(*p) != before) model.noteBadBack(model.nodes.size(), backLinkOf(*p));
        }
        model.nodes.push_back(p);
        model.labels.add(nodeValue(*p));
    }
    if (p->next == nullptr)
        model.end = ListModel::End::Null;
    else if (p->next == head)
        model.end = ListModel::End::Circular;
    else
        model.end = ListModel::End::Loop;
    if constexpr (doubly) model.finishBacks(backLinkOf(*head));
}

}  // namespace dsview
