// The whole picture shrunk to fit the screen, with a frame where the screen
// stands. One overview pixel stands for a square of scale x scale pixels of
// the picture and is ink when any of them is, so every line and box stays
// visible. It is drawn from the position index: a group of drawables that
// falls within a few overview pixels already inked is passed over whole, and a
// picture of millions of drawables costs about one visit a pixel.
#pragma once

#include "dsview/common.h"
#include "dsview/view/srcindex.h"
#include "dsview/view/srclist.h"

namespace dsview {

class Overview {
public:
    // For a picture whose drawables lie within extent, shown on the screen
    // area from (0, 0) to (width - 1, height - 1): the smallest whole scale
    // at which it fits, centred in the area.
    Overview(const Rect& extent, int width, int height);

    // The part of the picture shown: every drawable lies within it.
    const Rect& Extent() const { return m_Extent; }
    int Scale() const { return m_Scale; }
    // Where the picture's top-left pixel lands on the screen.
    Point Origin() const { return m_Origin; }
    // The screen area the shrunk picture covers.
    Rect Area() const;

    // Draws the drawables shrunk onto the screen, which must be clear;
    // colour bkColor counts as background. Allocates nothing.
    void Draw(const SrcList& list, const SrcIndex& index, int bkColor) const;

    // The frame of a screen of width x height whose top-left corner stands
    // at disp in the picture, at least kMinFrame pixels a side so that it is
    // seen even where the screen is smaller than a pixel of the overview.
    static constexpr int kMinFrame = 5;
    Rect Frame(Point disp, int width, int height) const;
    void DrawFrame(Point disp, int width, int height) const;

private:
    Rect m_Extent;
    int m_Scale;
    Point m_Origin;
};

}  // namespace dsview
