// pngdiff A B: exit 0 when the two PNG files show the same pixels,
// 1 (with the first difference) when they do not, 2 when one cannot be read.
#include <cstdio>

#include "platform/output/png_io.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pngdiff A.png B.png\n");
        return 2;
    }
    dsview::platform::RgbImage a, b;
    std::string error;
    if (!dsview::platform::readPng(argv[1], a, error) || !dsview::platform::readPng(argv[2], b, error)) {
        std::fprintf(stderr, "pngdiff: %s\n", error.c_str());
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::printf("%s: %dx%d, %s: %dx%d\n", argv[1], a.width, a.height, argv[2], b.width, b.height);
        return 1;
    }
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto& p = a.at(x, y);
            const auto& q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                std::printf("first difference at (%d, %d): %d,%d,%d vs %d,%d,%d\n", x, y, p.r, p.g, p.b,
                            q.r, q.g, q.b);
                return 1;
            }
        }
    return 0;
}
