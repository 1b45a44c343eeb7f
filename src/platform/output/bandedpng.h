// A picture of any size drawn and encoded a band of rows at a time: each
// band is an off-screen canvas of the picture's width that the graphics
// operations draw into while the caller draws the band's rows, then its
// rows go to the PNG encoder and the canvas is cleared for the next. So a
// picture costs one band of memory however large it is, and a caller that
// draws through a position index visits only what meets each band.
#pragma once

#include <cstddef>
#include <string>

#include "dsview/platform/viewexport.h"
#include "platform/output/png_io.h"
#include "platform/output/quickpng.h"

namespace dsview {
namespace platform {

// The bytes of one band (one a pixel): a few megabytes, so that the
// canvas stays in the caches while it is drawn, packed and deflated.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

// Rows of a band for a picture this wide: at least one.
int bandRows(int width);

// Draws the width x height picture band by band with draw (the pen as it
// was before the first band at the start of each) and writes it through
// png, begun for that size. false when the encoder or its sink fails
// (error: the encoder's reason) or there is no memory for a band
// (outOfMemory set); drawing stops at the first failure.
bool writeBandedPng(IndexedPngWriter& png, int width, int height, DrawBand draw, void* extra,
                    bool& outOfMemory, std::string& error);
bool writeBandedPng(QuickPngWriter& png, int width, int height, DrawBand draw, void* extra,
                    bool& outOfMemory, std::string& error);

}  // namespace platform
}  // namespace dsview
