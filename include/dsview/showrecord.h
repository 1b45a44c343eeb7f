// dsview::show(x): one call for every structure a course builds, x the
// record or a pointer to it, the structure picked by the members the
// record has (the table in README lists them): lists, trees and graphs as
// showList, showBiTree, showTree and showGraph take them; sequential
// lists, stacks and circular queues; strings; standard containers by their
// contents; plain arrays. A record it cannot place stops the compile with
// one message saying what it looked for.
#pragma once

#include <cstring>
#include <type_traits>

#include "dsview/array/containerreader.h"
#include "dsview/array/seqreader.h"
#include "dsview/array/showarray.h"
#include "dsview/array/staticlistreader.h"
#include "dsview/chain/chainreader.h"
#include "dsview/chain/showchain.h"
#include "dsview/glist/glistreader.h"
#include "dsview/glist/showglist.h"
#include "dsview/sparse/crossreader.h"
#include "dsview/sparse/showsparse.h"
#include "dsview/sparse/sparsereader.h"

namespace dsview {
namespace show_detail {

enum class Kind {
    None,
    List,
    BinaryTree,
    GeneralTree,
    Graph,
    SeqList,
    SeqStack,
    SeqQueue,
    QueueWithoutCapacity,
    HString,
    SString,
    CharArray,
    PlainArray,
    StaticList,
    Container,
    LinkStack,
    LinkQueue,
    BlockString,
    TripleMatrix,
    CrossList,
    GList,
};

template <typename T>
struct IsFixedArray : std::false_type {};
template <typename T, std::size_t N>
struct IsFixedArray<T[N]> : std::true_type {};

// What a record (not a pointer) is, the first that fits.
template <typename R>
constexpr Kind recordKind() {
    if constexpr (IsFixedArray<R>::value) {
        using E = std::remove_cv_t<std::remove_extent_t<R>>;
        if constexpr (std::is_same_v<E, unsigned char>)
            return Kind::SString;
        else if constexpr (std::is_same_v<E, char>)
            return Kind::CharArray;
        else if constexpr (kIsStaticSlot<E>)
            return Kind::StaticList;
        else if constexpr (kHasLabel<E>)
            return Kind::PlainArray;
        else
            return Kind::None;
    } else if constexpr (kIsContainerArray<R>) {
        return Kind::Container;
    } else if constexpr (kIsGraphRecord<R>) {
        return Kind::Graph;
    } else if constexpr (kIsTripleMatrix<R>) {
        return Kind::TripleMatrix;
    } else if constexpr (kIsCrossList<R>) {
        return Kind::CrossList;
    } else if constexpr (kIsLinkQueue<R>) {
        return Kind::LinkQueue;
    } else if constexpr (kIsLinkStack<R>) {
        return Kind::LinkStack;
    } else if constexpr (kIsBlockString<R>) {
        return Kind::BlockString;
    } else if constexpr (kQueueNeedsCapacity<R>) {
        return Kind::QueueWithoutCapacity;
    } else if constexpr (kIsSeqQueue<R>) {
        return Kind::SeqQueue;
    } else if constexpr (kIsSeqStack<R>) {
        return Kind::SeqStack;
    } else if constexpr (kIsHString<R>) {
        return Kind::HString;
    } else if constexpr (kIsSeqList<R>) {
        return Kind::SeqList;
    } else {
        return Kind::None;
    }
}

// What a pointer points to: a node of a linked structure, or a record.
template <typename R>
constexpr Kind pointeeKind() {
    if constexpr (kIsListNode<R>)
        return Kind::List;
    else if constexpr (kIsBinaryNode<R>)
        return Kind::BinaryTree;
    else if constexpr (kIsGeneralNode<R>)
        return Kind::GeneralTree;
    else if constexpr (kIsGListNode<R>)
        return Kind::GList;
    else if constexpr (std::is_same_v<R, char>)
        return Kind::CharArray;
    else
        return recordKind<R>();
}

template <typename T>
constexpr Kind kindOf() {
    using X = std::remove_cv_t<T>;
    if constexpr (std::is_pointer_v<X>)
        return pointeeKind<std::remove_cv_t<std::remove_pointer_t<X>>>();
    else
        return recordKind<X>();
}

template <typename R>
ArrayModel readRecord(const void* p) {
    const R& r = *static_cast<const R*>(p);
    constexpr Kind kind = recordKind<R>();
    if constexpr (kind == Kind::SeqList)
        return readSeqList(r);
    else if constexpr (kind == Kind::SeqStack)
        return readSeqStack(r);
    else if constexpr (kind == Kind::SeqQueue)
        return readSeqQueue(r);
    else if constexpr (kind == Kind::HString)
        return readHString(r);
    else if constexpr (kind == Kind::SString)
        return readSString(r);
    else if constexpr (kind == Kind::CharArray)
        return readCharArray(r);
    else if constexpr (kind == Kind::PlainArray)
        return readPlainArray(r, static_cast<long long>(std::extent_v<R>));
    else if constexpr (kind == Kind::StaticList)
        return readStaticList(r, std::extent_v<R>);
    else
        return readContainer(r);
}

inline ArrayModel readTextAt(const void* p) {
    const char* s = static_cast<const char*>(p);
    return readText(s, std::strlen(s) + 1);
}

template <typename R>
ChainModel readChainRecord(const void* p) {
    const R& r = *static_cast<const R*>(p);
    constexpr Kind kind = recordKind<R>();
    if constexpr (kind == Kind::LinkStack)
        return readLinkStack(r);
    else if constexpr (kind == Kind::LinkQueue)
        return readLinkQueue(r);
    else
        return readBlockString(r);
}

// The structure a record is, shown.
template <typename R>
void showRecord(const R& r) {
    constexpr Kind kind = recordKind<R>();
    if constexpr (kind == Kind::Graph) {
        showGraph(r);
    } else if constexpr (kind == Kind::LinkStack || kind == Kind::LinkQueue || kind == Kind::BlockString) {
        showChainRead(&r, readChainRecord<R>);
    } else if constexpr (kind == Kind::TripleMatrix) {
        showSparseRead(&r, [](const void* p) { return readTripleMatrix(*static_cast<const R*>(p)); });
    } else if constexpr (kind == Kind::CrossList) {
        showCrossListRead(&r, [](const void* p) { return readCrossList(*static_cast<const R*>(p)); });
    } else {
        showArrayRead(&r, readRecord<R>);
    }
}

template <typename R>
struct QueueWithCapacity {
    const R& queue;
    long long capacity;
};

}  // namespace show_detail

// Shows x, a record or a pointer to one (a list, a tree: a pointer to its
// first node or root), as the structure its members make it.
template <typename T>
void show(const T& x) {
    using namespace show_detail;
    constexpr Kind kind = kindOf<T>();
    static_assert(kind != Kind::QueueWithoutCapacity,
                  "dsview: this circular queue keeps its cells through a pointer and has no member for its "
                  "capacity: give it, dsview::show(Q, MAXQSIZE)");
    static_assert(kind != Kind::None,
                  "dsview: show(x) takes a record or a pointer to one and looks for: a list node (next), a binary "
                  "tree node (lchild/rchild or left/right), a general tree node (firstchild/nextsibling or "
                  "children), a generalised list node (tag and atom, with ptr.hp and ptr.tp or hp and tp), a graph record (vexs/arcs, vertices, xlist or adjmulist, with vexnum), a sequential "
                  "list (elem or data, and length), a stack (base and top, or top and data), a circular queue "
                  "(front and rear, and base or data), a linked stack (top, a pointer to a node with next), a linked queue "
                  "(front and rear pointers to nodes with next), a static linked list (an array of data and cur), a sparse matrix (data of i, j, e triples "
                  "with mu, nu and tu; rpos too; rhead and chead of a cross list), a string (ch and length; an unsigned char array with its "
                  "length in cell 0; a char array; head, tail and curlen over chunks of ch[]), a standard container (vector, array, deque, stack, queue, "
                  "string) or a fixed array of values; a pointer to values is dsview::showArray(a, n)");
    if constexpr (kind == Kind::None || kind == Kind::QueueWithoutCapacity) {
        return;
    } else if constexpr (std::is_pointer_v<std::remove_cv_t<T>>) {
        if constexpr (kind == Kind::List) {
            showList(x);
        } else if constexpr (kind == Kind::BinaryTree) {
            showBiTree(x);
        } else if constexpr (kind == Kind::GeneralTree) {
            showTree(x);
        } else if constexpr (kind == Kind::GList) {
            // A null list is the empty list, drawn as such.
            using N = std::remove_cv_t<std::remove_pointer_t<std::remove_cv_t<T>>>;
            showGListRead(x, [](const void* p) { return readGList(static_cast<const N*>(p)); });
        } else if constexpr (kind == Kind::CharArray) {
            if (x == nullptr)
                refuseCall("The string is NULL!!\n");
            else
                showArrayRead(x, readTextAt);
        } else {
            if (x == nullptr)
                refuseCall("The pointer is NULL!!\n");
            else
                showRecord(*x);
        }
    } else {
        showRecord(x);
    }
}

// A circular queue whose cells are reached through a pointer, with the
// capacity that the program allocated (its MAXQSIZE).
template <typename R, std::enable_if_t<kIsSeqQueue<R>, int> = 0>
void show(const R& Q, long long capacity) {
    const show_detail::QueueWithCapacity<R> q{Q, capacity};
    showArrayRead(&q, [](const void* p) {
        const auto& with = *static_cast<const show_detail::QueueWithCapacity<R>*>(p);
        return readSeqQueue(with.queue, with.capacity);
    });
}

// A static linked list whose list starts from the head slot the program
// keeps (the free list from slot 0).
template <typename E, std::size_t N, std::enable_if_t<kIsStaticSlot<E>, int> = 0>
void show(const E (&space)[N], long long head) {
    struct Slots {
        const E* space;
        long long head;
    };
    const Slots slots{space, head};
    showArrayRead(&slots, [](const void* p) {
        const auto& s = *static_cast<const Slots*>(p);
        return readStaticList(s.space, N, s.head);
    });
}

// n values from a: a plain array, or the part of one in use.
template <typename T>
void showArray(const T* a, long long n) {
    static_assert(kHasLabel<T>, "dsview: showArray shows values that have a label (see label.h)");
    if (a == nullptr) {
        refuseCall("The array is NULL!!\n");
        return;
    }
    struct Plain {
        const T* a;
        long long n;
    };
    const Plain plain{a, n};
    showArrayRead(&plain, [](const void* p) {
        const auto& arr = *static_cast<const Plain*>(p);
        return readPlainArray(arr.a, arr.n);
    });
}

}  // namespace dsview
