/*
 * Chooses text colours by their contrast with the fill behind them.
 */
#include "dsview/view/colourroles.h"

#include <algorithm>
#include <cmath>

#include "dsview/platform/platform.h"
#include "dsview/view/dsconfig.h"

namespace dsview {
namespace colour {

namespace {

// The relative luminance of WCAG 2: the sRGB channels made linear, weighted.
double luminance(int c) {
    // The mask keeps the index within the 16 palette entries.
    const platform::Rgb& rgb = platform::kPalette[c & 15];
    auto linear = [](int channel) {
        const double s = channel / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

// The least contrast WCAG 2 asks of normal text at level AA.
constexpr double kReadable = 4.5;
constexpr int kDefaultText = 2;  // the seed's text colour

}  // namespace

double contrast(int a, int b) {
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 to 21, whichever colour comes first.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int textOn(int fill, int preferred, bool userSet) {
    // A colour the user set is kept even where its contrast is low.
    if (userSet || contrast(preferred, fill) >= kReadable) return preferred;
    return contrast(1, fill) >= contrast(15, fill) ? 1 : 15;
}

// Choosing colour 2 by hand counts as not set.
int textOnFill(int fill) { return textOn(fill, DsConfig::textClr, DsConfig::textClr != kDefaultText); }

}  // namespace colour
}  // namespace dsview
