// The floor programs' one zlib call per picture: each file holds the bytes
// a PNG's image data deflates (a filter byte and the packed pixels of every
// row), read beforehand and deflated once at level 1, as snapshots are.
#pragma once

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

inline void floorEncode(int count, char** files) {
    for (int i = 0; i < count; i++) {
        std::FILE* f = std::fopen(files[i], "rb");
        if (f == NULL) std::exit(3);
        std::vector<unsigned char> raw;
        unsigned char buf[1 << 16];
        std::size_t got = 0;
        while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) raw.insert(raw.end(), buf, buf + got);
        std::fclose(f);
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::vector<unsigned char> out(size);
        if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK) std::exit(4);
        std::printf("%lu\n", static_cast<unsigned long>(size));
    }
}
