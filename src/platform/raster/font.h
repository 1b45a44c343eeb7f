// The 8x8 font as bit rows, built once from the readable glyph table.
#pragma once

#include <cstdint>

namespace dsview {
namespace platform {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 8;

// Eight rows of character ch, bit 7 the leftmost pixel; all zero for
// characters the font does not have.
const std::uint8_t* glyphBits(unsigned char ch);

}  // namespace platform
}  // namespace dsview
