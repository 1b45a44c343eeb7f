// The reader of a generalised list, recognised by its node's members: tag
// (ATOM 0 or LIST 1, as the textbook's ElemTag numbers them) and atom, with
// ptr.hp and ptr.tp (the head-tail form, a union of atom and ptr) or hp and
// tp (the extended form, tp on every node). A node whose tag is neither is
// drawn red and not followed: which member of its union holds is unknown.
#pragma once

#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dsview/glist/glistmodel.h"
#include "dsview/label.h"
#include "dsview/members.h"

namespace dsview {
namespace glist_detail {

DSVIEW_MEMBER_TRAIT(tag)
DSVIEW_MEMBER_TRAIT(atom)
DSVIEW_MEMBER_TRAIT(ptr)
DSVIEW_MEMBER_TRAIT(hp)
DSVIEW_MEMBER_TRAIT(tp)

using members::Pointee;

template <typename T>
constexpr bool kIsTag = std::is_integral_v<T> || std::is_enum_v<T>;

template <typename N>
constexpr bool kHeadTail = std::is_same_v<Pointee<typename M_hp<typename M_ptr<N>::type>::type>, N> &&
                           std::is_same_v<Pointee<typename M_tp<typename M_ptr<N>::type>::type>, N>;
template <typename N>
constexpr bool kExtended = std::is_same_v<Pointee<typename M_hp<N>::type>, N> &&
                           std::is_same_v<Pointee<typename M_tp<N>::type>, N>;

// A tag read as the bytes it holds: an enum whose value is neither of its
// enumerators (the slip looked for) may not be read as the enum.
template <typename T>
long long tagValue(const T& tag) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> bytes;
        std::memcpy(&bytes, &tag, sizeof bytes);
        return static_cast<long long>(bytes);
    } else {
        return static_cast<long long>(tag);
    }
}

}  // namespace glist_detail

template <typename N>
constexpr bool kIsGListNode = glist_detail::kIsTag<typename glist_detail::M_tag<N>::type> &&
                              kHasLabel<typename glist_detail::M_atom<N>::type> &&
                              (glist_detail::kHeadTail<N> || glist_detail::kExtended<N>);

// The list from root (not null), each node read once.
template <typename N>
GListModel readGList(const N* root) {
    using namespace glist_detail;
    constexpr bool extended = !kHeadTail<N>;
    GListModel m;
    m.extended = extended;
    std::unordered_map<const N*, int> ids;
    std::vector<const N*> pending;
    const auto idOf = [&](const N* p) {
        if (p == nullptr) return -1;
        const auto found = ids.emplace(p, static_cast<int>(m.nodes.size()));
        if (found.second) {
            m.nodes.emplace_back();
            m.addresses.push_back(p);
            pending.push_back(p);
        }
        return found.first->second;
    };
    idOf(root);
    while (!pending.empty()) {
        const N* p = pending.back();
        pending.pop_back();
        const int id = ids[p];
        GListModel::Node node;
        node.tag = tagValue(p->tag);
        if (node.tag == GListModel::kAtom) {
            node.atom = labelOf(p->atom);
            if constexpr (extended) node.tp = idOf(p->tp);
        } else if (node.tag == GListModel::kList) {
            if constexpr (extended) {
                node.hp = idOf(p->hp);
                node.tp = idOf(p->tp);
            } else {
                node.hp = idOf(p->ptr.hp);
                node.tp = idOf(p->ptr.tp);
            }
        } else {
            node.tagWrong = true;
        }
        m.nodes[static_cast<std::size_t>(id)] = std::move(node);
    }
    m.finish();
    return m;
}

}  // namespace dsview
