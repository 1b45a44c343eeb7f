// PNG files of the framebuffer: what snapshots are written with, and a
// reader for tests and tools that compare them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "platform/filewriter.h"

namespace dsview {
namespace platform {

// Writes frame as an indexed PNG (through a FileWriter: a temporary name,
// renamed into place when complete) with the standard palette (index 0 in the
// background colour).
bool writeFramePng(const std::string& path, const Framebuffer& frame, std::string& error);

// Writes any picture of colour indices; index 0 shows as bkColor.
bool writeIndexedPng(const std::string& path, const unsigned char* indices, int width, int height,
                     int bkColor, std::string& error);

// The same into a file being written, which the caller then commits or
// discards. Rows are packed and handed on one at a time, so a picture of
// any size costs one row of memory besides its indices. level is zlib's
// compression level, 1 (fast) to 9.
bool writeIndexedPng(FileWriter& out, const unsigned char* indices, int width, int height, int bkColor,
                     int level, std::string& error);

// The same PNG into out, in memory (for pictures kept inside a page).
bool encodeIndexedPng(std::string& out, const unsigned char* indices, int width, int height, int bkColor,
                      int level, std::string& error);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row

    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

bool readPng(const std::string& path, RgbImage& image, std::string& error);

}  // namespace platform
}  // namespace dsview
