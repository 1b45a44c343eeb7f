// The readers of sparse matrices kept as triples, recognised by their
// members: data (a fixed array or a pointer) of triples with i, j and e,
// and mu, nu and tu (TSMatrix); with rpos too, the first triple of each
// row (RLSMatrix). As the textbook keeps them, the triples are data[1..tu]
// and rows and columns count from 1.
#pragma once

#include <string>
#include <type_traits>

#include "dsview/array/cellreader.h"
#include "dsview/sparse/sparsemodel.h"

namespace dsview {
namespace sparse_detail {

// Recognises a triple matrix at compile time by its members' types and copies it into a
// SparseModel. readTripleMatrix serves both kinds: it settles how many cells can be read, fills
// the three columns and the row and column of each triple, and has them checked. Only for a record
// with rpos does it go on to build the rpos row, which is checked last.
DSVIEW_MEMBER_TRAIT(data)
DSVIEW_MEMBER_TRAIT(mu)
DSVIEW_MEMBER_TRAIT(nu)
DSVIEW_MEMBER_TRAIT(tu)
DSVIEW_MEMBER_TRAIT(i)
DSVIEW_MEMBER_TRAIT(j)
DSVIEW_MEMBER_TRAIT(e)
DSVIEW_MEMBER_TRAIT(rpos)

using members::Seq;

// bool counts as integral in C++, so it is ruled out by name.
template <typename T>
constexpr bool kIndex = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <typename T>
constexpr bool kIsTriple = kIndex<typename M_i<T>::type> && kIndex<typename M_j<T>::type> &&
                           kHasLabel<typename M_e<T>::type>;

template <typename M>
constexpr bool kHasCounts =
    kIndex<typename M_mu<M>::type> && kIndex<typename M_nu<M>::type> && kIndex<typename M_tu<M>::type>;

}  // namespace sparse_detail

template <typename M>
constexpr bool kIsTripleMatrix = sparse_detail::kHasCounts<M> &&
                                 members::Seq<typename sparse_detail::M_data<M>::type>::ok &&
                                 sparse_detail::kIsTriple<typename members::Seq<typename sparse_detail::M_data<M>::type>::Elem>;
// A record that passes here passes kIsTripleMatrix as well, so a caller that tells the two apart
// must test this one first.
template <typename M>
constexpr bool kIsRowLinkedMatrix =
    kIsTripleMatrix<M> && members::Seq<typename sparse_detail::M_rpos<M>::type>::ok &&
    sparse_detail::kIndex<typename members::Seq<typename sparse_detail::M_rpos<M>::type>::Elem>;

namespace sparseread {

// The cells to read of data: 0 .. tu, as far as data holds them (said
// otherwise); their states (cell 0 unused).
std::size_t tripleCells(SparseModel& m, long long tu, long long extent, bool dataNull);

}  // namespace sparseread

template <typename M>
SparseModel readTripleMatrix(const M& A) {
    using namespace sparse_detail;
    using S = Seq<typename M_data<M>::type>;
    SparseModel m;
    ArrayModel& t = m.triples;
    t.shape = ArrayModel::Shape::Table;
    t.kind = kIsRowLinkedMatrix<M> ? "sparse matrix (triples, rpos)" : "sparse matrix (triples)";
    m.rows = static_cast<long long>(A.mu);
    m.cols = static_cast<long long>(A.nu);
    const long long tu = static_cast<long long>(A.tu);
    const auto* data = S::data(A.data);
    arrayread::addCellsField(t, "data", S::fixed, S::kExtent, data == nullptr);
    t.addField("mu", std::to_string(m.rows));
    t.addField("nu", std::to_string(m.cols));
    t.addField("tu", std::to_string(tu));
    // An extent of -1 stands for a pointer, whose length is unknown. This comes before the loop,
    // which relies on the states for each cell it reads.
    const std::size_t count = sparseread::tripleCells(m, tu, S::fixed ? S::kExtent : -1, data == nullptr);
    t.addColumn("i");
    t.addColumn("j");
    t.addColumn("e");
    m.row.assign(count, 0);
    m.col.assign(count, 0);
    for (std::size_t k = 0; k < count; ++k) {
        // A cell not in use is never read from data: it keeps row and column 0 and gets empty
        // labels, so the three columns stay as long as count.
        const bool used = t.states[k] == ArrayModel::State::Used;
        if (used) {
            m.row[k] = static_cast<long long>(data[k].i);
            m.col[k] = static_cast<long long>(data[k].j);
        }
        t.columns[0].labels.addText(used ? std::to_string(m.row[k]) : std::string());
        t.columns[1].labels.addText(used ? std::to_string(m.col[k]) : std::string());
        if (used)
            t.columns[2].labels.add(data[k].e);
        else
            t.columns[2].labels.addText("");
    }
    t.address = data;
    t.stride = sizeof(typename S::Elem);
    m.check();
    // The branch is compiled only for records that have rpos; a plain triple matrix has no such
    // member to name.
    if constexpr (kIsRowLinkedMatrix<M>) {
        using R = Seq<typename M_rpos<M>::type>;
        const auto* rpos = R::data(A.rpos);
        arrayread::addCellsField(t, "rpos", R::fixed, R::kExtent, rpos == nullptr);
        // One cell more than the rows, for the unused cell 0. With mu = 3 a pointer gives 4 cells,
        // while a fixed array of 3 gives 3, which reach row 2 only. A negative mu ends at 0 cells.
        const long long want = m.rows + 1;
        const std::size_t cells = rpos == nullptr ? 0
                                  : R::fixed     ? static_cast<std::size_t>(std::max(0LL, std::min<long long>(want, R::kExtent)))
                                                 : static_cast<std::size_t>(std::max(0LL, want));
        m.rpos.kind = "rpos";
        m.rpos.states.assign(cells, ArrayModel::State::Used);
        if (cells > 0) m.rpos.states[0] = ArrayModel::State::Unused;
        m.rpos.addColumn("rpos");
        m.rpos.links.assign(cells, 0);
        for (std::size_t r = 0; r < cells; ++r) {
            // rpos[0] is not read; its link stays 0 and its label empty.
            if (r > 0) m.rpos.links[r] = static_cast<long long>(rpos[r]);
            m.rpos.columns[0].labels.addText(r > 0 ? std::to_string(m.rpos.links[r]) : std::string());
        }
        m.checkRpos();
    }
    return m;
}

}  // namespace dsview
