/*
 * Draws an arrow with a stack of names at its tail. The constructor cuts the names to length, then
 * widens the arrow's bounds by each name's patch. NameAt places the text both there and in Draw,
 * so the bounds and the picture agree.
 */
#include "dsview/draw/dspointermark.h"

#include <algorithm>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"

namespace dsview {

namespace {

int nameWidth(const std::string& name) {
    return static_cast<int>(name.size()) * g_nTextWidth;
}

}  // namespace

std::string DsPointerMark::CutName(const std::string& name) {
    std::string out;
    // The cast matters: where char is signed, bytes from 0x80 up would compare below 0x20 and turn
    // into spaces.
    for (char c : name)
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    if (out.size() > DsPointerMark::kNameMax) {
        // One place is given up for the ellipsis, so a cut name is exactly kNameMax long.
        out.resize(DsPointerMark::kNameMax - 1);
        out += kEllipsisChar;
    }
    return out;
}

int DsPointerMark::NameWidth(const std::string& name) {
    return nameWidth(CutName(name));
}

int DsPointerMark::LineHeight() {
    return g_nTextHei + 2;
}

int DsPointerMark::StackHeight(int count) {
    return count * LineHeight();
}

DsPointerMark::DsPointerMark(int tailX, int tailY, int tipX, int tipY, const std::vector<std::string>& names,
                             int clr, Names place)
    : DsSrc(tailX, tailY), m_Arrow(tailX, tailY, tipX, tipY, clr), m_Clr(clr), m_Place(place) {
    m_Names.reserve(names.size());
    for (const std::string& n : names)
        m_Names.push_back(CutName(n));
    m_Bounds = m_Arrow.GetBounds();
    for (std::size_t k = 0; k < m_Names.size(); ++k) {
        const Point p = NameAt(k);
        // The patch reaches a pixel beyond the text on each side.
        m_Bounds =
            boundsUnion(m_Bounds, Rect{p.x - 1, p.y - 1, p.x + nameWidth(m_Names[k]), p.y + g_nTextHei});
    }
}

// With text 16 high a line is 18. For two names above a tail at y 100 the tops are 65 and 83, and
// the last patch ends at 99.
Point DsPointerMark::NameAt(std::size_t k) const {
    const int line = LineHeight();
    const int count = static_cast<int>(m_Names.size());
    const int index = static_cast<int>(k);
    const int width = nameWidth(m_Names[k]);
    switch (m_Place) {
        case Names::Above:
            // The last name's patch ends a pixel above the tail.
            return Point{m_StartX - width / 2, m_StartY + 1 - (count - index) * line};
        case Names::Below:
            return Point{m_StartX - width / 2, m_StartY + 2 + index * line};
        case Names::Left:
        case Names::Right: {
            // The stack is centred on the tail, leaving out the 2 pixels of spacing after the last
            // name: two lines of 18 count as 34, so the first top is 17 above the tail.
            const int top = m_StartY - (count * line - 2) / 2 + index * line;
            return Point{m_Place == Names::Left ? m_StartX - 2 - width : m_StartX + 3, top};
        }
    }
    return Point{m_StartX, m_StartY};
}

void DsPointerMark::Draw(int dispX, int dispY) const {
    m_Arrow.Draw(dispX, dispY);
    for (std::size_t k = 0; k < m_Names.size(); ++k) {
        const Point p = NameAt(k);
        const int x = p.x - dispX;
        const int y = p.y - dispY;
        setfillstyle(SOLID_FILL, 0);
        bar(x - 1, y - 1, x + nameWidth(m_Names[k]), y + g_nTextHei);
        setcolor(m_Clr);
        outtextxy(x, y, m_Names[k].c_str());
    }
}

}  // namespace dsview
