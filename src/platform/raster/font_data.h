// The 8x8 bitmap font of the graphics layer, kept as readable rows.
#pragma once

namespace dsview {
namespace platform {

// One glyph: eight rows, top to bottom, each eight characters wide,
// '#' for an inked pixel and '.' for a blank one; column 0 is the left edge.
struct FontGlyph {
    unsigned char code;
    const char* rows[8];
};

extern const FontGlyph kFontGlyphs[];
extern const int kFontGlyphCount;

}  // namespace platform
}  // namespace dsview
