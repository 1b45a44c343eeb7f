#include "dsview/view/srclist.h"

#include <algorithm>
#include <cstring>

#include "draw/drawprims.h"
#include "platform/largepages.h"
#include "dsview/common.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dspatch.h"
#include "dsview/draw/dsrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstext.h"

namespace dsview {

// A record is a header word and its values, in 4-byte words. The header
// holds the kind (bits 0-7), the record's length in words (8-15) and up to
// two colours as indices into the list's table (16-23, 24-31). A block ends
// with a jump to the next one.
namespace {

enum Kind : std::uint32_t {
    kJump = SrcList::kJumpKind,  // the address of the next block
    kObject,     // the address of a DsSrc
    kText,       // x, y, the characters
    kLine,       // start x, y, end x, y
    kArrowAxis,  // start x, y, end x, y: the head follows from them
    kArrow,      // start x, y, end x, y, the head's two base vertices
    kRectangle,  // left, top, right, bottom
    kPatch,      // left, top, right, bottom
    kNodeRect,   // left, top, right, bottom of the box, the characters
    kSLBox,      // ... of the data field, a pointer field right of it
    kDLBox,      // ... and one left of it
};

constexpr std::size_t kPointerWords = 1 + sizeof(void*) / 4;
constexpr std::size_t kMaxWords = 255;
constexpr std::size_t kFirstBlock = 1024;         // 4 KiB: a small picture stays small
constexpr std::size_t kLargestBlock = platform::kLargePage / 4;

std::uint32_t kindOf(const std::uint32_t* rec) { return rec[0] & 0xFF; }
std::uint32_t header(std::uint32_t kind, std::size_t words, int a = 0, int b = 0) {
    return kind | static_cast<std::uint32_t>(words) << 8 | static_cast<std::uint32_t>(a) << 16 |
           static_cast<std::uint32_t>(b) << 24;
}
int val(const std::uint32_t* rec, int i) { return static_cast<int>(rec[i]); }
// The header and the first four values (a line's ends, a rectangle's corners).
std::uint32_t* putFour(std::uint32_t* rec, std::uint32_t head, int a, int b, int c, int d) {
    rec[0] = head;
    rec[1] = static_cast<std::uint32_t>(a);
    rec[2] = static_cast<std::uint32_t>(b);
    rec[3] = static_cast<std::uint32_t>(c);
    rec[4] = static_cast<std::uint32_t>(d);
    return rec;
}

const void* pointerIn(const std::uint32_t* rec) {
    const void* p;
    std::memcpy(&p, rec + 1, sizeof p);
    return p;
}
void putPointer(std::uint32_t* rec, const void* p) { std::memcpy(rec + 1, &p, sizeof p); }

std::size_t textWords(std::size_t len) { return (len + 1 + 3) / 4; }
const char* textIn(const std::uint32_t* rec, int from) { return reinterpret_cast<const char*>(rec + from); }
void putText(std::uint32_t* rec, int from, const char* text, std::size_t len, std::size_t words) {
    rec[from + words - 1] = 0;  // the padding after the terminator
    std::memcpy(rec + from, text, len + 1);
}

// The width the layout gave a text: its characters times the font width.
int layoutWidth(const char* text) { return static_cast<int>(std::strlen(text)) * g_nTextWidth; }

// A box record read out: its data field, the height of its pointer fields,
// its text and where DsNodeRect puts that text.
struct BoxRec {
    int l, t, r, b, h;
    const char* text;
    Point at;
};
BoxRec boxOf(const std::uint32_t* rec) {
    BoxRec box;
    box.l = val(rec, 1);
    box.t = val(rec, 2);
    box.r = val(rec, 3);
    box.b = val(rec, 4);
    box.h = box.b - box.t;
    box.text = textIn(rec, 5);
    box.at = Point{box.l + (box.r - box.l - layoutWidth(box.text)) / 2, box.t + (box.h - g_nTextHei) / 2};
    return box;
}

void arrowVex(const std::uint32_t* rec, int vex[8]) {
    if (kindOf(rec) == kArrowAxis) {
        prim::arrowHead(val(rec, 1), val(rec, 2), val(rec, 3), val(rec, 4), vex);
        return;
    }
    const int v[8] = {val(rec, 3), val(rec, 4), val(rec, 5), val(rec, 6), val(rec, 7), val(rec, 8), val(rec, 3), val(rec, 4)};
    std::copy(v, v + 8, vex);
}

}  // namespace

// --- SrcItem -------------------------------------------------------------

void SrcItem::Draw(int dispX, int dispY) const {
    const std::uint32_t* r = m_Rec;
    const std::vector<int>& styles = m_List->m_Styles;
    // The first colour; the kinds without one do not ask.
    auto first = [&] { return styles[(r[0] >> 16) & 0xFF]; };
    switch (kindOf(r)) {
        case kObject:
            static_cast<const DsSrc*>(pointerIn(r))->Draw(dispX, dispY);
            return;
        case kText: {
            const char* text = textIn(r, 3);
            prim::drawText(val(r, 1), val(r, 2), text, layoutWidth(text), first(), dispX, dispY);
            return;
        }
        case kLine:
            prim::drawLine(val(r, 1), val(r, 2), val(r, 3), val(r, 4), first(), dispX, dispY);
            return;
        case kArrowAxis:
        case kArrow: {
            int vex[8];
            arrowVex(r, vex);
            prim::drawArrow(val(r, 1), val(r, 2), vex, first(), dispX, dispY);
            return;
        }
        case kRectangle:
            prim::drawRectangle(val(r, 1), val(r, 2), val(r, 3), val(r, 4), first(), dispX, dispY);
            return;
        case kPatch:
            prim::drawPatch(val(r, 1), val(r, 2), val(r, 3), val(r, 4), dispX, dispY);
            return;
        case kNodeRect:
        case kSLBox:
        case kDLBox: {
            const auto [l, t, rt, b, h, text, p] = boxOf(r);
            const int a = first();
            // In the order of DsDLRect's, DsSLRect's and DsNodeRect's Draw.
            if (kindOf(r) == kDLBox) prim::drawRectangle(l - h, t, l, t + h, a, dispX, dispY);
            prim::drawRectangle(l, t, rt, b, a, dispX, dispY);
            prim::drawText(p.x, p.y, text, layoutWidth(text), styles[r[0] >> 24], dispX, dispY);
            if (kindOf(r) != kNodeRect) prim::drawRectangle(rt, t, rt + h, t + h, a, dispX, dispY);
            return;
        }
        default:
            return;
    }
}

Rect SrcItem::GetBounds() const {
    const std::uint32_t* r = m_Rec;
    switch (kindOf(r)) {
        case kObject:
            return static_cast<const DsSrc*>(pointerIn(r))->GetBounds();
        case kText:
            return prim::textBounds(val(r, 1), val(r, 2), textIn(r, 3));
        case kLine:
            return prim::lineBounds(val(r, 1), val(r, 2), val(r, 3), val(r, 4));
        case kArrowAxis: {
            // The head's base lies between the ends, 3 pixels to each side.
            const int sx = val(r, 1), sy = val(r, 2), ex = val(r, 3), ey = val(r, 4);
            if (sx == ex) return Rect{sx - 3, std::min(sy, ey), sx + 3, std::max(sy, ey)};
            return Rect{std::min(sx, ex), sy - 3, std::max(sx, ex), sy + 3};
        }
        case kArrow: {
            int vex[8];
            arrowVex(r, vex);
            return prim::arrowBounds(val(r, 1), val(r, 2), vex);
        }
        case kRectangle:
            return prim::rectangleBounds(val(r, 1), val(r, 2), val(r, 3), val(r, 4));
        case kPatch:
            return Rect{val(r, 1), val(r, 2), val(r, 3), val(r, 4)};
        case kNodeRect:
        case kSLBox:
        case kDLBox: {
            const auto [l, t, rt, b, h, text, p] = boxOf(r);
            Rect u = boundsUnion(prim::rectangleBounds(l, t, rt, b), prim::textBounds(p.x, p.y, text));
            if (kindOf(r) != kNodeRect) u = boundsUnion(u, prim::rectangleBounds(rt, t, rt + h, t + h));
            if (kindOf(r) == kDLBox) u = boundsUnion(prim::rectangleBounds(l - h, t, l, t + h), u);
            return u;
        }
        default:
            return Rect{0, 0, -1, -1};
    }
}

int SrcItem::GetMaxX() const {
    const std::uint32_t* r = m_Rec;
    switch (kindOf(r)) {
        case kObject:
            return static_cast<const DsSrc*>(pointerIn(r))->GetMaxX();
        case kText:
            return val(r, 1) + layoutWidth(textIn(r, 3));
        case kLine:
        case kArrowAxis:
        case kArrow:
            return std::max(val(r, 1), val(r, 3));
        case kSLBox:
        case kDLBox:
            // The pointer field's right edge.
            return val(r, 3) + (val(r, 4) - val(r, 2));
        default:
            return val(r, 3);
    }
}

int SrcItem::GetMaxY() const {
    const std::uint32_t* r = m_Rec;
    switch (kindOf(r)) {
        case kObject:
            return static_cast<const DsSrc*>(pointerIn(r))->GetMaxY();
        case kText:
            return val(r, 2) + g_nTextHei;
        case kLine:
        case kArrowAxis:
        case kArrow:
            return std::max(val(r, 2), val(r, 4));
        default:
            return val(r, 4);
    }
}

int SrcItem::GetStartX() const {
    if (kindOf(m_Rec) == kObject) return static_cast<const DsSrc*>(pointerIn(m_Rec))->GetStartX();
    return val(m_Rec, 1);
}

void SrcItem::GetExtent(int& startX, int& maxX, int& maxY) const {
    const std::uint32_t* r = m_Rec;
    switch (kindOf(r)) {
        case kSLBox:
        case kDLBox:
            startX = val(r, 1);
            maxX = val(r, 3) + (val(r, 4) - val(r, 2));
            maxY = val(r, 4);
            return;
        case kLine:
        case kArrowAxis:
        case kArrow:
            startX = val(r, 1);
            maxX = std::max(val(r, 1), val(r, 3));
            maxY = std::max(val(r, 2), val(r, 4));
            return;
        default:
            startX = GetStartX();
            maxX = GetMaxX();
            maxY = GetMaxY();
            return;
    }
}

const DsSrc* SrcItem::Object() const {
    return m_List->objectOf(m_Rec);
}

const DsSrc& SrcItem::Object(std::unique_ptr<DsSrc>& keep) const {
    if (kindOf(m_Rec) == kObject) return *static_cast<const DsSrc*>(pointerIn(m_Rec));
    keep = m_List->makeObject(m_Rec);
    return *keep;
}

// --- SrcList -------------------------------------------------------------

SrcList::SrcList() = default;

SrcList::~SrcList() {
    for (const Block& b : m_Blocks)
        platform::releaseLarge(b.words, b.size * sizeof(std::uint32_t));
}

std::uint32_t* SrcList::reserve(std::size_t words) {
    if (m_Next == nullptr || m_Next + words > m_End) {
        const std::size_t size = std::max(std::min(std::max(m_BlockWords * 2, kFirstBlock), kLargestBlock),
                                          words + kPointerWords);
        m_Blocks.reserve(m_Blocks.size() + 1);
        auto* start = static_cast<std::uint32_t*>(platform::allocateLarge(size * sizeof(std::uint32_t)));
        m_Blocks.push_back(Block{start, size});
        if (m_Next != nullptr) {
            m_Next[0] = header(kJump, kPointerWords);
            putPointer(m_Next, start);
        }
        m_BlockWords = size;
        m_BlockBytes += size * sizeof(std::uint32_t);
        m_Next = start;
        // Room is always left for the jump.
        m_End = start + size - kPointerWords;
    }
    std::uint32_t* rec = m_Next;
    m_Next += words;
    return rec;
}

SrcItem SrcList::push(std::uint32_t* rec) {
    if (m_First == nullptr) m_First = rec;
    m_Last = rec;
    ++m_Count;
    return SrcItem(rec, this);
}

int SrcList::newStyle(int c) {
    for (std::size_t i = m_Styles.size(); i-- > 0;)
        if (m_Styles[i] == c) return m_LastStyle = static_cast<int>(i);
    if (m_Styles.size() >= 256) return -1;
    m_Styles.push_back(c);
    return m_LastStyle = static_cast<int>(m_Styles.size() - 1);
}

SrcItem SrcList::addObject(DsSrc* src) {
    // Owned first, so that it is released even when the record's block
    // cannot be had.
    m_Objects.emplace_back(src);
    std::uint32_t* rec = reserve(kPointerWords);
    rec[0] = header(kObject, kPointerWords);
    putPointer(rec, src);
    return push(rec);
}

SrcItem SrcList::add(PDsSrc src) {
    return addObject(src);
}

SrcItem SrcList::add(std::unique_ptr<DsSrc> src) {
    return addObject(src.release());
}

SrcItem SrcList::addText(int x, int y, const char* text, int textClr) {
    const std::size_t len = std::strlen(text);
    const std::size_t words = 3 + textWords(len);
    const int c = style(textClr);
    // Records take their width from the font as measured: a text made
    // before that, a very long one or one past the colour table stays a DsText.
    if (c < 0 || g_nTextWidth == 0 || words > kMaxWords) return addObject(new DsText(x, y, text, textClr));
    std::uint32_t* rec = reserve(words);
    rec[0] = header(kText, words, c);
    rec[1] = static_cast<std::uint32_t>(x);
    rec[2] = static_cast<std::uint32_t>(y);
    putText(rec, 3, text, len, textWords(len));
    return push(rec);
}

SrcItem SrcList::addLine(int startX, int startY, int endX, int endY, int lineClr) {
    const int c = style(lineClr);
    if (c < 0) return addObject(new DsLine(startX, startY, endX, endY, lineClr));
    return push(putFour(reserve(5), header(kLine, 5, c), startX, startY, endX, endY));
}

SrcItem SrcList::addArrow(int startX, int startY, int endX, int endY, int lineClr) {
    const int c = style(lineClr);
    if (c < 0) return addObject(new DsArrow(startX, startY, endX, endY, lineClr));
    // An arrow along an axis works its head out when drawn, in a few
    // additions; any other keeps the head's base.
    const bool axis = prim::axisArrow(startX, startY, endX, endY);
    const std::size_t words = axis ? 5 : 9;
    std::uint32_t* rec =
        putFour(reserve(words), header(axis ? kArrowAxis : kArrow, words, c), startX, startY, endX, endY);
    if (!axis) {
        int vex[8];
        prim::arrowHead(startX, startY, endX, endY, vex);
        for (int i = 0; i < 4; ++i)
            rec[5 + i] = static_cast<std::uint32_t>(vex[2 + i]);
    }
    return push(rec);
}

SrcItem SrcList::addRectangle(int left, int top, int right, int bottom, int lineClr) {
    const int c = style(lineClr);
    if (c < 0) return addObject(new DsRectangle(left, top, right, bottom, lineClr));
    return push(putFour(reserve(5), header(kRectangle, 5, c), left, top, right, bottom));
}

SrcItem SrcList::addPatch(int left, int top, int right, int bottom) {
    return push(putFour(reserve(5), header(kPatch, 5), left, top, right, bottom));
}

SrcItem SrcList::addBox(Box kind, int left, int top, int right, int bottom, const char* text, int lineClr,
                        int textClr) {
    const std::size_t len = std::strlen(text);
    const std::size_t words = 5 + textWords(len);
    const int a = style(lineClr);
    const int b = a < 0 ? -1 : style(textClr);
    if (a < 0 || b < 0 || g_nTextWidth == 0 || words > kMaxWords) {
        // The same box as an object of its own.
        const int h = bottom - top, w = right - left;
        if (kind == Box::Node) return addObject(new DsNodeRect(left, top, h, text, w, lineClr, textClr));
        if (kind == Box::Singly) return addObject(new DsSLRect(left, top, h, text, w, lineClr, textClr));
        return addObject(new DsDLRect(left - h, top, h, text, w, lineClr, textClr));
    }
    const std::uint32_t k = kind == Box::Node ? kNodeRect : kind == Box::Singly ? kSLBox : kDLBox;
    std::uint32_t* rec = putFour(reserve(words), header(k, words, a, b), left, top, right, bottom);
    putText(rec, 5, text, len, textWords(len));
    return push(rec);
}

SrcItem SrcList::addBox(Box kind, const DsNodeRect& data) {
    const DsRectangle& r = data.GetRect();
    const Rect box = r.GetBounds();
    return addBox(kind, box.left, box.top, box.right, box.bottom, data.GetText().GetText(), r.GetLineClr(),
                  data.GetText().GetTextClr());
}

SrcItem SrcList::add(const DsNodeRect& box) {
    return addBox(Box::Node, box);
}

SrcItem SrcList::add(const DsSLRect& box) {
    return addBox(Box::Singly, box.GetNodeRect());
}

SrcItem SrcList::add(const DsDLRect& box) {
    return addBox(Box::Doubly, box.GetNodeRect());
}

SrcItem SrcList::add(const DsText& text) {
    return addText(text.GetStartX(), text.GetStartY(), text.GetText(), text.GetTextClr());
}

SrcItem SrcList::add(const DsLine& line) {
    return addLine(line.GetStartX(), line.GetStartY(), line.GetEndX(), line.GetEndY(), line.GetLineClr());
}

SrcItem SrcList::first() const {
    return SrcItem(m_First, this);
}

SrcItem SrcList::at(std::size_t i) const {
    if (i >= m_Count) return SrcItem();
    SrcItem item = first();
    while (i-- > 0)
        item = next(item);
    return item;
}

void SrcList::forEachItem(ItemVisitor fn, void* extra) const {
    if (m_Count == 0) return;
    const std::uint32_t* p = m_First;
    for (std::size_t i = 0;; ++i) {
        fn(SrcItem(p, this), extra);
        if (i + 1 == m_Count) return;
        p = after(p);
    }
}

void SrcList::forEach(Visitor fn, void* extra) const {
    struct Pass {
        Visitor fn;
        void* extra;
    } pass{fn, extra};
    forEachItem(
        [](const SrcItem& item, void* x) {
            const Pass* p = static_cast<const Pass*>(x);
            const PDsSrc src = const_cast<DsSrc*>(item.Object());
            p->fn(src, p->extra);
        },
        &pass);
}

const DsSrc* SrcList::objectOf(const std::uint32_t* rec) const {
    if (kindOf(rec) == kObject) return static_cast<const DsSrc*>(pointerIn(rec));
    std::unique_ptr<DsSrc>& made = m_Made[rec];
    if (!made) made = makeObject(rec);
    return made.get();
}

std::unique_ptr<DsSrc> SrcList::makeObject(const std::uint32_t* rec) const {
    const int a = kindOf(rec) == kPatch ? 0 : m_Styles[(rec[0] >> 16) & 0xFF];
    const int r1 = val(rec, 1), r2 = val(rec, 2), r3 = val(rec, 3), r4 = val(rec, 4);
    switch (kindOf(rec)) {
        case kText:
            return std::make_unique<DsText>(r1, r2, textIn(rec, 3), a);
        case kLine:
            return std::make_unique<DsLine>(r1, r2, r3, r4, a);
        case kArrowAxis:
        case kArrow:
            return std::make_unique<DsArrow>(r1, r2, r3, r4, a);
        case kRectangle:
            return std::make_unique<DsRectangle>(r1, r2, r3, r4, a);
        case kPatch:
            return std::make_unique<DsPatch>(r1, r2, r3, r4);
        case kNodeRect:
            return std::make_unique<DsNodeRect>(r1, r2, r4 - r2, textIn(rec, 5), r3 - r1, a, m_Styles[rec[0] >> 24]);
        case kSLBox:
            return std::make_unique<DsSLRect>(r1, r2, r4 - r2, textIn(rec, 5), r3 - r1, a, m_Styles[rec[0] >> 24]);
        case kDLBox:
            return std::make_unique<DsDLRect>(r1 - (r4 - r2), r2, r4 - r2, textIn(rec, 5), r3 - r1, a,
                                              m_Styles[rec[0] >> 24]);
        default:
            return nullptr;
    }
}

std::size_t SrcList::bytes() const {
    return m_BlockBytes + m_Objects.capacity() * sizeof(std::unique_ptr<DsSrc>) + m_Styles.capacity() * sizeof(int);
}

}  // namespace dsview
