#include "dsview/view/srcindex.h"

#include <algorithm>

namespace dsview {

namespace {

bool meets(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void SrcIndex::build(const SrcList& list, SrcList::ItemVisitor also, void* extra) {
    m_Levels.clear();
    m_Starts.clear();
    m_Count = list.size();
    m_Built = true;
    if (m_Count == 0) return;

    std::vector<Rect> groups((m_Count + kFan - 1) / kFan);
    m_Starts.resize(groups.size());
    SrcItem item = list.first();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::size_t end = std::min(m_Count, (g + 1) * kFan);
        m_Starts[g] = item.m_Rec;
        if (also != nullptr) also(item, extra);
        Rect r = item.GetBounds();
        for (std::size_t i = g * kFan + 1; i < end; ++i) {
            item = list.next(item);
            if (also != nullptr) also(item, extra);
            r = boundsUnion(r, item.GetBounds());
        }
        item = list.next(item);
        groups[g] = r;
    }
    m_Levels.push_back(std::move(groups));
    while (m_Levels.back().size() > kFan) {
        const std::vector<Rect>& below = m_Levels.back();
        std::vector<Rect> above((below.size() + kFan - 1) / kFan);
        for (std::size_t g = 0; g < above.size(); ++g) {
            const std::size_t end = std::min(below.size(), (g + 1) * kFan);
            Rect r = below[g * kFan];
            for (std::size_t i = g * kFan + 1; i < end; ++i)
                r = boundsUnion(r, below[i]);
            above[g] = r;
        }
        m_Levels.push_back(std::move(above));
    }
}

void SrcIndex::visit(const SrcList& list, std::size_t level, std::size_t group, const Rect& area,
                     SrcList::ItemVisitor fn, void* extra) const {
    const std::size_t first = group * kFan;
    if (level == 0) {
        const std::size_t end = std::min(m_Count, first + kFan);
        SrcItem item(m_Starts[group], &list);
        for (std::size_t i = first; i < end; ++i, item = list.next(item))
            if (meets(item.GetBounds(), area)) fn(item, extra);
        return;
    }
    const std::vector<Rect>& below = m_Levels[level - 1];
    const std::size_t end = std::min(below.size(), first + kFan);
    for (std::size_t g = first; g < end; ++g)
        if (meets(below[g], area)) visit(list, level - 1, g, area, fn, extra);
}

void SrcIndex::forEachIn(const SrcList& list, const Rect& area, SrcList::ItemVisitor fn, void* extra) const {
    if (m_Levels.empty()) return;
    const std::size_t top = m_Levels.size() - 1;
    const std::vector<Rect>& groups = m_Levels[top];
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (meets(groups[g], area)) visit(list, top, g, area, fn, extra);
}

struct SrcIndex::Coarse {
    Rect area;
    long long cell;
    Point origin;
    CellDone done;
    SrcList::ItemVisitor fn;
    void* extra;

    static long long floorDiv(long long a, long long b) {
        long long q = a / b;
        if (a % b != 0 && a < 0) --q;
        return q;
    }

    // Whether r lies within a few cells that are all ink already: what
    // lies inside can add no ink. Larger areas are looked into.
    static constexpr long long kMostCells = 16;
    bool skips(const Rect& r) const {
        const long long x0 = floorDiv(static_cast<long long>(r.left) - origin.x, cell);
        const long long y0 = floorDiv(static_cast<long long>(r.top) - origin.y, cell);
        const long long x1 = floorDiv(static_cast<long long>(r.right) - origin.x, cell);
        const long long y1 = floorDiv(static_cast<long long>(r.bottom) - origin.y, cell);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) return false;
        for (long long cy = y0; cy <= y1; ++cy)
            for (long long cx = x0; cx <= x1; ++cx)
                if (!done(cx, cy, extra)) return false;
        return true;
    }
};

void SrcIndex::visitCoarse(const SrcList& list, std::size_t level, std::size_t group, const Coarse& c) const {
    const std::size_t first = group * kFan;
    if (level == 0) {
        const std::size_t end = std::min(m_Count, first + kFan);
        SrcItem item(m_Starts[group], &list);
        for (std::size_t i = first; i < end; ++i, item = list.next(item)) {
            const Rect r = item.GetBounds();
            if (meets(r, c.area) && !c.skips(r)) c.fn(item, c.extra);
        }
        return;
    }
    const std::vector<Rect>& below = m_Levels[level - 1];
    const std::size_t end = std::min(below.size(), first + kFan);
    for (std::size_t g = first; g < end; ++g)
        if (meets(below[g], c.area) && !c.skips(below[g])) visitCoarse(list, level - 1, g, c);
}

void SrcIndex::forEachCoarse(const SrcList& list, const Rect& area, long long cell, Point origin,
                             CellDone done, SrcList::ItemVisitor fn, void* extra) const {
    if (m_Levels.empty() || cell < 1) return;
    const Coarse c{area, cell, origin, done, fn, extra};
    const std::size_t top = m_Levels.size() - 1;
    const std::vector<Rect>& groups = m_Levels[top];
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (meets(groups[g], area) && !c.skips(groups[g])) visitCoarse(list, top, g, c);
}

bool SrcIndex::bounds(Rect& r) const {
    if (m_Levels.empty()) return false;
    const std::vector<Rect>& top = m_Levels.back();
    r = top[0];
    for (std::size_t g = 1; g < top.size(); ++g)
        r = boundsUnion(r, top[g]);
    return true;
}

std::size_t SrcIndex::bytes() const {
    std::size_t total = m_Levels.capacity() * sizeof(std::vector<Rect>) + m_Starts.capacity() * sizeof(m_Starts[0]);
    for (const std::vector<Rect>& level : m_Levels)
        total += level.capacity() * sizeof(Rect);
    return total;
}

}  // namespace dsview
