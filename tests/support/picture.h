// A snapshot or exported picture as palette indices, and the questions the
// tests of marks ask of one: what colour stands where, how many pixels of a
// colour a rectangle holds, and by how much one picture is another shifted.
#pragma once

#include <string>
#include <vector>

#include "dsview/common.h"
#include "support/test_support.h"

namespace dsview {
namespace testsupport {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<int> index;  // palette index of each pixel, row by row (-1: not of the palette)

    static Picture load(const std::string& path) {
        const platform::RgbImage image = loadPng(path);
        Picture p;
        p.width = image.width;
        p.height = image.height;
        p.index.reserve(image.pixels.size());
        for (const platform::Rgb& c : image.pixels)
            p.index.push_back(paletteIndexOf(c));
        return p;
    }

    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        return index[static_cast<std::size_t>(y) * width + x];
    }

    // Pixels of colour in r, edges included.
    int count(int colour, const Rect& r) const {
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (at(x, y) == colour) ++n;
        return n;
    }
    int count(int colour) const { return count(colour, Rect{0, 0, width - 1, height - 1}); }

    // The one colour in r besides fill, and its pixels; -1 (and 0) when r
    // holds no other colour, -2 when it holds more than one.
    int otherColour(int fill, const Rect& r, int* pixels) const {
        int other = -1;
        *pixels = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) {
                const int c = at(x, y);
                if (c == fill) continue;
                if (other >= 0 && c != other) return -2;
                other = c;
                ++*pixels;
            }
        return other;
    }

    // The lowest row of colour in column x between rows from and to; -1 for none.
    int lowest(int colour, int x, int from, int to) const {
        for (int y = to; y >= from; --y)
            if (at(x, y) == colour) return y;
        return -1;
    }
};

// The smallest d from 0 to maxShift for which every pixel of colour that
// plain has in rows from..to stands d rows lower in shifted, and shifted
// has no pixel of colour in those rows that plain lacks; -1 when none.
inline int verticalShift(const Picture& plain, const Picture& shifted, int colour, int from, int to,
                         int maxShift) {
    for (int d = 0; d <= maxShift; ++d) {
        bool same = true;
        for (int y = from; y <= to && same; ++y)
            for (int x = 0; x < plain.width && same; ++x)
                same = (plain.at(x, y) == colour) == (shifted.at(x, y + d) == colour);
        if (same) return d;
    }
    return -1;
}

}  // namespace testsupport
}  // namespace dsview
