// What a reader found in a structure kept in an array, for the views to
// draw: cells by index, each with the text of its fields, whether it is in
// use, links between cells by index, the record's own fields (a length, a
// capacity), named indices onto cells (front, rear, top) and what was wrong.
// A display call reads its structure once; the views draw from this alone
// and never see a record type, so a new record is one reader and a new
// picture one view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dsview/label.h"

namespace dsview {

struct ArrayModel {
    // How the cells stand: a row (wrapped into lines at the screen's right
    // edge), a column with cell 0 at the bottom (a stack), or a table of one
    // line a cell with a column a field (a static linked list, triples).
    enum class Shape : unsigned char { Row, Column, Table };
    enum class State : unsigned char {
        Used,     // holds a value that belongs to the structure
        Unused,   // room the structure does not use: its value is not read
        Deleted,  // once used, now given up (a hash table's deleted slot)
    };
    // One field of every cell: its name and one label a cell (empty where
    // the cell was not read).
    struct Column {
        std::string name;
        LabelStore labels;
    };
    // A field of the record itself, across the top: a count, a capacity, a
    // pointer to the cells (drawn as a pointer cell with an arrow down to
    // them, or, for a fixed array of the record, as its caption "elem[100]").
    struct Field {
        enum class Kind : unsigned char { Value, Pointer, Null, Array };
        std::string name;
        std::string text;
        Kind kind = Kind::Value;
        bool wrong = false;  // red
    };
    // A named index of the record onto a cell (front, rear, top): an arrow
    // onto the cell, or, for an index outside the cells, a red arrow at the
    // edge it lies beyond with "name = index".
    struct Pointer {
        std::string name;
        long long index;
        bool wrong = false;
        // What the edge says instead of the index, when it is not one
        // ("top = base + 12").
        std::string text;
    };
    // A chain of links by index (a static list along cur): its cells in
    // order, each once, and how it ends.
    struct Chain {
        enum class End : unsigned char {
            Null,     // the last link is the chain's null index
            Loop,     // the last link leads back to cells[loopTo]
            Outside,  // the last link is no index of a cell: target
            Meets,    // the last link leads into another chain, at cell target
        };
        std::string name;
        int colour = 1;
        long long start = 0;  // the cell the chain starts from (its head)
        std::vector<std::size_t> cells;
        End end = End::Null;
        std::size_t loopTo = 0;
        long long target = 0;
    };
    // A cell's field drawn in red.
    struct Wrong {
        std::size_t cell;
        int column;
    };

    Shape shape = Shape::Row;
    // What the structure is, for the window title ("sequential list").
    std::string kind;
    // A row that may be drawn as a ring too (a circular queue's, on a key).
    bool ring = false;
    std::vector<Column> columns;  // columns[0]: the value
    std::vector<State> states;    // one a cell
    std::vector<Field> fields;
    std::vector<Pointer> pointers;
    std::vector<Chain> chains;
    // The column whose values are the links of the chains (-1: none), and
    // those values, one a cell.
    int linkColumn = -1;
    std::vector<long long> links;
    // Lines shown under the fields ("empty: front == rear").
    std::vector<std::string> notes;
    // Full lines for standard error ("dsview: ..."), said once a display call.
    std::vector<std::string> problems;
    // Where the cells lie in the program's memory, so that a pointer mark
    // onto an element (point("p", &L.elem[2])) finds its cell; null when the
    // cells are not one array of the program's.
    const void* address = nullptr;
    std::size_t stride = 0;

    std::size_t size() const { return states.size(); }
    // Adds a column; the reader then adds one label a cell to it (the
    // reference holds until the next column is added).
    Column& addColumn(std::string name);
    // Adds the record's field; returns it for the reader to finish.
    Field& addField(std::string name, std::string text, Field::Kind fieldKind = Field::Kind::Value, bool wrong = false);
    // Marks a cell's field red; cells in ascending order make it cheapest.
    void markWrong(std::size_t cell, int column);
    bool isWrong(std::size_t cell, int column) const;
    // A problem line, "dsview: " and the text.
    void say(const std::string& text);
    // The cell the program's pointer p points at (into the array read), or
    // -1.
    long long cellAt(const void* p) const;

    // Walks the chain from cell start along links, each cell once, up to a
    // link equal to nullIndex, a cell met again (a loop, drawn as the lists
    // draw one), a link to no cell, or a cell another chain holds already
    // (seen: the chain of each cell, -1 for none, kept across chains).
    // The chain is added and returned; nothing is said.
    Chain& walkChain(std::string name, int colour, long long start, long long nullIndex, std::vector<int>& seen);

private:
    std::vector<Wrong> m_Wrong;  // ascending by (cell, column)
};

// Writes the model's problems to standard error, one line each.
void reportProblems(const ArrayModel& model);
inline const std::string& kindOf(const ArrayModel& model) {
    return model.kind;
}

}  // namespace dsview
