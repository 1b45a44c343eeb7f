// The ordered list of drawables a view draws. A picture has a few drawables
// per node of the structure and a structure may have millions of nodes, so
// the list keeps the simple kinds (texts, lines, arrows, rectangles,
// patches, node boxes) as compact records in large blocks that it frees in
// one go, and any other drawable as the object it was given. Each element
// is reached as a SrcItem, which draws it exactly as its class would;
// forEach hands every element out as an object of its class, for callers
// that want to look at one (made on first ask and kept with the list).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsNodeRect;
class DsSLRect;
class DsDLRect;
class DsText;
class DsLine;
class SrcList;

// One element of a SrcList, a small handle valid as long as its list.
class SrcItem {
public:
    SrcItem() = default;

    // What DsSrc's functions of the element's class give.
    void Draw(int dispX, int dispY) const;
    Rect GetBounds() const;
    int GetMaxX() const;
    int GetMaxY() const;
    int GetStartX() const;
    // The three at once.
    void GetExtent(int& startX, int& maxX, int& maxY) const;

    // The element as a drawable of its class: the object it was added as,
    // or one made from its record the first time it is asked for (kept with
    // the list; this allocates).
    const DsSrc* Object() const;
    // The same, made anew into keep for a record, so that nothing stays
    // with the list: for a few looks at elements of a large list.
    const DsSrc& Object(std::unique_ptr<DsSrc>& keep) const;

    bool Valid() const { return m_Rec != nullptr; }
    bool operator==(const SrcItem& o) const { return m_Rec == o.m_Rec; }
    bool operator!=(const SrcItem& o) const { return m_Rec != o.m_Rec; }

private:
    friend class SrcList;
    friend class SrcIndex;
    SrcItem(const std::uint32_t* rec, const SrcList* list) : m_Rec(rec), m_List(list) {}

    const std::uint32_t* m_Rec = nullptr;
    const SrcList* m_List = nullptr;
};

class SrcList {
public:
    // Called once per element with the element as a drawable and the extra
    // pointer handed to forEach. The list keeps ownership.
    using Visitor = void (*)(const PDsSrc& src, void* extra);
    // Called once per element with its handle; drawing through it allocates
    // nothing.
    using ItemVisitor = void (*)(const SrcItem& item, void* extra);

    SrcList();
    ~SrcList();
    SrcList(const SrcList&) = delete;
    SrcList& operator=(const SrcList&) = delete;

    // Appends a drawable made with new and takes it over; it stays the
    // object it is.
    SrcItem add(PDsSrc src);
    SrcItem add(std::unique_ptr<DsSrc> src);

    // Appends a compact record that draws what the class of the same
    // arguments draws (DsText, DsLine, DsArrow, DsRectangle, DsPatch).
    SrcItem addText(int x, int y, const char* text, int textClr);
    SrcItem addLine(int startX, int startY, int endX, int endY, int lineClr);
    SrcItem addArrow(int startX, int startY, int endX, int endY, int lineClr);
    SrcItem addRectangle(int left, int top, int right, int bottom, int lineClr);
    SrcItem addPatch(int left, int top, int right, int bottom);
    // Appends a node box whose data field is the rectangle from (left, top)
    // to (right, bottom), with text centred in it as DsNodeRect centres it:
    // alone (DsNodeRect), with a pointer field of the box's height on its
    // right (DsSLRect), or one on each side (DsDLRect).
    enum class Box { Node, Singly, Doubly };
    SrcItem addBox(Box kind, int left, int top, int right, int bottom, const char* text, int lineClr, int textClr);
    // Appends a compact copy of a box as its constructor made it (and
    // ReSet moved it); the box itself stays the caller's.
    SrcItem add(const DsNodeRect& box);
    SrcItem add(const DsSLRect& box);  // by its static type: a DsDLRect has its own
    SrcItem add(const DsDLRect& box);
    SrcItem add(const DsText& text);
    SrcItem add(const DsLine& line);

    // Visits the elements first to last.
    void forEachItem(ItemVisitor fn, void* extra) const;
    // Visits the elements first to last as drawables (see SrcItem::Object).
    void forEach(Visitor fn, void* extra) const;

    // The first element, and the one after item (invalid after the last).
    SrcItem first() const;
    // The last element (invalid for an empty list).
    SrcItem last() const { return SrcItem(m_Last, this); }
    SrcItem next(const SrcItem& item) const {
        if (item.m_Rec == m_Last || item.m_Rec == nullptr) return SrcItem();
        return SrcItem(after(item.m_Rec), this);
    }
    // Element i, counted from 0 in the order of adding: a walk from the
    // first, for a look at one element.
    SrcItem at(std::size_t i) const;

    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    // The bytes the list holds for its elements: its blocks, the table of
    // objects and the objects' own sizes (not what they allocate).
    std::size_t bytes() const;

    // The kind of the record that ends a block; see srclist.cpp.
    static constexpr std::uint32_t kJumpKind = 1;

private:
    friend class SrcItem;
    friend class SrcIndex;

    // The record after rec, which must not be the last.
    static const std::uint32_t* after(const std::uint32_t* rec) {
        const std::uint32_t* p = rec + ((rec[0] >> 8) & 0xFF);
        if ((p[0] & 0xFF) == kJumpKind) std::memcpy(&p, p + 1, sizeof p);
        return p;
    }

    std::uint32_t* reserve(std::size_t words);
    SrcItem push(std::uint32_t* rec);
    // The index of colour c in the table of colours, or -1 when the table
    // (256 colours) is full.
    int style(int c) {
        // A view uses a few colours over and over, the line colour most.
        if (m_LastStyle >= 0 && m_Styles[static_cast<std::size_t>(m_LastStyle)] == c) return m_LastStyle;
        if (!m_Styles.empty() && m_Styles[0] == c) return 0;
        return newStyle(c);
    }
    int newStyle(int c);
    SrcItem addBox(Box kind, const DsNodeRect& data);
    SrcItem addObject(DsSrc* src);
    const DsSrc* objectOf(const std::uint32_t* rec) const;
    std::unique_ptr<DsSrc> makeObject(const std::uint32_t* rec) const;

    struct Block {
        std::uint32_t* words;
        std::size_t size;
    };
    std::vector<Block> m_Blocks;
    std::uint32_t* m_Next = nullptr;  // where the next record goes
    std::uint32_t* m_End = nullptr;   // the end of the current block's room
    std::size_t m_BlockWords = 0;     // the size of the current block
    std::size_t m_BlockBytes = 0;     // of all blocks
    std::size_t m_Count = 0;
    std::uint32_t* m_First = nullptr;
    std::uint32_t* m_Last = nullptr;
    std::vector<int> m_Styles;
    int m_LastStyle = -1;
    std::vector<std::unique_ptr<DsSrc>> m_Objects;
    // The objects made for records that someone asked to see as objects.
    mutable std::unordered_map<const std::uint32_t*, std::unique_ptr<DsSrc>> m_Made;
};

}  // namespace dsview
