// The reader of a sparse matrix kept as a cross list, recognised by its
// members: rhead and chead (pointers to, or fixed arrays of, pointers to
// nodes with i, j, e, right and down) and mu, nu, tu.
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>

#include "dsview/label.h"
#include "dsview/members.h"
#include "dsview/sparse/crossmodel.h"

namespace dsview {
namespace cross_detail {

// Recognises a cross list at compile time by its members' types, then copies it into a CrossModel.
// readCrossList walks the row heads first and the column heads second, and both walks share one
// table of node addresses, so a node met on both chains gets one number. Each head is followed
// until no unread node is left, and only then does the model's check run, since it needs all the
// links.
DSVIEW_MEMBER_TRAIT(rhead)
DSVIEW_MEMBER_TRAIT(chead)
DSVIEW_MEMBER_TRAIT(mu)
DSVIEW_MEMBER_TRAIT(nu)
DSVIEW_MEMBER_TRAIT(tu)
DSVIEW_MEMBER_TRAIT(i)
DSVIEW_MEMBER_TRAIT(j)
DSVIEW_MEMBER_TRAIT(e)
DSVIEW_MEMBER_TRAIT(right)
DSVIEW_MEMBER_TRAIT(down)

using members::Pointee;
using members::Seq;

// Both links must point to N itself, so one walk can follow right and down alike with a single
// address table.
template <typename N>
constexpr bool kIsNode = std::is_integral_v<typename M_i<N>::type> && std::is_integral_v<typename M_j<N>::type> &&
                         kHasLabel<typename M_e<N>::type> &&
                         std::is_same_v<Pointee<typename M_right<N>::type>, N> &&
                         std::is_same_v<Pointee<typename M_down<N>::type>, N>;

template <typename H>
using HeadNode = Pointee<typename Seq<H>::Elem>;

}  // namespace cross_detail

template <typename M>
constexpr bool kIsCrossList =
    members::Seq<typename cross_detail::M_rhead<M>::type>::ok &&
    std::is_same_v<typename cross_detail::M_rhead<M>::type, typename cross_detail::M_chead<M>::type> &&
    cross_detail::kIsNode<cross_detail::HeadNode<typename cross_detail::M_rhead<M>::type>> &&
    std::is_integral_v<typename cross_detail::M_mu<M>::type> && std::is_integral_v<typename cross_detail::M_tu<M>::type>;

template <typename M>
CrossModel readCrossList(const M& A) {
    using namespace cross_detail;
    using H = typename M_rhead<M>::type;
    using N = HeadNode<H>;
    // The model takes numbers and label text from the record; of the nodes themselves it keeps
    // only their addresses.
    CrossModel m;
    m.rows = static_cast<long long>(A.mu);
    m.cols = static_cast<long long>(A.nu);
    const long long tu = static_cast<long long>(A.tu);
    m.fields.push_back(ArrayModel::Field{"mu", std::to_string(m.rows), ArrayModel::Field::Kind::Value, false});
    m.fields.push_back(ArrayModel::Field{"nu", std::to_string(m.cols), ArrayModel::Field::Kind::Value, false});
    m.fields.push_back(ArrayModel::Field{"tu", std::to_string(tu), ArrayModel::Field::Kind::Value, false});
    const auto* rhead = Seq<H>::data(A.rhead);
    const auto* chead = Seq<H>::data(A.chead);
    m.rowHeadsNull = rhead == nullptr;
    m.colHeadsNull = chead == nullptr;
    // Rows 1..mu as far as a fixed array holds them.
    const auto heads = [&](long long want) {
        // Index 0 is not a row, so a fixed array of 5 heads holds rows 1 to 4: a count of 6 is cut
        // to 4. A negative count gives 0. Behind a pointer the count is taken as it stands.
        const long long extent = Seq<H>::kExtent;
        return static_cast<std::size_t>(std::max(0LL, extent >= 0 ? std::min(want, extent - 1) : want));
    };
    std::unordered_map<const N*, int> ids;
    std::vector<const N*> pending;
    const auto idOf = [&](const N* p) {
        if (p == nullptr) return -1;
        // The next free index is offered as the number; emplace keeps the old one if the address
        // is known. A node is thus queued once, and chains that loop still come to an end.
        const auto found = ids.emplace(p, static_cast<int>(m.nodes.size()));
        if (found.second) {
            CrossModel::Node node;
            node.i = static_cast<long long>(p->i);
            node.j = static_cast<long long>(p->j);
            node.e = labelOf(p->e);
            m.nodes.push_back(node);
            m.addresses.push_back(p);
            pending.push_back(p);
        }
        return found.first->second;
    };
    const auto readPending = [&] {
        while (!pending.empty()) {
            const N* p = pending.back();
            pending.pop_back();
            const int id = ids[p];
            // Both links are numbered before nodes is indexed, because idOf may grow the vector
            // and move its elements.
            const int right = idOf(p->right);
            const int down = idOf(p->down);
            m.nodes[static_cast<std::size_t>(id)].right.node = right;
            m.nodes[static_cast<std::size_t>(id)].down.node = down;
        }
    };
    if (rhead != nullptr)
        for (std::size_t r = 0; r < heads(m.rows); ++r) {
            // A null head is stored too, as -1, so that index r stays row r + 1.
            m.rowHeads.push_back(CrossModel::Link{idOf(rhead[r + 1]), false});
            readPending();
        }
    if (chead != nullptr)
        for (std::size_t c = 0; c < heads(m.cols); ++c) {
            m.colHeads.push_back(CrossModel::Link{idOf(chead[c + 1]), false});
            readPending();
        }
    m.check(tu);
    return m;
}

}  // namespace dsview
