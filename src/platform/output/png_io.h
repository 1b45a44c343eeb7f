// PNG files of the framebuffer and of whole pictures: an indexed PNG
// written row by row to any sink (a file being written, memory), what
// snapshots and exports are written with, and a reader for tests and tools
// that compare them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "platform/output/filewriter.h"

namespace dsview {
namespace platform {

// How the rows are deflated: zlib's level 1 (what snapshots, one before
// every key, are written with), its run-length strategy, or its default
// level 6 (smaller, several times slower).
enum class PngCompression { Level1, RunLength, Level6 };

// An indexed PNG, 4 bits a pixel, with the standard palette (index 0 in
// the background colour) and no row filter, handed to a sink piece by
// piece as its rows come. It holds one packed row and the deflate state,
// whatever the picture's size.
class IndexedPngWriter {
public:
    // Takes size bytes; false stops the picture (the sink keeps why).
    using Sink = bool (*)(void* context, const void* data, std::size_t size);

    IndexedPngWriter() = default;
    ~IndexedPngWriter();
    IndexedPngWriter(const IndexedPngWriter&) = delete;
    IndexedPngWriter& operator=(const IndexedPngWriter&) = delete;

    // Writes the header; false (error: the encoder's reason) on failure.
    bool begin(Sink sink, void* context, int width, int height, int bkColor, PngCompression compression,
               std::string& error);
    // The next rows, width indices each, one after another.
    bool writeRows(const std::uint8_t* indices, int rows, std::string& error);
    // After the last row: the end of the file.
    bool finish(std::string& error);

    // Whether the sink refused a piece (then every call fails).
    bool sinkFailed() const { return m_SinkFailed; }

    // For the encoder's callbacks.
    bool takePiece(const void* data, std::size_t size);

private:
    bool failed(std::string& error);
    void release();

    void* m_Png = nullptr;   // libpng's write struct
    void* m_Info = nullptr;  // and its info struct
    Sink m_Sink = nullptr;
    void* m_Context = nullptr;
    std::vector<std::uint8_t> m_Row;  // one packed row: two pixels a byte
    int m_Width = 0;
    int m_RowsLeft = 0;
    bool m_SinkFailed = false;
    bool m_Broken = false;  // an error stopped the encoder
    std::string m_Message;  // libpng's last error
};

// A row of width colour indices as PNG packs it at 4 bits a pixel: two a
// byte, the left one in the high nibble.
void packIndexedRow(const unsigned char* src, int width, std::uint8_t* row);

// Sinks for IndexedPngWriter: a FileWriter (context), a std::vector of
// bytes (context) that grows.
bool sinkToFile(void* file, const void* data, std::size_t size);
bool sinkToMemory(void* bytes, const void* data, std::size_t size);

// Writes frame as an indexed PNG (through a FileWriter: a temporary name,
// renamed into place when complete) with the standard palette (index 0 in the
// background colour).
bool writeFramePng(const std::string& path, const Framebuffer& frame, std::string& error);

// Writes any picture of colour indices; index 0 shows as bkColor.
bool writeIndexedPng(const std::string& path, const unsigned char* indices, int width, int height,
                     int bkColor, std::string& error);

// The same into a file being written, which the caller then commits or
// discards; snapshot compression.
bool writeIndexedPng(FileWriter& out, const unsigned char* indices, int width, int height, int bkColor,
                     std::string& error);

// The same PNG into out, in memory (for pictures kept inside a page).
bool encodeIndexedPng(std::string& out, const unsigned char* indices, int width, int height, int bkColor,
                      PngCompression compression, std::string& error);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row

    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

bool readPng(const std::string& path, RgbImage& image, std::string& error);

}  // namespace platform
}  // namespace dsview
