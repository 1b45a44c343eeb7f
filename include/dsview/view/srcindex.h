// Where the drawables of a picture lie, so that a redraw visits only those
// that can touch the screen. The list's order is kept: drawables are grouped
// as they come, eight to a group and eight groups to a group above, each
// with the rectangle around its members. A layout adds neighbours one after
// another, so a group is small and the groups that miss the screen are
// skipped whole; a drawable that does not say where it lies makes its
// groups cover the plane and is always visited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dsview/common.h"
#include "dsview/view/srclist.h"

namespace dsview {

class SrcIndex {
public:
    // Indexes the list as it stands; the drawables must not move afterwards.
    // also, when given, is called for every element on the way, first to
    // last, so that a caller that needs a pass over the list anyway (the
    // picture's extent) makes one pass, not two.
    void build(const SrcList& list, SrcList::ItemVisitor also = nullptr, void* extra = nullptr);
    // Whether the index was built for a list of this many drawables.
    bool covers(const SrcList& list) const { return m_Built && m_Count == list.size(); }

    // Visits, first to last, every drawable whose bounds meet area (edges
    // included). Allocates nothing.
    void forEachIn(const SrcList& list, const Rect& area, SrcList::ItemVisitor fn, void* extra) const;

    // For a picture drawn shrunk (an overview), in cells of cell x cell
    // pixels with cell (0, 0) from origin on: visits, first to last, every
    // drawable whose bounds meet area, but passes over a drawable or a
    // whole group that lies within a few cells (16 at most) for each of
    // which done(cx, cy, extra) holds (the cell is ink already). So a
    // picture of millions of drawables costs a few visits a cell.
    // Allocates nothing.
    using CellDone = bool (*)(long long cx, long long cy, void* extra);
    void forEachCoarse(const SrcList& list, const Rect& area, long long cell, Point origin, CellDone done,
                       SrcList::ItemVisitor fn, void* extra) const;

    // The rectangle around the bounds of every drawable; false when there
    // is none.
    bool bounds(Rect& r) const;

    // The bytes the index holds.
    std::size_t bytes() const;

private:
    static constexpr std::size_t kFan = 8;

    struct Coarse;

    void visit(const SrcList& list, std::size_t level, std::size_t group, const Rect& area,
               SrcList::ItemVisitor fn, void* extra) const;
    void visitCoarse(const SrcList& list, std::size_t level, std::size_t group, const Coarse& c) const;

    // m_Levels[0][g] holds drawables kFan*g to kFan*g+kFan-1; m_Levels[k][g]
    // holds groups kFan*g to kFan*g+kFan-1 of level k-1. The last level has
    // at most kFan groups.
    std::vector<std::vector<Rect>> m_Levels;
    // The first element of each group of level 0.
    std::vector<const std::uint32_t*> m_Starts;
    std::size_t m_Count = 0;
    bool m_Built = false;
};

}  // namespace dsview
