// The readers of the linked structures a record holds, recognised by its
// members:
//   linked stack   top, a pointer to a node with next (and count, when
//                  there is one): the chain down from top
//   linked queue   front and rear, pointers to nodes with next: the chain
//                  from front (its head node) with front and rear on it
//   block string   head and tail, pointers to chunks of ch[CHUNKSIZE] with
//                  next, and curlen: the chunks with their characters, the
//                  fill character after the text as it stands
// Each walks the chain once (a loop is found without memory of the nodes
// seen) and names what is wrong with it.
#pragma once

#include <string>
#include <type_traits>

#include "dsview/chain/chainmodel.h"
#include "dsview/list/chainwalk.h"
#include "dsview/list/listreader.h"
#include "dsview/members.h"
#include "dsview/nodevalue.h"

namespace dsview {
namespace chain_detail {

DSVIEW_MEMBER_TRAIT(top)
DSVIEW_MEMBER_TRAIT(count)
DSVIEW_MEMBER_TRAIT(front)
DSVIEW_MEMBER_TRAIT(rear)
DSVIEW_MEMBER_TRAIT(head)
DSVIEW_MEMBER_TRAIT(tail)
DSVIEW_MEMBER_TRAIT(curlen)
DSVIEW_MEMBER_TRAIT(ch)

using members::Pointee;

template <typename P>
constexpr bool kIsNodePointer = std::is_pointer_v<P> && kIsListNode<Pointee<P>> && kHasValue<Pointee<P>>;

template <typename T>
struct CharArray : std::false_type {};
template <std::size_t N>
struct CharArray<char[N]> : std::true_type {
    static constexpr std::size_t kSize = N;
};

template <typename P>
constexpr bool kIsChunkPointer = std::is_pointer_v<P> && kIsListNode<Pointee<P>> &&
                                 CharArray<typename M_ch<Pointee<P>>::type>::value;

// Walks from first along next, each node once: fill(node) reads a node's
// fields into the model's columns.
template <typename N, typename Fill>
void walk(ChainModel& m, const N* first, Fill fill) {
    m.end = ListModel::End::Null;
    if (first == nullptr) return;
    const N* loopStart = findLoopStart(first);
    bool loopSeen = loopStart == first;
    const N* p = first;
    for (;;) {
        m.nodes.push_back(p);
        fill(*p);
        if (p->next == nullptr) return;
        if (p->next == first) {
            m.end = ListModel::End::Circular;
            return;
        }
        if (p->next == loopStart && loopSeen) {
            m.end = ListModel::End::Loop;
            return;
        }
        p = p->next;
        if (p == loopStart) {
            loopSeen = true;
            m.loopTo = m.nodes.size();
        }
    }
}

// The chain of list nodes from first, their values in one column.
template <typename N>
void walkValues(ChainModel& m, const N* first) {
    m.columns.emplace_back();
    m.columns.back().name = valueName<N>();
    LabelStore& labels = m.columns.back().labels;
    walk(m, first, [&](const N& node) { labels.add(nodeValue(node)); });
}

}  // namespace chain_detail

template <typename R>
constexpr bool kIsLinkQueue = chain_detail::kIsNodePointer<typename chain_detail::M_front<R>::type> &&
                              std::is_same_v<typename chain_detail::M_front<R>::type,
                                             typename chain_detail::M_rear<R>::type>;
template <typename R>
constexpr bool kIsLinkStack = !kIsLinkQueue<R> && chain_detail::kIsNodePointer<typename chain_detail::M_top<R>::type>;
template <typename R>
constexpr bool kIsBlockString = chain_detail::kIsChunkPointer<typename chain_detail::M_head<R>::type> &&
                                std::is_same_v<typename chain_detail::M_head<R>::type,
                                               typename chain_detail::M_tail<R>::type> &&
                                std::is_integral_v<typename chain_detail::M_curlen<R>::type>;

namespace chainread {

// The parts of the readers that do not depend on the record type.
void finishLinkStack(ChainModel& m, bool hasCount, long long count);
void finishLinkQueue(ChainModel& m, const void* rear, bool rearNextNull);
void finishBlockString(ChainModel& m, const void* tail, long long curlen, std::size_t chunkSize, char fill);

}  // namespace chainread

// A linked stack: the chain down from top.
template <typename R>
ChainModel readLinkStack(const R& S) {
    ChainModel m;
    m.kind = "linked stack";
    m.flow = ChainModel::Flow::Down;
    chain_detail::walkValues(m, S.top);
    m.pointers.push_back(ChainModel::Pointer{"top", S.top != nullptr ? 0 : ChainModel::kNull, false});
    long long count = -1;
    if constexpr (std::is_integral_v<typename chain_detail::M_count<R>::type>) {
        count = static_cast<long long>(S.count);
        m.fields.push_back(ArrayModel::Field{"count", std::to_string(count), ArrayModel::Field::Kind::Value, false});
    }
    chainread::finishLinkStack(m, count >= 0 || std::is_integral_v<typename chain_detail::M_count<R>::type>, count);
    return m;
}

// A linked queue: the chain from front, which the textbook's queue starts
// with a head node, and rear on its last node.
template <typename R>
ChainModel readLinkQueue(const R& Q) {
    ChainModel m;
    m.kind = "linked queue";
    chain_detail::walkValues(m, Q.front);
    m.pointers.push_back(ChainModel::Pointer{"front", Q.front != nullptr ? 0 : ChainModel::kNull, false});
    m.pointers.push_back(ChainModel::Pointer{"rear", m.nodeOf(Q.rear), false});
    chainread::finishLinkQueue(m, Q.rear, Q.rear != nullptr && Q.rear->next == nullptr);
    return m;
}

// A block string: its chunks from head, one cell a character.
template <typename R>
ChainModel readBlockString(const R& S) {
    using Chunk = members::Pointee<typename chain_detail::M_head<R>::type>;
    constexpr std::size_t size = chain_detail::CharArray<typename chain_detail::M_ch<Chunk>::type>::kSize;
    ChainModel m;
    m.kind = "block string";
    // A cell a character while they fit in one box, else one text a chunk.
    constexpr bool cells = size <= 5;
    const std::size_t columns = cells ? size : 1;
    for (std::size_t c = 0; c < columns; ++c) {
        m.columns.emplace_back();
        m.columns.back().name = cells ? "ch[" + std::to_string(c) + "]" : "ch";
    }
    chain_detail::walk(m, S.head, [&](const Chunk& chunk) {
        if (cells) {
            for (std::size_t c = 0; c < size; ++c)
                m.columns[c].labels.addText(chunk.ch[c] == '\0' ? std::string("\\0") : std::string(1, chunk.ch[c]));
        } else {
            m.columns[0].labels.addText(std::string(chunk.ch, size));
        }
    });
    m.pointers.push_back(ChainModel::Pointer{"head", S.head != nullptr ? 0 : ChainModel::kNull, false});
    m.pointers.push_back(ChainModel::Pointer{"tail", m.nodeOf(S.tail), false});
    m.fields.push_back(
        ArrayModel::Field{"curlen", std::to_string(static_cast<long long>(S.curlen)), ArrayModel::Field::Kind::Value, false});
    // The fill character: what the last chunk holds after the text.
    char fill = '#';
    const long long curlen = static_cast<long long>(S.curlen);
    if (S.tail != nullptr && curlen > 0 && curlen % static_cast<long long>(size) != 0)
        fill = S.tail->ch[size - 1];
    chainread::finishBlockString(m, S.tail, curlen, size, fill);
    return m;
}

}  // namespace dsview
