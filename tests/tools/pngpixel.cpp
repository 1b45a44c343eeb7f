// pngpixel FILE X Y            prints the palette colour (0..15) at (X, Y)
// pngpixel FILE L T R B C      prints how many pixels of palette colour C lie
//                              in the rectangle L..R x T..B (inclusive)
// Colours outside the 16-colour palette print as -1. Exit 2 when the file
// cannot be read or the arguments are wrong.
#include <cstdio>
#include <cstdlib>

#include "dsview/platform/platform.h"
#include "platform/output/png_io.h"

namespace {

int paletteIndex(const dsview::platform::Rgb& c) {
    for (int i = 0; i < 16; ++i) {
        const dsview::platform::Rgb& p = dsview::platform::kPalette[i];
        if (p.r == c.r && p.g == c.g && p.b == c.b) return i;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 7) {
        std::fprintf(stderr, "usage: pngpixel FILE X Y | pngpixel FILE L T R B C\n");
        return 2;
    }
    dsview::platform::RgbImage image;
    std::string error;
    if (!dsview::platform::readPng(argv[1], image, error)) {
        std::fprintf(stderr, "pngpixel: %s\n", error.c_str());
        return 2;
    }
    int v[5];
    for (int i = 2; i < argc; ++i)
        v[i - 2] = std::atoi(argv[i]);
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; };
    if (argc == 4) {
        if (!inside(v[0], v[1])) {
            std::fprintf(stderr, "pngpixel: (%d, %d) is outside the image\n", v[0], v[1]);
            return 2;
        }
        std::printf("%d\n", paletteIndex(image.at(v[0], v[1])));
        return 0;
    }
    int count = 0;
    for (int y = v[1]; y <= v[3]; ++y)
        for (int x = v[0]; x <= v[2]; ++x)
            if (inside(x, y) && paletteIndex(image.at(x, y)) == v[4]) ++count;
    std::printf("%d\n", count);
    return 0;
}
