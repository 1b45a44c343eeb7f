// A learner's own graph record, recognised by its members, read into a
// GraphModel through the readers of graphreader.h. The four textbook forms:
//   matrix           vexs and arcs (a 2-D array, rows through pointers, or
//                    nested vectors; a cell a number or a struct with adj)
//   adjacency list   vertices with firstarc; arc nodes with adjvex or adj,
//                    and nextarc
//   orthogonal list  xlist with firstin and firstout; arc boxes with
//                    tailvex, headvex, hlink and tlink
//   multilist        adjmulist with firstedge; edge boxes with ivex, jvex,
//                    ilink and jlink (mark when present)
// with vexnum, arcnum or edgenum, and kind when present (DG, DN, UDG, UDN as
// 0 to 3; without one a directed graph, or an undirected one for a
// multilist, which holds nothing else). An arc's weight is its weight
// member, or what its info member points to when that is a number. Vertex
// arrays may be fixed arrays, pointers or vectors; the vertex value is the
// first of data, val, value, key and elem (a matrix's: its vexs entry),
// labelled as label.h says.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "dsview/graph/graphmodel.h"
#include "dsview/graph/graphreader.h"
#include "dsview/label.h"
#include "dsview/members.h"
#include "dsview/nodevalue.h"

namespace dsview {
namespace graph_detail {

using members::Absent;

DSVIEW_MEMBER_TRAIT(vexs)
DSVIEW_MEMBER_TRAIT(arcs)
DSVIEW_MEMBER_TRAIT(vertices)
DSVIEW_MEMBER_TRAIT(xlist)
DSVIEW_MEMBER_TRAIT(adjmulist)
DSVIEW_MEMBER_TRAIT(vexnum)
DSVIEW_MEMBER_TRAIT(arcnum)
DSVIEW_MEMBER_TRAIT(edgenum)
DSVIEW_MEMBER_TRAIT(kind)
DSVIEW_MEMBER_TRAIT(firstarc)
DSVIEW_MEMBER_TRAIT(adjvex)
DSVIEW_MEMBER_TRAIT(adj)
DSVIEW_MEMBER_TRAIT(nextarc)
DSVIEW_MEMBER_TRAIT(firstin)
DSVIEW_MEMBER_TRAIT(firstout)
DSVIEW_MEMBER_TRAIT(tailvex)
DSVIEW_MEMBER_TRAIT(headvex)
DSVIEW_MEMBER_TRAIT(hlink)
DSVIEW_MEMBER_TRAIT(tlink)
DSVIEW_MEMBER_TRAIT(firstedge)
DSVIEW_MEMBER_TRAIT(ivex)
DSVIEW_MEMBER_TRAIT(jvex)
DSVIEW_MEMBER_TRAIT(ilink)
DSVIEW_MEMBER_TRAIT(jlink)
DSVIEW_MEMBER_TRAIT(mark)
DSVIEW_MEMBER_TRAIT(weight)
DSVIEW_MEMBER_TRAIT(info)

using members::Pointee;
using members::Seq;
using members::smallerExtent;

// ---- matrix cells: a number, or a struct with a number adj ------------------

template <typename T>
constexpr bool kIsNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <typename C>
constexpr bool kIsCell = kIsNumber<C> || kIsNumber<typename M_adj<C>::type>;

template <typename C>
double cellValue(const C& c) {
    if constexpr (std::is_enum_v<C>)
        return static_cast<double>(static_cast<std::underlying_type_t<C>>(c));
    else if constexpr (std::is_arithmetic_v<C>)
        return static_cast<double>(c);
    else
        return cellValue(c.adj);
}

template <typename C>
double cellTypeMax() {
    if constexpr (std::is_enum_v<C> || std::is_same_v<C, bool>)
        return 0;
    else if constexpr (std::is_arithmetic_v<C>)
        return static_cast<double>(std::numeric_limits<C>::max());
    else
        return cellTypeMax<std::remove_cv_t<typename M_adj<C>::type>>();
}

// ---- weights: weight, or a number that info points to -----------------------

template <typename T>
constexpr bool kIsCharLike = std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                             std::is_same_v<T, unsigned char> || std::is_same_v<T, wchar_t> ||
                             std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <typename A>
constexpr bool kInfoIsNumber = std::is_pointer_v<typename M_info<A>::type> &&
                               std::is_arithmetic_v<Pointee<typename M_info<A>::type>> &&
                               !kIsCharLike<Pointee<typename M_info<A>::type>> &&
                               !std::is_same_v<Pointee<typename M_info<A>::type>, bool>;

template <typename A>
std::string weightOf(const A& p) {
    if constexpr (M_weight<A>::has)
        return labelOf(p.weight);
    else if constexpr (kInfoIsNumber<A>)
        return p.info != nullptr ? labelOf(*p.info) : std::string();
    else
        return std::string();
}

template <typename A>
constexpr const char* weightName() {
    if constexpr (M_weight<A>::has)
        return "weight";
    else if constexpr (kInfoIsNumber<A>)
        return "*info";
    else
        return nullptr;
}

// ---- the four shapes ---------------------------------------------------------

template <typename G>
struct MatrixShape {
    using VSeq = Seq<typename M_vexs<G>::type>;
    using RSeq = Seq<typename M_arcs<G>::type>;
    using Row = typename RSeq::Elem;
    using CSeq = Seq<Row>;
    using Cell = typename CSeq::Elem;
    static constexpr bool ok = M_vexs<G>::has && M_arcs<G>::has && VSeq::ok && RSeq::ok && CSeq::ok && kIsCell<Cell>;
};

template <typename G>
struct ListShape {
    using VSeq = Seq<typename M_vertices<G>::type>;
    using V = typename VSeq::Elem;
    using Node = Pointee<typename M_firstarc<V>::type>;
    static constexpr bool ok = M_vertices<G>::has && VSeq::ok && std::is_pointer_v<typename M_firstarc<V>::type> &&
                               (M_adjvex<Node>::has || M_adj<Node>::has) &&
                               std::is_same_v<Pointee<typename M_nextarc<Node>::type>, Node>;
};

template <typename G>
struct OrthogonalShape {
    using VSeq = Seq<typename M_xlist<G>::type>;
    using V = typename VSeq::Elem;
    using Node = Pointee<typename M_firstout<V>::type>;
    static constexpr bool ok = M_xlist<G>::has && VSeq::ok && std::is_pointer_v<typename M_firstout<V>::type> &&
                               std::is_same_v<Pointee<typename M_firstin<V>::type>, Node> &&
                               M_tailvex<Node>::has && M_headvex<Node>::has &&
                               std::is_same_v<Pointee<typename M_hlink<Node>::type>, Node> &&
                               std::is_same_v<Pointee<typename M_tlink<Node>::type>, Node>;
};

template <typename G>
struct MultilistShape {
    using VSeq = Seq<typename M_adjmulist<G>::type>;
    using V = typename VSeq::Elem;
    using Node = Pointee<typename M_firstedge<V>::type>;
    static constexpr bool ok = M_adjmulist<G>::has && VSeq::ok && std::is_pointer_v<typename M_firstedge<V>::type> &&
                               M_ivex<Node>::has && M_jvex<Node>::has &&
                               std::is_same_v<Pointee<typename M_ilink<Node>::type>, Node> &&
                               std::is_same_v<Pointee<typename M_jlink<Node>::type>, Node>;
};

enum class Form { None, Matrix, AdjacencyList, OrthogonalList, Multilist };

template <typename G>
constexpr Form formOf() {
    if constexpr (!std::is_class_v<G> || !M_vexnum<G>::has)
        return Form::None;
    else if constexpr (MatrixShape<G>::ok)
        return Form::Matrix;
    else if constexpr (ListShape<G>::ok)
        return Form::AdjacencyList;
    else if constexpr (OrthogonalShape<G>::ok)
        return Form::OrthogonalList;
    else if constexpr (MultilistShape<G>::ok)
        return Form::Multilist;
    else
        return Form::None;
}

// ---- the accessors (graphreader.h says what each gives) ----------------------

template <typename G, bool kMultilist>
struct Counts {
    static constexpr bool kHasKind = M_kind<G>::has;
    static int kind(const G& g) {
        if constexpr (M_kind<G>::has)
            return static_cast<int>(g.kind);
        else
            return kMultilist ? 2 : 0;  // UDG, DG
    }
    static int vexnum(const G& g) { return static_cast<int>(g.vexnum); }
    // -1 when the record keeps no count: the arcs are read whatever.
    static int arcnum(const G& g) {
        if constexpr (kMultilist && M_edgenum<G>::has)
            return static_cast<int>(g.edgenum);
        else if constexpr (M_arcnum<G>::has)
            return static_cast<int>(g.arcnum);
        else if constexpr (M_edgenum<G>::has)
            return static_cast<int>(g.edgenum);
        else
            return -1;
    }
    static void describe(GraphModel::Fields& f) {
        f.hasKind = M_kind<G>::has;
        f.hasArcCount = M_arcnum<G>::has || M_edgenum<G>::has;
        if constexpr (kMultilist && M_edgenum<G>::has)
            f.arcCount = "edgenum";
        else if constexpr (M_arcnum<G>::has)
            f.arcCount = "arcnum";
        else if constexpr (M_edgenum<G>::has)
            f.arcCount = "edgenum";
    }
};

template <typename G>
struct MatrixAccess : Counts<G, false> {
    using S = MatrixShape<G>;
    using Vertex = typename S::VSeq::Elem;
    using Row = typename S::Row;
    using Cell = typename S::Cell;

    static const Vertex* vertices(const G& g) { return S::VSeq::data(g.vexs); }
    static int capacity(const G& g) { return S::VSeq::extent(g.vexs); }
    // Fixed arrays hold only so many rows and columns: no vertex beyond them is read.
    static int rowCapacity(const G&) {
        int c = S::RSeq::fixed ? S::RSeq::kExtent : -1;
        if constexpr (S::CSeq::fixed) c = smallerExtent(c, S::CSeq::kExtent);
        return c;
    }
    static std::string label(const Vertex& v) { return labelOf(v); }
    static const Row* matrix(const G& g) { return S::RSeq::data(g.arcs); }
    static int rowCount(const G& g) { return S::RSeq::vector ? S::RSeq::extent(g.arcs) : -1; }
    static const Cell* row(const Row* rows, int i) { return S::CSeq::data(rows[i]); }
    static int cellCount(const Row* rows, int i) { return S::CSeq::vector ? S::CSeq::extent(rows[i]) : -1; }
    static double value(const Cell& c) { return cellValue(c); }
    // The largest value of the cell's number type, which no weight can be.
    static double typeMax() { return cellTypeMax<Cell>(); }

    static void describe(GraphModel::Fields& f) {
        Counts<G, false>::describe(f);
        f.vertexArrayInline = S::VSeq::fixed ? S::VSeq::kExtent : 0;
        f.arcsInline = S::RSeq::fixed ? S::RSeq::kExtent : 0;
        f.rowsInline = S::CSeq::fixed ? S::CSeq::kExtent : 0;
        f.vectorRows = S::CSeq::vector;
    }
};

// What the three list forms share: the vertex array and its labels.
template <typename G, typename S, bool kMultilist>
struct ListCounts : Counts<G, kMultilist> {
    using Vertex = typename S::V;
    using Node = typename S::Node;
    static std::string label(const Vertex& v) { return labelOf(nodeValue(v)); }
    static std::string weight(const Node& p) { return weightOf(p); }
    static void describe(GraphModel::Fields& f) {
        Counts<G, kMultilist>::describe(f);
        f.value = valueName<Vertex>();
        f.weight = weightName<Node>();
        f.vertexArrayInline = S::VSeq::fixed ? S::VSeq::kExtent : 0;
    }
};

template <typename G>
struct ListAccess : ListCounts<G, ListShape<G>, false> {
    using S = ListShape<G>;
    using Vertex = typename S::V;
    using Node = typename S::Node;
    static const Vertex* vertices(const G& g) { return S::VSeq::data(g.vertices); }
    static int capacity(const G& g) { return S::VSeq::extent(g.vertices); }
    static const Node* firstarc(const Vertex& v) { return v.firstarc; }
    static int adj(const Node& p) {
        if constexpr (M_adjvex<Node>::has)
            return static_cast<int>(p.adjvex);
        else
            return static_cast<int>(p.adj);
    }
    static const Node* nextarc(const Node& p) { return p.nextarc; }
    static void describe(GraphModel::Fields& f) {
        ListCounts<G, S, false>::describe(f);
        f.adj = M_adjvex<Node>::has ? "adjvex" : "adj";
    }
};

template <typename G>
struct OrthogonalAccess : ListCounts<G, OrthogonalShape<G>, false> {
    using S = OrthogonalShape<G>;
    using Vertex = typename S::V;
    using Node = typename S::Node;
    static const Vertex* vertices(const G& g) { return S::VSeq::data(g.xlist); }
    static int capacity(const G& g) { return S::VSeq::extent(g.xlist); }
    static const Node* firstin(const Vertex& v) { return v.firstin; }
    static const Node* firstout(const Vertex& v) { return v.firstout; }
    static int tailvex(const Node& p) { return static_cast<int>(p.tailvex); }
    static int headvex(const Node& p) { return static_cast<int>(p.headvex); }
    static const Node* hlink(const Node& p) { return p.hlink; }
    static const Node* tlink(const Node& p) { return p.tlink; }
};

template <typename G>
struct MultilistAccess : ListCounts<G, MultilistShape<G>, true> {
    using S = MultilistShape<G>;
    using Vertex = typename S::V;
    using Node = typename S::Node;
    static const Vertex* vertices(const G& g) { return S::VSeq::data(g.adjmulist); }
    static int capacity(const G& g) { return S::VSeq::extent(g.adjmulist); }
    static const Node* firstedge(const Vertex& v) { return v.firstedge; }
    static int mark(const Node& e) {
        if constexpr (M_mark<Node>::has)
            return static_cast<int>(e.mark);
        else
            return 0;
    }
    static int ivex(const Node& e) { return static_cast<int>(e.ivex); }
    static int jvex(const Node& e) { return static_cast<int>(e.jvex); }
    static const Node* ilink(const Node& e) { return e.ilink; }
    static const Node* jlink(const Node& e) { return e.jlink; }
    static void describe(GraphModel::Fields& f) {
        ListCounts<G, S, true>::describe(f);
        f.hasMark = M_mark<Node>::has;
    }
};

}  // namespace graph_detail

// Whether showGraph recognises G as one of the four forms.
template <typename G>
constexpr bool kIsGraphRecord = graph_detail::formOf<G>() != graph_detail::Form::None;

// The vexnum of a recognised record.
template <typename G>
int vexnumOf(const G& g) {
    return static_cast<int>(g.vexnum);
}

// The model of a learner's record, read once.
template <typename G>
GraphModel readGraphRecord(const G& g) {
    using namespace graph_detail;
    constexpr Form form = formOf<G>();
    static_assert(form != Form::None, "dsview: not a graph record of one of the four forms");
    GraphModel m;
    GraphModel::Fields fields;
    if constexpr (form == Form::Matrix) {
        m = readMatrix<MatrixAccess<G>>(g);
        MatrixAccess<G>::describe(fields);
    } else if constexpr (form == Form::AdjacencyList) {
        m = readAdjacencyList<ListAccess<G>>(g);
        ListAccess<G>::describe(fields);
    } else if constexpr (form == Form::OrthogonalList) {
        m = readOrthogonalList<OrthogonalAccess<G>>(g);
        OrthogonalAccess<G>::describe(fields);
    } else {
        m = readMultilist<MultilistAccess<G>>(g);
        MultilistAccess<G>::describe(fields);
    }
    m.fields = fields;
    if constexpr (form != Form::Matrix) graphread::mergeRepeatedArcs(m);
    return m;
}

}  // namespace dsview
