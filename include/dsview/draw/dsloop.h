// A small loop: a circle of short lines, with a filled head where it ends
// for a directed loop (a graph's arc from a vertex to itself).
#pragma once

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsLoop : public DsSrc {
public:
    // The circle around (centerX, centerY). With a head, its tip is at
    // (tipX, tipY) and it points along (dirX, dirY).
    DsLoop(int centerX, int centerY, int radius, int lineClr);
    DsLoop(int centerX, int centerY, int radius, int lineClr, double tipX, double tipY, double dirX, double dirY);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Bounds.right; }
    int GetMaxY() const override { return m_Bounds.bottom; }
    Rect GetBounds() const override { return m_Bounds; }

    bool HasHead() const { return m_HasHead; }

private:
    static constexpr int kSides = 16;

    int m_LineClr;
    int m_Circle[2 * kSides];  // x and y alternating
    int m_Head[8];             // tip, base, base, tip
    bool m_HasHead;
    Rect m_Bounds;
};

}  // namespace dsview
