// Sparse matrices: the triples read into their table and placed in the
// matrix they stand for, an RLSMatrix's rpos checked, a cross list's
// chains walked; every slip (a triple outside mu x nu, out of row-major
// order, repeated; a wrong rpos; a node on another row's chain, a chain out
// of order, a wrong tu) named in one line and red where it points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dsview/draw/dsfieldbox.h"
#include "dsview/draw/dspolyarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/sparse/crosslistview.h"
#include "dsview/sparse/crossreader.h"
#include "dsview/sparse/sparsereader.h"
#include "dsview/sparse/sparseview.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "support/test_support.h"
#include "support/view_probe.h"

using namespace dsview;
using testsupport::colourIn;
using testsupport::inner;

namespace {

// Rows and columns count from 1. The red checks below reach i and j as columns 0 and 1 of a cell,
// and e as column 2.
struct Triple {
    int i, j;
    double e;
};
// data[0] stays unused and the triples stand in data[1..tu], so ten cells have room for nine.
struct TSMatrix {
    Triple data[10];
    int mu, nu, tu;
};
// rpos[r] is the index in data where row r's triples start; an empty row has the same start as the
// row after it. rpos[0] is unused, like data[0].
struct RLSMatrix {
    Triple data[10];
    int rpos[6];
    int mu, nu, tu;
};
// A node is on two chains at once: right leads along its row, down along its column, and null ends
// either.
struct OLNode {
    int i, j;
    int e;
    OLNode *right, *down;
};
struct CrossList {
    OLNode** rhead;
    OLNode** chead;
    int mu, nu, tu;
};

// Triple t[k] goes to data[k + 1] with no bounds check, so t may hold nine at most. The triples
// are not compared with mu and nu either, which lets a test plant slips.
TSMatrix matrix(const std::vector<Triple>& t, int mu = 3, int nu = 4) {
    TSMatrix m{};
    for (std::size_t k = 0; k < t.size(); ++k)
        m.data[k + 1] = t[k];
    m.mu = mu;
    m.nu = nu;
    m.tu = static_cast<int>(t.size());
    return m;
}

// A cross list built by inserting each node in its row and column, in order.
struct Cross {
    // The heads and links are addresses inside this vector, and M holds the addresses of rows and
    // cols. None of the three may grow once built, and a copied Cross would still point into the
    // one it came from.
    std::vector<OLNode> nodes;
    std::vector<OLNode*> rows, cols;
    CrossList M{};
    // The head arrays get one slot more than the rows or columns, so they can be indexed from 1.
    // Nodes may come in any order: (1, 3) and then (1, 1) still gives a row chain from (1, 1) to
    // (1, 3).
    Cross(int mu, int nu, const std::vector<OLNode>& in) : nodes(in), rows(mu + 1, nullptr), cols(nu + 1, nullptr) {
        for (OLNode& p : nodes) {
            // r points at the link to be changed, either the head or some node's right, so
            // inserting at the front needs no case of its own.
            OLNode** r = &rows[static_cast<std::size_t>(p.i)];
            while (*r && (*r)->j < p.j) r = &(*r)->right;
            // The rest of the chain must be hooked to p before *r is overwritten, or it would be
            // lost.
            p.right = *r;
            *r = &p;
            OLNode** c = &cols[static_cast<std::size_t>(p.j)];
            while (*c && (*c)->i < p.i) c = &(*c)->down;
            p.down = *c;
            *c = &p;
        }
        M = CrossList{rows.data(), cols.data(), mu, nu, static_cast<int>(nodes.size())};
    }
};

template <typename View>
using Probe = testsupport::ViewProbe<View>;


// Drawing needs a backend chosen beforehand, and closegraph ends the graphics mode that drawAt
// enters, so no test inherits another's screen. The reader tests draw nothing and do without this
// fixture.
class SparseTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    void TearDown() override { closegraph(); }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(SparseReader, TriplesFromDataOneInTheirMatrix) {
    EXPECT_TRUE(kIsTripleMatrix<TSMatrix>);
    EXPECT_TRUE(kIsRowLinkedMatrix<RLSMatrix>);
    // TSMatrix differs from RLSMatrix only in having no rpos, and that must be enough to tell them
    // apart.
    EXPECT_FALSE(kIsRowLinkedMatrix<TSMatrix>);
    EXPECT_TRUE(kIsCrossList<CrossList>);
    const TSMatrix M = matrix({{1, 2, 1.5}, {2, 4, -3}, {3, 1, 7}});
    const SparseModel m = readTripleMatrix(M);
    // The unused data[0] is kept as a cell, so an index in the model equals the index in data.
    ASSERT_EQ(m.triples.size(), 4u);  // data[0..tu]
    EXPECT_EQ(m.triples.states[0], ArrayModel::State::Unused);
    // at gives the index of the triple, not its value: (2, 4) is held by data[2]. A place without
    // a triple gives -1.
    EXPECT_EQ(m.at(2, 4), 2);
    EXPECT_EQ(m.at(1, 1), -1);
    EXPECT_EQ(std::string(m.triples.columns[2].labels[1]), "1.5");
    EXPECT_TRUE(m.triples.problems.empty());
}

// The whole list of problems is compared, so a second, unexpected message fails a case just as a
// missing one does.
TEST(SparseReader, EverySlipOfTheTriplesNamedInOneLine) {
    struct Case {
        const char* name;
        std::vector<Triple> triples;
        Strings problems;
        std::vector<std::size_t> red;  // triple cells with i and j red
    };
    // With many outside, three are named and the other two only counted, yet all five cells are
    // red. (9, 9) before (7, 1) adds no complaint about order. For a wrong order or a repeated
    // place, only the later triple is red.
    const std::vector<Case> cases = {
        {"outside mu x nu", {{1, 1, 1}, {4, 2, 2}},
         {"dsview: a triple lies outside the 3 x 4 matrix (rows 1 to 3, columns 1 to 4): data[2] (4, 2)"}, {2}},
        {"counted from 0", {{0, 2, 1}},
         {"dsview: a triple lies outside the 3 x 4 matrix (rows 1 to 3, columns 1 to 4): data[1] (0, 2); data[1..tu] "
          "counts rows and columns from 1"},
         {1}},
        {"many outside, in one line", {{1, 1, 1}, {4, 1, 1}, {4, 2, 1}, {1, 5, 1}, {9, 9, 1}, {7, 1, 1}},
         {"dsview: 5 triples lie outside the 3 x 4 matrix (rows 1 to 3, columns 1 to 4): data[2] (4, 1), data[3] "
          "(4, 2), data[4] (1, 5) and 2 more"},
         {2, 3, 4, 5, 6}},
        {"out of row-major order", {{2, 1, 1}, {1, 3, 2}, {3, 3, 3}},
         {"dsview: the triples are not in row-major order: data[2] (1, 3) after data[1] (2, 1)"}, {2}},
        {"a place given twice", {{1, 1, 1}, {1, 1, 2}},
         {"dsview: a place is given twice: data[2] (1, 1) (as data[1])"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SparseModel m = readTripleMatrix(matrix(c.triples));
        EXPECT_EQ(m.triples.problems, c.problems);
        for (std::size_t k = 1; k < m.triples.size(); ++k) {
            const bool red = std::find(c.red.begin(), c.red.end(), k) != c.red.end();
            EXPECT_EQ(m.triples.isWrong(k, 0), red) << "data[" << k << "]";
            EXPECT_EQ(m.triples.isWrong(k, 1), red) << "data[" << k << "]";
        }
    }
    // Nine triples in good order fill data[1..9], so the message about tu is the only one due. tu
    // is raised afterwards because matrix() sets it to the number of triples.
    TSMatrix big = matrix({{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1},
                           {3, 1, 1}});
    big.tu = 12;  // data holds 10
    EXPECT_EQ(readTripleMatrix(big).triples.problems,
              (Strings{"dsview: tu is 12 but data holds 10 cells (data[0] unused): only data[1..9] are read"}));

    // Row 1 has one triple and row 2 none, so rpos[2] = 1 + 1 = 2 and rpos[3] = 2 + 0 = 2: both
    // point at data[2], which belongs to row 3.
    RLSMatrix R{};
    R.mu = 3;
    R.nu = 3;
    R.tu = 2;
    R.data[1] = {1, 2, 5};
    R.data[2] = {3, 1, 6};
    R.rpos[1] = 1;
    R.rpos[2] = 2;
    R.rpos[3] = 2;
    const SparseModel right = readTripleMatrix(R);
    EXPECT_TRUE(right.triples.problems.empty());
    R.rpos[3] = 3;
    const SparseModel wrong = readTripleMatrix(R);
    EXPECT_EQ(wrong.triples.problems, (Strings{"dsview: rpos[3] is 3 but row 3's triples start at data[2]"}));
    EXPECT_TRUE(wrong.rpos.isWrong(3, 0));
    EXPECT_FALSE(wrong.rpos.isWrong(2, 0));
}

// The first triple at (1, 2) gives the place its value, 12. The second, data[2], is the one marked
// red in the table, while the place itself is red in the matrix.
TEST_F(SparseTest, TheMatrixBesideItsTriplesWithTheSlipsInRed) {
    const TSMatrix M = matrix({{1, 2, 12}, {1, 2, 9}, {5, 3, 4}});
    const SparseModel m = readTripleMatrix(M);
    Probe<SparseView> view(m);
    const DsMatrixGrid& grid = *view.Grid();
    // Right of the table, its first row level with data[0]'s line.
    EXPECT_GT(grid.GetStartX(), view.Cells()->CellRect(0).right);
    EXPECT_EQ(grid.CellRect(1, 1).top, view.Cells()->CellRect(0).top);
    char text[64];
    int clr;
    grid.CellText(1, 2, text, clr);
    EXPECT_EQ(std::string(text), "12");
    EXPECT_EQ(clr, colour::kFault);  // (1, 2) given twice
    grid.CellText(2, 2, text, clr);
    EXPECT_EQ(std::string(text), "0");
    EXPECT_EQ(clr, colour::kQuiet);
    // (5, 3) beyond the bottom edge under column 3, with its value.
    ASSERT_EQ(view.textsReading("(5, 3) = 4 outside").size(), 1u);
    // colourIn reads the screen, so the view must be drawn first; offset (0, 0) makes its
    // coordinates those of the screen.
    view.drawAt(0, 0);
    const Rect bottom = grid.CellRect(3, 3);
    EXPECT_GT(colourIn(Rect{bottom.left, bottom.bottom + 1, bottom.right + 60, bottom.bottom + 40}, colour::kFault), 20);
    // inner leaves out the cell's border, so only what is written inside counts.
    EXPECT_GT(colourIn(inner(view.Cells()->CellRect(2)), colour::kFault), 0);
    EXPECT_EQ(colourIn(inner(view.Cells()->CellRect(1)), colour::kFault), 0);
}

TEST(CrossReader, ChainsWalkedAndCheckedBothWays) {
    Cross c(3, 3, {{1, 1, 5, nullptr, nullptr}, {1, 3, 6, nullptr, nullptr}, {3, 3, 7, nullptr, nullptr}});
    const CrossModel m = readCrossList(c.M);
    ASSERT_EQ(m.nodes.size(), 3u);
    EXPECT_TRUE(m.problems.empty());
    // rowHeads counts from 0, so this is row 2, which has no node.
    EXPECT_EQ(m.rowHeads[1].node, -1);
    for (const CrossModel::Node& n : m.nodes) {
        EXPECT_EQ(n.row, n.i - 1);
        EXPECT_EQ(n.col, n.j - 1);
    }

    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer; each one spoils a single
        // thing in a sound list.
        void (*spoil)(Cross&);
        Strings problems;
    };
    // Changing i moves no link: the node stays on row 1's chain, and column 3 still grows from 2
    // to 3, so one message is due. In the reversed row, nodes[0].right is cut first, otherwise the
    // two nodes would form a loop.
    const std::vector<Case> cases = {
        {"a node on another row's chain", [](Cross& x) { x.nodes[1].i = 2; },
         {"dsview: node (2, 3) is on row 1's chain"}},
        {"a row chain out of order",
         [](Cross& x) {
             x.nodes[0].right = nullptr;
             x.nodes[1].right = &x.nodes[0];
             x.rows[1] = &x.nodes[1];
         },
         {"dsview: row 1's chain goes from (1, 3) to (1, 1): the columns must grow along it"}},
        {"a column chain that loops", [](Cross& x) { x.nodes[2].down = &x.nodes[1]; },
         {"dsview: column 3's chain loops: it links back to (1, 3); its walk stops there"}},
        {"a node on its row's chain only", [](Cross& x) { x.cols[3] = &x.nodes[2]; },
         {"dsview: node (1, 3) is on its row's chain but no column's"}},
        {"tu not the nodes'", [](Cross& x) { x.M.tu = 4; }, {"dsview: tu is 4 but the chains hold 3 nodes"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Built anew for each case, since spoil changes the nodes and heads in place.
        Cross x(3, 3, {{1, 1, 5, nullptr, nullptr}, {1, 3, 6, nullptr, nullptr}, {3, 3, 7, nullptr, nullptr}});
        k.spoil(x);
        EXPECT_EQ(readCrossList(x.M).problems, k.problems);
    }
}

TEST_F(SparseTest, CrossListNodesAtTheirPlacesWithStraightLinks) {
    Cross c(3, 4, {{1, 1, 3, nullptr, nullptr}, {1, 4, 5, nullptr, nullptr}, {2, 2, -1, nullptr, nullptr},
                   {3, 1, 2, nullptr, nullptr}});
    const CrossModel m = readCrossList(c.M);
    Probe<CrossListView> view(m);
    const Rect a = view.NodeBox(0)->GetRect();  // (1, 1)
    const Rect b = view.NodeBox(1)->GetRect();  // (1, 4): right of it on its row
    EXPECT_EQ(a.top, b.top);
    EXPECT_GT(b.left, a.right);
    // Every link and head straight along its row or down its column, none red.
    EXPECT_TRUE(view.all<DsPolyArrow>().empty());
    // Nothing red but the null links' ^.
    view.drawAt(0, 0);
    // FieldRight(2) is the right edge of the third field, so the rectangle covers i, j and e and
    // stops before the links, where a null's ^ is red.
    for (std::size_t k = 0; k < 4; ++k) {
        const DsFieldBox& box = *view.NodeBox(k);
        const Rect r = box.GetRect();
        EXPECT_EQ(colourIn(Rect{r.left + 1, r.top + 1, box.FieldRight(2) - 1, r.bottom - 1}, colour::kFault), 0);
    }
    // (2, 4) on row 1's chain: its i in red, where the chain puts it.
    Cross w(3, 4, {{1, 1, 3, nullptr, nullptr}, {1, 4, 5, nullptr, nullptr}});
    // Only the field changes, after the chains are built, so the box keeps its place on row 1.
    // Column 4 still fits the node, so j is not red.
    w.nodes[1].i = 2;
    const CrossModel wm = readCrossList(w.M);
    Probe<CrossListView> wv(wm);
    const DsFieldBox& odd = *wv.NodeBox(1);
    EXPECT_EQ(odd.GetRect().top, wv.NodeBox(0)->GetRect().top);
    EXPECT_EQ(odd.TextColourOf(0), colour::kFault);
    EXPECT_NE(odd.TextColourOf(1), colour::kFault);
}
