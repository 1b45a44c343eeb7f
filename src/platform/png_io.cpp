/*
 * Turns pictures of 4-bit colour indices into palette PNGs with libpng, in a file or in memory,
 * and reads PNGs back as RGB. The writers share one encoder, a template over the sink that takes
 * its output, and packRow feeds it one row at a time. libpng's errors arrive as a long jump from
 * pngError to the setjmp in the encoder or reader, which frees libpng's structures and returns a
 * failure; the message travels through the string given when the structure was created.
 */
#include "platform/png_io.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace dsview {
namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void pngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    // libpng requires that an error handler not return; the 1 makes the waiting setjmp take its
    // clean-up branch.
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The encoder's output goes to its sink in pieces (a FileWriter, or a
// string in memory); a refused piece stops the encoding at once (the
// writer keeps the reason).
template <typename Sink>
void pngWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Sink*>(png_get_io_ptr(png));
    if (!out->write(data, size)) png_error(png, "write failed");
}

// Passed explicitly because libpng's default flush would take the sink pointer for a FILE.
void pngFlush(png_structp) {}

// Two pixels a byte, the left one in the high nibble. Eight pixels at a
// time where the machine is little-endian: a snapshot is written before
// every key, and a pixel at a time was a third of its cost.
void packRow(const unsigned char* src, int width, png_byte* row) {
    int x = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (; x + 8 <= width; x += 8) {
        std::uint64_t v;
        std::memcpy(&v, src + x, sizeof v);
        // High nibbles are cleared so that the shifts cannot spill them into a neighbouring pixel.
        v &= 0x0F0F0F0F0F0F0F0FULL;
        // Each 16-bit lane holds a pair, left pixel low: make its low byte
        // left << 4 | right, then close up the four low bytes.
        v = ((v << 4) | (v >> 8)) & 0x00FF00FF00FF00FFULL;
        // Pixels 1 to 8 give the lanes 0x0012, 0x0034, 0x0056 and 0x0078; this step makes 0x3412
        // and 0x7856, the next 0x78563412, which little-endian memory stores as 12 34 56 78.
        v = (v | (v >> 8)) & 0x0000FFFF0000FFFFULL;
        v = (v | (v >> 16)) & 0x00000000FFFFFFFFULL;
        const std::uint32_t four = static_cast<std::uint32_t>(v);
        std::memcpy(row + x / 2, &four, sizeof four);
    }
#endif
    // Takes the pixels left over, or the whole row on other machines. Width 13 leaves five: bytes
    // 4 and 5 are full, and byte 6 holds the last pixel with a zero low nibble.
    for (; x < width; x += 2) {
        const png_byte hi = static_cast<png_byte>((src[x] & 15) << 4);
        const png_byte lo = x + 1 < width ? static_cast<png_byte>(src[x + 1] & 15) : 0;
        row[x / 2] = hi | lo;
    }
}

}  // namespace

namespace {

// A picture kept in memory.
struct StringSink {
    std::string& bytes;
    bool write(const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);
        return true;
    }
};

// NoMemory means libpng's write structure could not be made; libpng failures after that are
// Failed, whatever their cause.
enum class Encoded { Done, NoMemory, Failed };

// The encoder over any sink with write(data, size); reason gets libpng's
// word on a failure.
template <typename Sink>
Encoded encodeIndexed(Sink& out, const unsigned char* indices, int width, int height, int bkColor, int level,
                      std::string& reason) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, pngError, pngWarning);
    if (!png) return Encoded::NoMemory;
    png_infop info = png_create_info_struct(png);
    // Packed rows: two pixels a byte. Allocated before setjmp so that a
    // longjmp cannot skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(width + 1) / 2);
    // Later libpng errors come back here as a second, nonzero return. png and info must not be
    // changed between here and such a jump, or their values would be indeterminate.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return Encoded::Failed;
    }
    png_set_write_fn(png, &out, pngWrite<Sink>, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        // Index 0 takes the background's colour, so the pixels need no rewriting: with bkColor 1
        // it shows as (0, 0, 170), the same as index 1.
        const Rgb& c = kPalette[i == 0 ? (bkColor & 15) : i];
        palette[i].red = c.r;
        palette[i].green = c.g;
        palette[i].blue = c.b;
    }
    png_set_PLTE(png, info, palette, 16);
    png_set_compression_level(png, level);
    // Indices are labels, not amounts, so filtering by neighbouring values seldom helps a palette
    // picture and costs time.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        packRow(indices + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return Encoded::Done;
}

}  // namespace

bool writeIndexedPng(FileWriter& out, const unsigned char* indices, int width, int height, int bkColor,
                     int level, std::string& error) {
    std::string reason;
    switch (encodeIndexed(out, indices, width, height, bkColor, level, reason)) {
        case Encoded::Done:
            return true;
        case Encoded::NoMemory:
            error = out.path() + ": " + std::strerror(ENOMEM);
            return false;
        case Encoded::Failed:
            break;
    }
    // The file's own reason comes first, since libpng would only know that a write failed.
    if (out.failed())
        error = out.failureText();
    else
        error = out.path() + ": cannot encode PNG" + (reason.empty() ? "" : " (" + reason + ")");
    return false;
}

bool encodeIndexedPng(std::string& out, const unsigned char* indices, int width, int height, int bkColor,
                      int level, std::string& error) {
    out.clear();
    StringSink sink{out};
    std::string reason;
    switch (encodeIndexed(sink, indices, width, height, bkColor, level, reason)) {
        case Encoded::Done:
            return true;
        case Encoded::NoMemory:
            error = std::strerror(ENOMEM);
            return false;
        case Encoded::Failed:
            break;
    }
    error = "cannot encode PNG" + (reason.empty() ? std::string() : " (" + reason + ")");
    return false;
}

bool writeIndexedPng(const std::string& path, const unsigned char* indices, int width, int height,
                     int bkColor, std::string& error) {
    FileWriter out;
    if (!out.open(path, error)) return false;
    // Fast: snapshots are written before every key.
    if (!writeIndexedPng(out, indices, width, height, bkColor, 1, error)) return false;
    // The earlier returns skip this, so a failed picture never takes the final name.
    return out.commit(error);
}

bool writeFramePng(const std::string& path, const Framebuffer& frame, std::string& error) {
    return writeIndexedPng(path, frame.pixels, Framebuffer::kWidth, Framebuffer::kHeight,
                           frame.bkColor, error);
}

bool readPng(const std::string& path, RgbImage& image, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> data;
    std::vector<png_bytep> rows;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (error.empty()) error = "cannot decode PNG";
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These conversions bring palette, grey, 16-bit and transparent pictures to three bytes a
    // pixel, which the copy at the end relies on. Alpha is dropped, not blended.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Asked after the update, so the size is that of the converted rows, not of the file's.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    data.resize(rowBytes * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = data.data() + y * rowBytes;
    // Reading through pointers to all rows lets libpng assemble interlaced pictures, which take
    // several passes.
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    // Filled in after decoding is complete, so a libpng failure leaves image as it was.
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (png_uint_32 y = 0; y < height; ++y)
        for (png_uint_32 x = 0; x < width; ++x) {
            const png_byte* p = rows[y] + 3 * x;
            image.pixels[static_cast<std::size_t>(y) * width + x] = Rgb{p[0], p[1], p[2]};
        }
    return true;
}

}  // namespace platform
}  // namespace dsview
