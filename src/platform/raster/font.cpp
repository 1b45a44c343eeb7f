/*
 * Packs the glyph table into one byte per pixel row on the first lookup; later lookups index the
 * same static table by character code, so returned pointers stay valid.
 */
#include "platform/raster/font.h"

#include "platform/raster/font_data.h"

namespace dsview {
namespace platform {

namespace {

struct FontBits {
    std::uint8_t rows[256][kGlyphHeight] = {};

    FontBits() {
        for (int g = 0; g < kFontGlyphCount; ++g) {
            const FontGlyph& glyph = kFontGlyphs[g];
            for (int r = 0; r < kGlyphHeight; ++r) {
                // A row "##......" packs to 0x80 | 0x40 = 0xC0.
                std::uint8_t bits = 0;
                for (int c = 0; c < kGlyphWidth; ++c)
                    if (glyph.rows[r][c] == '#') bits |= static_cast<std::uint8_t>(0x80 >> c);
                rows[glyph.code][r] = bits;
            }
        }
    }
};

}  // namespace

const std::uint8_t* glyphBits(unsigned char ch) {
    static const FontBits font;
    return font.rows[ch];
}

}  // namespace platform
}  // namespace dsview
