// The paths of a storage view's pointers through a grid of boxes, as a
// textbook draws them: an arrow of a row's chain (tlink, ilink, firstout)
// enters its box from the left, one of a column's chain (hlink, jlink,
// firstin) from the top; every piece of a path runs in a gap between rows or
// columns on a track of its own, four pixels from the next, and the gaps are
// made as wide as their tracks need.
//
// The grid has rows 0 .. rows - 1 and columns -1 (the vertex heads) to
// cols - 1. Row gap g lies above row g (gap rows below the last row),
// column gap c left of column c. First Add every pointer, then Plan; the
// gaps' rooms then give the layout, and Route the pixel paths.
#pragma once

#include <vector>

namespace dsview {

class DsRoutes;

class StorageRouter {
public:
    enum class Side : unsigned char { Left, Top };

    struct Pointer {
        int row, col;    // the box of the field
        int fieldX;      // the field's centre, from the box's left end
        bool rightmost;  // the field is the box's last: it may leave to the right
        int toRow, toCol;
        Side side;
        int colour;
        bool thick;  // a fault's
    };

    // The grid's pixels, once the boxes are placed: the top of each row, the
    // left end of each column (index col + 1), the
    // height of every box, where the gap above row 0 begins, and the width
    // of a box's first field (never a pointer: arrows from above enter it).
    struct Geometry {
        std::vector<int> rowTops;
        std::vector<int> colLefts;
        int boxHeight;
        int firstGapTop;
        int firstFieldWidth;
    };

    StorageRouter(int rows, int cols);

    void Add(const Pointer& p);
    // Chooses every path and its tracks; the grid must already hold every
    // box that a straight path could run through (Occupy).
    void Occupy(int row, int col);
    void Plan();

    // The room the tracks of a gap take (0 for a gap without any): a gap
    // must be at least this wide.
    int RowGapRoom(int gap) const;
    int ColGapRoom(int col) const;

    // The paths, in the order the pointers were added, into routes.
    void Route(const Geometry& g, DsRoutes& routes) const;

    // The pixels between tracks.
    static constexpr int kTrackStep = 4;

private:
    enum class Shape : unsigned char { Across, Down, Hook, Step, Around };
    struct Plan_ {
        Shape shape;
        int leave = -1;   // the track in the gap below the source row
        int column = -1;  // the track in the target's column gap
        int arrive = -1;  // the track in the gap above the target row (top entries)
        int entry = 0;    // which place on the target's side
    };
    struct Piece {
        int lo, hi;  // positions along the gap: half-steps of rows or columns
        int pointer;
        int which;  // 0 leave, 1 column, 2 arrive
    };
    bool rowFree(int row, int colA, int colB) const;
    bool colFree(int col, int rowA, int rowB) const;
    static int assign(std::vector<Piece>& pieces, std::vector<Plan_>& plans);
    static int room(int tracks);

    int m_Rows, m_Cols;
    std::vector<Pointer> m_Pointers;
    std::vector<Plan_> m_Plans;
    std::vector<std::vector<int>> m_RowCols;  // the occupied columns of each row
    std::vector<std::vector<int>> m_ColRows;  // the occupied rows of each column (index col + 1)
    std::vector<int> m_RowTracks;             // tracks of each row gap
    std::vector<int> m_ColTracks;             // tracks of each column gap (index col + 1)
};

}  // namespace dsview
