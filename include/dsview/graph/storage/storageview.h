// What the storage views share: the graph record's own fields across
// the top, boxes placed in rows and columns, and pointer arrows that run in
// the gaps between them and end on the box they point to. A pointer that
// leads somewhere wrong is red; where a chain links back into itself it
// carries the loop mark of the lists. The key s goes back to the circle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/graph/graphmodel.h"
#include "dsview/draw/dsfieldbox.h"
#include "dsview/graph/storage/storagerouter.h"
#include "dsview/view/marks.h"
#include "dsview/view/recordheader.h"
#include "dsview/view/winview.h"

namespace dsview {

class StorageView : public WinView {
public:
    // Room between two boxes of a row, where the arrows run: the length of
    // a straight arrow.
    static int arrowLength;
    // Room between two rows of boxes.
    static int rowInterval;

    explicit StorageView(const GraphModel& model);

    // The window's four entries, then the arrow length and row interval.
    void setConfig() override;
    KeyAction OnKey(int ch, int scan) override;

    // What shows vertex v (its head, or its cell of vexs), and storage box b
    // of the model: null where there is none.
    const DsFieldBox* VertexBox(int v) const;
    const DsFieldBox* StorageBox(int b) const;

protected:
    // Where a box stands: its rectangle, its row and its column (-1 for the
    // vertex array).
    struct Slot {
        Rect box;
        int row;
        int col;
    };

    // One field of the record's own line across the top.
    using HeaderField = RecordField;
    // A node drawn as a template of its kind, its fields' names in its
    // cells ("arc" [tailvex|headvex|hlink|tlink]): which field is which,
    // read without separators that look like letters. Each name in its
    // colour (a link in the colour of its arrows).
    struct Template {
        std::string label;
        std::vector<std::pair<std::string, int>> fields;
    };
    // The record's fields, the first cell centred on firstCenterX, and
    // below them the templates and a note, on as many lines as they need;
    // the rows start below. A field k is centred no further left than
    // atLeast[k], where given. Returns each field's cell.
    std::vector<Rect> AddHeader(int firstCenterX, const std::vector<HeaderField>& fields, const std::string& note,
                                const std::vector<int>& atLeast = {}, const std::vector<Template>& templates = {});
    // The header's fields that every form has: vexnum, the arc count, kind
    // (those of them the record has).
    std::vector<HeaderField> CountFields(const char* arcCount) const;
    // The field of the vertex array named name: a pointer, a null one, or a
    // fixed array of inlineExtent elements.
    static HeaderField ArrayField(const std::string& name, bool null, int inlineExtent);
    // The record's name for its arc count (the form's own is formName).
    const char* ArcCountName(const char* formName) const;

    // Whether the boxes of a list form have a weight field: a network's,
    // where its record's boxes have one.
    bool HasWeightField() const { return m_Model.network() && m_Model.fields.weight != nullptr; }

    // Where the picture starts on the left: the left margin, and the room
    // for pointer marks onto the vertices when there are any.
    int ContentLeft() const { return WinView::leftMargin + m_MarkLeft; }
    // The display call's marks on the graph.
    const VertexMarks& GetMarks() const { return m_Marks; }

    int FieldHei() const { return m_FieldHei; }
    int RowsTop() const { return m_RowsTop; }
    int RowTop(int row) const {
        if (row >= 0 && static_cast<std::size_t>(row) < m_RowTops.size()) return m_RowTops[static_cast<std::size_t>(row)];
        return m_RowsTop + row * (m_FieldHei + rowInterval);
    }
    // Widest of the texts (plus 3 pixels each side), and at least minimum.
    static int FieldWidth(const std::vector<std::string>& texts, int minimum);
    // Where the column of the vertices (or rows) starts: right of their
    // indices, which are as wide as the largest one.
    int VertexColumnLeft() const;
    // The index of a row, right-aligned before x.
    void AddIndex(int row, int x, int top);
    // What the header says when the arcs (or edges: what) were not read
    // because the count named after countName is 0.
    std::string NotReadNote(const char* countName, const char* what) const;

    // ---- the list forms: a column of vertex heads, boxes in rows beside it

    // The column of vertex heads: the vertex's value, dataW wide, and the
    // head's pointer fields up to right.
    struct HeadColumn {
        int left;
        int dataW;
        int right;
    };
    // The column for heads of `pointers` pointer fields.
    HeadColumn PlaceHeadColumn(int pointers) const;
    // The header of a list form: the vertex array named arrayName and the
    // counts over the head column, the templates of its nodes, and a note
    // when the arcs (what) were not read. Returns each field's cell.
    std::vector<Rect> AddListHeader(const HeadColumn& heads, const char* arrayName, const char* countName,
                                    const char* what, const std::vector<Template>& templates);
    // The slots of the heads, a row a vertex, taken.
    std::vector<Slot> PlaceHeads(const HeadColumn& heads);
    // The slots of the boxes in columns `width` wide, arrowLength apart,
    // right of the head column: box k in row rows[k] and column cols[k]. The
    // slots are taken and the columns kept for the arrows between them.
    std::vector<Slot> PlaceBoxes(const HeadColumn& heads, int width, const std::vector<int>& rows,
                                 const std::vector<int>& cols);
    // The boxes of an orthogonal list or a multilist in a grid: the row by
    // end[0], the column by end[1], an index outside the vertex range in an
    // extra last row or column, and two boxes of one cell side by side in
    // columns of their own.
    struct Grid {
        std::vector<int> rows, cols;  // box k's
        int rowCount = 0, colCount = 0;
    };
    Grid GridOf() const;
    // The router of a grid, every box in it taken.
    StorageRouter MakeRouter(const Grid& grid) const;
    // After the router planned its paths: the rows and columns spaced as its
    // tracks need (at least rowInterval and arrowLength apart), and the
    // boxes' slots in columns `width` wide. The heads are placed after this.
    std::vector<Slot> PlaceGrid(const HeadColumn& heads, int width, const Grid& grid, const StorageRouter& router);
    // The router's paths, drawn; firstFieldWidth is that of the grid's boxes.
    void AddRoutes(const StorageRouter& router, const HeadColumn& heads, int firstFieldWidth);
    // A pointer of the grid to the router: from the field centred fieldX
    // from the left end of the box in (row, col) along link. Nothing for a
    // null link. A wrong link is a fault's: red and thick; the others
    // entering from the top are in the second link colour.
    void AddGridLink(StorageRouter& router, int row, int col, int fieldX, bool rightmost,
                     const GraphModel::Link& link, const Grid& grid, StorageRouter::Side side);
    // The loop marks of the links that run back into their chain (the mark
    // of the lists, "#k" by the field and above the box it returns to).
    void AddLoopMark(const GraphModel::Link& link, Point field, const Rect& fromBox, const Rect& toBox);
    // Vertex v's head in its slot: its index, its value, and its first link
    // (with firstout, when withOut) as pointer fields.
    void AddHead(int v, const Slot& slot, const HeadColumn& heads, bool withOut);

    // A pointer field of width FieldHei(): blank where the arcs were not
    // read, the null mark, or a pointer.
    void AddLinkField(DsFieldBox& box, const GraphModel::Link& link) const;

    // Adds a box over its highlight, kept for VertexBox and StorageBox:
    // storageBox is its number among the model's boxes, vertex the vertex it
    // shows (-1 for neither); a vertex gets its pointer marks.
    DsFieldBox* AddBox(std::unique_ptr<DsFieldBox> box, int storageBox, int vertex);

    // The arrow of the pointer field centred at x in the box at `from` to
    // the box of slots that link leads to, none for a null link; rightmost
    // says the field is the box's last. Red when the link is wrong, with the
    // loop mark where it links back.
    void AddLink(const Slot& from, int x, bool rightmost, const GraphModel::Link& link,
                 const std::vector<Slot>& slots);
    // A straight arrow down from the header's pointer cell to a box.
    void AddDownArrow(const Rect& cell, const Rect& box);

    const GraphModel& m_Model;

private:
    // Marks a slot as taken, before any pointer is added.
    void Occupy(const Slot& slot);
    void AddPointer(Point field, const Slot& from, bool rightmost, const Slot& to,
                    const GraphModel::Link& link);
    static int lane(std::vector<int>& uses, int index, int room);
    bool rowFreeBetween(int row, int colA, int colB) const;
    bool colFreeBetween(int col, int rowA, int rowB) const;
    int colGapLeft(int col) const;

    // A vertex's pointer marks, onto its row from the left.
    void AddVertexPointers(int vertex, int centerY);

    VertexMarks m_Marks;
    int m_MarkLeft = 0;
    std::vector<int> m_BoxColours;  // by storage box: its highlight, or -1
    int m_FieldHei;
    int m_RowsTop;
    int m_ArrayRight = 0;
    std::vector<int> m_ColLefts;
    std::vector<int> m_RowTops;  // set by PlaceGrid: rows spaced as their tracks need
    std::vector<std::vector<int>> m_RowCols;  // occupied columns of each row, sorted when the first pointer comes
    std::vector<std::vector<int>> m_ColRows;  // occupied rows of each column
    bool m_Sorted = false;
    std::vector<int> m_RowGapUses;  // lanes taken in the gap above each row
    std::vector<int> m_ColGapUses;  // ... left of each column
    std::vector<const DsFieldBox*> m_VertexBoxes;
    std::vector<const DsFieldBox*> m_StorageBoxes;
};

// The storage view of the model's form.
std::unique_ptr<WinView> makeStorageView(const GraphModel& model);

}  // namespace dsview
