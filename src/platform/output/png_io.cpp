/*
 * Encodes colour indices as 4-bit palette PNGs through libpng and decodes PNG files to RGB. An
 * encoder goes through begin(), writeRows() until the height is used up, then finish(); libpng
 * hands its output to pngWrite(), which passes it to the sink through takePiece(). Errors come
 * back by longjmp to the setjmp of the method running at the time, and failed() turns them into a
 * false return. The writeIndexedPng() and encodeIndexedPng() helpers run that whole sequence for
 * one picture.
 */
#include "platform/output/png_io.h"

#include <png.h>
#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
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

// libpng requires that an error handler not return, hence the jump. The text goes first into the
// string registered when the struct was created: m_Message when writing, the caller's error when
// reading.
void pngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}

// Warnings are dropped; with a null handler libpng would print them on standard error itself.
void pngWarning(png_structp, png_const_charp) {}

// The encoder's output goes to the writer's sink in its pieces; a refused
// piece stops the encoding at once (the sink keeps the reason).
void pngWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* writer = static_cast<IndexedPngWriter*>(png_get_io_ptr(png));
    if (!writer->takePiece(data, size)) png_error(png, "write failed");
}

// Must exist though it does nothing: given a null flush function, libpng falls back to its stdio
// one, which takes the io pointer for a FILE*, and here that pointer is the writer.
void pngFlush(png_structp) {}

}  // namespace

// Two pixels a byte, the left one in the high nibble. Eight pixels at a
// time where the machine is little-endian: a snapshot is written before
// every key, and a pixel at a time was a third of its cost.
void packIndexedRow(const unsigned char* src, int width, std::uint8_t* row) {
    int x = 0;
#if defined(__SSE2__)
    // Thirty-two pixels a step, the same sums in 16-bit lanes, then the
    // lanes' low bytes packed side by side.
    const __m128i nibbles = _mm_set1_epi8(0x0F);
    // The pack below saturates, so each lane must be cut to 0..255 first; a leftover high byte
    // would turn the result into 255 or 0.
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    for (; x + 32 <= width; x += 32) {
        __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), nibbles);
        __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x + 16)), nibbles);
        // For a left pixel 3 and a right pixel 10 the lane reads 0x0A03. Shifted left by 4 it is
        // 0xA030, shifted right by 8 it is 0x000A; together they make 0xA03A, and the mask leaves
        // 0x3A.
        a = _mm_and_si128(_mm_or_si128(_mm_slli_epi16(a, 4), _mm_srli_epi16(a, 8)), lowBytes);
        b = _mm_and_si128(_mm_or_si128(_mm_slli_epi16(b, 4), _mm_srli_epi16(b, 8)), lowBytes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x / 2), _mm_packus_epi16(a, b));
    }
#endif
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (; x + 8 <= width; x += 8) {
        std::uint64_t v;
        std::memcpy(&v, src + x, sizeof v);
        // Clears the high nibbles, which would otherwise spill into the neighbouring pixel in the
        // shifts.
        v &= 0x0F0F0F0F0F0F0F0FULL;
        // Each 16-bit lane holds a pair, left pixel low: make its low byte
        // left << 4 | right, then close up the four low bytes.
        v = ((v << 4) | (v >> 8)) & 0x00FF00FF00FF00FFULL;
        // For pixels 1 to 8, v is now 0x0078005600340012. This step gives 0x0000785600003412 and
        // the next 0x78563412, which is stored in little-endian order as the bytes 12 34 56 78.
        v = (v | (v >> 8)) & 0x0000FFFF0000FFFFULL;
        v = (v | (v >> 16)) & 0x00000000FFFFFFFFULL;
        const std::uint32_t four = static_cast<std::uint32_t>(v);
        std::memcpy(row + x / 2, &four, sizeof four);
    }
#endif
    // Takes what the wider steps left, or the whole row without them. Those steps advance by
    // multiples of 8, so x is even here and x / 2 starts a fresh byte. With an odd width the last
    // low nibble is 0: a width of 5 fills three bytes.
    for (; x < width; x += 2) {
        const std::uint8_t hi = static_cast<std::uint8_t>((src[x] & 15) << 4);
        const std::uint8_t lo = x + 1 < width ? static_cast<std::uint8_t>(src[x + 1] & 15) : 0;
        row[x / 2] = hi | lo;
    }
}

IndexedPngWriter::~IndexedPngWriter() { release(); }

void IndexedPngWriter::release() {
    // Makes a repeated call harmless: finish(), failed(), begin() and the destructor all come
    // through here.
    if (!m_Png) return;
    png_structp png = static_cast<png_structp>(m_Png);
    png_infop info = static_cast<png_infop>(m_Info);
    // The info struct is null when its creation failed in begin(), and then only the write struct
    // is there to free.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    m_Png = nullptr;
    m_Info = nullptr;
}

bool IndexedPngWriter::takePiece(const void* data, std::size_t size) {
    // Once a piece is refused the sink is not called again, so it sees no bytes after a gap.
    if (m_SinkFailed || !m_Sink(m_Context, data, size)) {
        m_SinkFailed = true;
        return false;
    }
    return true;
}

// After a longjmp out of libpng: the encoder cannot go on.
bool IndexedPngWriter::failed(std::string& error) {
    // Blocks further rows until the next begin(). When the sink refused, error is left untouched,
    // and the caller has to ask the sink for the reason.
    m_Broken = true;
    release();
    if (!m_SinkFailed) error = "cannot encode PNG" + (m_Message.empty() ? std::string() : " (" + m_Message + ")");
    return false;
}

bool IndexedPngWriter::begin(Sink sink, void* context, int width, int height, int bkColor,
                             PngCompression compression, std::string& error) {
    // Frees a picture abandoned halfway, so one writer can serve several pictures in turn.
    release();
    m_Sink = sink;
    m_Context = context;
    m_Width = width;
    m_RowsLeft = height;
    m_SinkFailed = false;
    m_Broken = false;
    m_Message.clear();
    // libpng keeps where its messages go for the picture's whole life.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &m_Message, pngError, pngWarning);
    if (!png) {
        error = std::strerror(ENOMEM);
        m_Broken = true;
        return false;
    }
    m_Png = png;
    png_infop info = png_create_info_struct(png);
    m_Info = info;
    // The packed row is made before setjmp, so that a longjmp skips no
    // destructor.
    m_Row.assign(static_cast<std::size_t>(width + 1) / 2, 0);
    // Errors from the libpng calls below land here. This jump target is valid only until begin()
    // returns, which is why writeRows() and finish() each set their own.
    if (!info || setjmp(png_jmpbuf(png))) return failed(error);
    png_set_write_fn(png, this, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        // Only slot 0 varies: a bkColor of 2 puts kPalette[2] there, while slot 2 keeps the same
        // colour. The mask keeps the index within the 16 entries.
        const Rgb& c = kPalette[i == 0 ? (bkColor & 15) : i];
        palette[i].red = c.r;
        palette[i].green = c.g;
        palette[i].blue = c.b;
    }
    png_set_PLTE(png, info, palette, 16);
    switch (compression) {
        case PngCompression::Level1:
            png_set_compression_level(png, 1);
            break;
        case PngCompression::RunLength:
            png_set_compression_level(png, 1);
            png_set_compression_strategy(png, Z_RLE);
            break;
        case PngCompression::Level6:
            png_set_compression_level(png, 6);
            break;
    }
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    return true;
}

bool IndexedPngWriter::writeRows(const std::uint8_t* indices, int rows, std::string& error) {
    // Also the case before begin() and after finish(), as m_Png is null then; error is not set.
    if (!m_Png || m_Broken) return false;
    // Refused before anything is encoded, so the picture can still go on with a smaller batch.
    if (rows > m_RowsLeft) {
        error = "more rows than the picture has";
        return false;
    }
    png_structp png = static_cast<png_structp>(m_Png);
    if (setjmp(png_jmpbuf(png))) return failed(error);
    const std::size_t stride = static_cast<std::size_t>(m_Width);
    for (int y = 0; y < rows; ++y) {
        // The source has one byte a pixel and the packed row half that, so m_Row is reused for
        // each row.
        packIndexedRow(indices + static_cast<std::size_t>(y) * stride, m_Width, m_Row.data());
        png_write_row(png, m_Row.data());
    }
    m_RowsLeft -= rows;
    return true;
}

bool IndexedPngWriter::finish(std::string& error) {
    if (!m_Png || m_Broken) return false;
    // The encoder stays intact here, so the caller may write the remaining rows and call finish()
    // again.
    if (m_RowsLeft != 0) {
        error = "the picture has rows not yet written";
        return false;
    }
    png_structp png = static_cast<png_structp>(m_Png);
    if (setjmp(png_jmpbuf(png))) return failed(error);
    png_write_end(png, static_cast<png_infop>(m_Info));
    release();
    return true;
}

bool sinkToFile(void* file, const void* data, std::size_t size) {
    return static_cast<FileWriter*>(file)->write(data, size);
}

bool sinkToMemory(void* bytes, const void* data, std::size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(bytes);
    const auto* from = static_cast<const std::uint8_t*>(data);
    // An exception must not travel through libpng's C frames; false makes pngWrite() raise a
    // libpng error instead.
    try {
        out->insert(out->end(), from, from + size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool writeIndexedPng(FileWriter& out, const unsigned char* indices, int width, int height, int bkColor,
                     std::string& error) {
    IndexedPngWriter png;
    std::string why;
    if (png.begin(sinkToFile, &out, width, height, bkColor, PngCompression::Level1, why) &&
        png.writeRows(indices, height, why) && png.finish(why))
        return true;
    // A failure of the file itself takes precedence, since why stays empty when the sink refused a
    // piece. Otherwise the encoder's reason is given with the path in front.
    if (out.failed()) error = out.failureText();
    else error = out.path() + ": " + (why.empty() ? std::string("cannot encode PNG") : why);
    return false;
}

bool writeIndexedPng(const std::string& path, const unsigned char* indices, int width, int height,
                     int bkColor, std::string& error) {
    FileWriter out;
    if (!out.open(path, error)) return false;
    // Fast: snapshots are written before every key.
    if (!writeIndexedPng(out, indices, width, height, bkColor, error)) return false;
    // Reached only after the whole picture was accepted; a failure above returns without
    // committing.
    return out.commit(error);
}

bool writeFramePng(const std::string& path, const Framebuffer& frame, std::string& error) {
    return writeIndexedPng(path, frame.pixels, Framebuffer::kWidth, Framebuffer::kHeight,
                           frame.bkColor, error);
}

namespace {

bool sinkToString(void* bytes, const void* data, std::size_t size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    return true;
}

}  // namespace

bool encodeIndexedPng(std::string& out, const unsigned char* indices, int width, int height, int bkColor,
                      PngCompression compression, std::string& error) {
    // Pieces are appended, so old contents must go first. After a failure out may hold the start
    // of a picture.
    out.clear();
    IndexedPngWriter png;
    std::string why;
    if (png.begin(sinkToString, &out, width, height, bkColor, compression, why) &&
        png.writeRows(indices, height, why) && png.finish(why))
        return true;
    error = why.empty() ? std::string("cannot encode PNG") : why;
    return false;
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
    // Together these four settings bring palette, grey, 16-bit and alpha pictures to plain 8-bit
    // RGB, the three bytes a pixel that the copy loop at the end counts on.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    // Must follow the settings above and precede png_get_rowbytes(), which then reports the
    // converted size: 15 bytes for an RGB row 5 pixels wide.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    data.resize(rowBytes * height);
    rows.resize(height);
    // Filled only after data has its final size, as a later resize could move the bytes these
    // pointers refer to.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = data.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    // The image is changed only from here on, once decoding has succeeded. The rows lie in data,
    // not in libpng's memory, so they outlast the struct just destroyed.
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
