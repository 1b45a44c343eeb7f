// What a reader found in a graph record, for the views to draw: the vertex
// labels and the arcs of the circle, the storage as it was stored (its boxes
// and where their pointers lead, by index), and what was wrong with it. A
// display call reads its graph once; the circle and the storage views are
// drawn from this alone and never see a record type.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dsview {

enum class GraphForm { Matrix, AdjacencyList, OrthogonalList, Multilist };

struct GraphModel {
    GraphForm form = GraphForm::Matrix;
    // False for a model of a traversal's walk, which knows no storage.
    bool hasStorage = false;
    // Read from one of this library's own records (MGraph, ALGraph, OLGraph,
    // AMLGraph) or a traversal of one: the circle keeps the picture those
    // have always had (every arc at its vertex's one attach point, weights at
    // the middle, the circle from the top left). A learner's graph gets the
    // circle fitted to the screen, each arc at a point of its own, weights
    // where no other line runs.
    bool ownRecord = false;
    // Kinds as the records number them: DG 0, DN 1, UDG 2, UDN 3 (the model
    // does without the records' enum, which a program may declare itself).
    int storedKind = 0;  // the record's kind as it was stored
    int kind = 0;        // the kind the pictures use: DN for a kind outside the four
    int vexnum = 0;       // the record's counts as stored
    int arcnum = 0;
    // False when arcnum is 0: a graph without arcs may leave its arc storage
    // unset, so nothing beyond the vertex values was looked at.
    bool arcsRead = false;
    // No kind was stored (a matrix record without kind, a bare array): what
    // was read decides it, undirected when symmetric, a network when an arc
    // holds another value than 1.
    bool kindFromCells = false;
    // Besides 0, INT_MAX and infinity, what also means no arc in a matrix:
    // the largest value of the cell's type, and a value the cells showed to
    // be the matrix's infinity (a course's MaxInt 32767). 0 where none.
    double cellTypeMax = 0;
    double foundNoArc = 0;

    // One label a vertex ("?" where the vertex array could not be read).
    std::vector<std::string> labels;

    // How the record names and keeps what the storage views draw: ours by
    // default, the learner's own where their record differs. The names are
    // string literals.
    struct Fields {
        const char* value = "data";     // a vertex's value member (list forms)
        const char* adj = "adj";        // an arc node's other end (adjacency lists)
        const char* weight = "weight";  // "*info" when read through info; null: the arcs hold none
        const char* arcCount = nullptr;  // null: the form's own (edgenum for a multilist, else arcnum)
        const char* chain = "arc chain";  // what an adjacency list's chains are, in messages
        const char* chainShort = "chain";
        bool hasArcCount = true;
        bool hasKind = true;
        bool hasMark = true;  // multilist edge boxes
        // The vertex array, or the matrix's array of rows, is a fixed array
        // of the record (of this many elements), not a pointer to one or a
        // vector; 0 otherwise.
        int vertexArrayInline = 0;
        int arcsInline = 0;
        // The matrix rows are fixed arrays of this many cells, one after the
        // other without row pointers (arcs[m][m]); 0 for rows reached
        // through pointers.
        int rowsInline = 0;
        // The matrix rows are std::vectors, each with its own size.
        bool vectorRows = false;
        // No record at all: a graph kept in standard containers (a vector of
        // rows), with no vertex array and no counts or kind.
        bool container = false;
    };
    Fields fields;

    int vertexCount() const { return static_cast<int>(labels.size()); }
    bool directed() const { return kind == 0 || kind == 1; }
    bool network() const { return kind == 1 || kind == 3; }
    bool hasVertex(int v) const { return v >= 0 && v < vertexCount(); }

    // An arc or edge of the circle, in the order found. An end outside the
    // vertex range is kept: the circle leaves such an arc out, the storage
    // view shows the index in red.
    struct Arc {
        int from;
        int to;
        std::string weight;  // for networks
        bool wrong;          // drawn in red
        int box;             // the storage box it was read from; -1 for a matrix cell
        int count = 1;       // how many times a learner's graph holds it (an edge typed twice)
    };
    std::vector<Arc> arcs;

    // Full lines for standard error ("dsview: ..."), said once a display call.
    std::vector<std::string> problems;

    // ---- the list forms: vertex heads and the boxes reached from them -------

    // A pointer field: the box it leads to, or null.
    struct Link {
        int box = -1;      // index into boxes; -1 for null
        bool wrong = false;  // leads where it should not: drawn in red
        int loopMark = 0;  // > 0: its chain links back here to the box of this number (from 1)
    };
    // A vertex head: firstarc, firstedge or firstin, and firstout.
    struct Head {
        Link first;
        Link out;  // orthogonal lists only
    };
    // An arc node, arc box or edge box, with every field as stored:
    //   adjacency list  end[0] adj;                    link[0] nextarc
    //   orthogonal list end[0] tailvex, end[1] headvex; link[0] hlink, link[1] tlink
    //   multilist       end[0] ivex, end[1] jvex;       link[0] ilink, link[1] jlink
    struct Box {
        int end[2] = {0, 0};
        bool endWrong[2] = {false, false};  // no such vertex, or not the one the chain needs
        Link link[2];
        std::string weight;
        int mark = 0;        // multilist
        bool wrong = false;  // the box is where it should not be (drawn in red)
        int chain = -1;      // the first chain that reached it
        int place = 0;       // its place in that chain, from 0
    };
    bool vertexArrayNull = false;  // vexs, vertices, xlist or adjmulist
    std::vector<Head> heads;       // one a vertex, when the vertex array was read
    std::vector<Box> boxes;

    // ---- the matrix -----------------------------------------------------------

    // A cell that holds an arc, in row order (index = row * vertexCount + column).
    struct Cell {
        std::size_t index;
        double value;
        bool wrong;  // an undirected edge without its mirror, or with another weight there
    };
    bool arcsNull = false;
    // One a row when arcs was read: 1 for a null row, 2 for a row of
    // vectors that holds fewer than vertexCount() cells, or none at all.
    std::vector<unsigned char> rowNull;
    // Rows of vectors: the cells each holds (-1: no such row); else empty.
    std::vector<int> rowCells;
    std::vector<Cell> arcCells;
    // No-arc cells that do not hold 0 (INT_MAX, or the value setNoArc gave).
    std::vector<std::size_t> otherNoArcCells;

    bool rowRead(int row) const {
        return arcsRead && !arcsNull && row >= 0 && static_cast<std::size_t>(row) < rowNull.size() &&
               rowNull[static_cast<std::size_t>(row)] == 0;
    }
    // The arc cell at (row, column), or null.
    const Cell* cellAt(int row, int column) const;
    bool otherNoArcAt(int row, int column) const;
};

// The decimal text of a cell's value ("7", "-3", "2.5"); text must hold 24
// characters. Allocates nothing.
void formatCellValue(double value, char* text);

// Writes the model's problems to standard error, one line each.
void reportProblems(const GraphModel& model);

}  // namespace dsview
