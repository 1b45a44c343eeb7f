// The film's own PNG encoder: whatever the picture, libpng reads back the
// same pixels, in every size and shape of picture its matches meet (runs,
// rows like the one above, rows too wide for a copy to reach, several
// deflate blocks), however the rows are handed to it.
#include "platform/output/quickpng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/output/png_io.h"
#include "support/picture.h"
#include "support/test_support.h"

using dsview::platform::QuickPngWriter;
using dsview::testsupport::Picture;

namespace {

// Encodes pictures held as one colour index per byte with QuickPngWriter, collecting the file in
// memory, then writes it to disk and loads it back to compare pixels. A writer is used in a fixed
// order: begin with the size and background colour, then rows from the top until the height is
// reached, then finish. Handing the rows over in different portions has to give identical bytes.
// The last tests cover the variant that clears the caller's rows, and the errors for wrong sizes,
// wrong row counts and a sink that refuses data.
std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& indices, int width, int height, int bkColor,
                                 int rowsAtATime) {
    std::vector<std::uint8_t> png;
    QuickPngWriter writer;
    std::string error;
    EXPECT_TRUE(writer.begin(dsview::platform::sinkToMemory, &png, width, height, bkColor, error)) << error;
    for (int top = 0; top < height; top += rowsAtATime) {
        // The last portion may be shorter: 20 rows taken 8 at a time go as 8, 8 and 4.
        const int rows = std::min(rowsAtATime, height - top);
        EXPECT_TRUE(writer.writeRows(indices.data() + static_cast<std::size_t>(top) * width, rows, error)) << error;
    }
    EXPECT_TRUE(writer.finish(error)) << error;
    return png;
}

Picture decode(const std::vector<std::uint8_t>& png, const std::string& dir) {
    const std::string path = dir + "/picture.png";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
    return Picture::load(path);
}

// colour gives the index, 0 to 15, of one pixel; it is called row by row from the left, so cases
// that draw from random depend on that order.
struct Case {
    const char* name;
    int width;
    int height;
    std::function<int(int x, int y, std::mt19937& random)> colour;
};

TEST(QuickPngTest, LibpngReadsBackEveryPixel) {
    // Two pixels share a byte and each row has a filter byte in front, which decides the widths
    // here. 517 pixels take 259 + 1 = 260 bytes, two more than deflate's longest match of 258; one
    // pixel takes 2 bytes, below its shortest match of 3; 70001 pixels take 35002 bytes, beyond
    // its 32768-byte window.
    const Case cases[] = {
        {"one pixel", 1, 1, [](int, int, std::mt19937&) { return 9; }},
        {"background only", 640, 480, [](int, int, std::mt19937&) { return 0; }},
        {"noise, odd width", 101, 37, [](int, int, std::mt19937& r) { return static_cast<int>(r() % 16); }},
        {"boxes and text-like rows", 640, 466,
         [](int x, int y, std::mt19937& r) {
             if (y >= 100 && y < 116 && x % 42 < 30) return (y == 100 || y == 115 || x % 42 == 0) ? 1 : 0;
             if (y >= 104 && y < 112 && x % 42 > 4 && x % 42 < 20) return static_cast<int>(r() % 3) * 2;
             return y == 300 ? 12 : 0;
         }},
        {"runs longer than a match, crossing rows", 7, 400, [](int, int y, std::mt19937&) { return y / 100; }},
        {"a row a copy cannot reach (over 32 KiB)", 70001, 3,
         [](int x, int y, std::mt19937&) { return (x / 5 + y) % 16 == 0 ? 0 : (x / 5) % 16; }},
        {"many blocks", 1000, 300, [](int, int, std::mt19937& r) { return static_cast<int>(r() % 16); }},
        {"the same row over and over", 333, 200, [](int x, int, std::mt19937&) { return (x * 7) % 16; }},
        // A repeated row whose last bytes are too few for a match of their own.
        {"a repeated row of two bytes", 1, 9, [](int, int, std::mt19937&) { return 5; }},
        {"a repeated row of 258 + 2 bytes", 517, 4, [](int x, int, std::mt19937&) { return x % 16; }},
    };
    const std::string dir = dsview::testsupport::makeTempDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh generator with a fixed seed gives each case the same pixels on every run,
        // whatever cases come before it.
        std::mt19937 random(7);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                indices[static_cast<std::size_t>(y) * c.width + x] = static_cast<std::uint8_t>(c.colour(x, y, random));
        // All at once, and a row at a time: the same file.
        const std::vector<std::uint8_t> whole = encode(indices, c.width, c.height, 0, c.height);
        EXPECT_EQ(encode(indices, c.width, c.height, 0, 1), whole);
        const Picture back = decode(whole, dir);
        // The sizes are asserted first because the loop below indexes back.index by the length of
        // indices.
        ASSERT_EQ(back.width, c.width);
        ASSERT_EQ(back.height, c.height);
        // Counting the differences gives one failure per case instead of one per pixel.
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < indices.size(); ++i) wrong += back.index[i] != indices[i];
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(QuickPngTest, IndexZeroIsTheBackgroundColour) {
    const std::vector<std::uint8_t> indices = {0, 4, 0, 15};
    // With background colour 1, index 0 reads back as 1, while 4 and 15 keep their values.
    const Picture back = decode(encode(indices, 2, 2, 1, 2), dsview::testsupport::makeTempDir());
    EXPECT_EQ(back.index, (std::vector<int>{1, 4, 1, 15}));
}

TEST(QuickPngTest, ClearingLeavesTheRowsZeroAndEncodesTheSame) {
    std::vector<std::uint8_t> indices(64 * 20, 0);
    for (int y = 5; y < 9; ++y) indices[static_cast<std::size_t>(y) * 64 + 3] = 14;
    // The expected file has to be made before the clearing call, which sets indices to zero.
    const std::vector<std::uint8_t> plain = encode(indices, 64, 20, 0, 20);
    std::vector<std::uint8_t> png;
    QuickPngWriter writer;
    std::string error;
    ASSERT_TRUE(writer.begin(dsview::platform::sinkToMemory, &png, 64, 20, 0, error));
    ASSERT_TRUE(writer.writeRowsClearing(indices.data(), 20, error)) << error;
    ASSERT_TRUE(writer.finish(error)) << error;
    EXPECT_EQ(png, plain);
    EXPECT_EQ(indices, std::vector<std::uint8_t>(64 * 20, 0));
}

TEST(QuickPngTest, ImpossibleRequestsAndARefusingSinkFail) {
    std::vector<std::uint8_t> png;
    std::string error;
    QuickPngWriter none;
    EXPECT_FALSE(none.begin(dsview::platform::sinkToMemory, &png, 0, 5, 0, error));
    EXPECT_NE(error.find("no pixels"), std::string::npos) << error;

    // One row of eight pixels: asking for two must be refused before a second row is read from
    // this buffer.
    const std::vector<std::uint8_t> row(8, 3);
    QuickPngWriter tooMany;
    ASSERT_TRUE(tooMany.begin(dsview::platform::sinkToMemory, &png, 8, 1, 0, error));
    EXPECT_FALSE(tooMany.writeRows(row.data(), 2, error));
    EXPECT_EQ(error, "more rows than the picture has");
    QuickPngWriter tooFew;
    ASSERT_TRUE(tooFew.begin(dsview::platform::sinkToMemory, &png, 8, 2, 0, error));
    ASSERT_TRUE(tooFew.writeRows(row.data(), 1, error));
    // One of two rows was written, so finish has to report the gap rather than end a short
    // picture.
    EXPECT_FALSE(tooFew.finish(error));
    EXPECT_EQ(error, "the picture has rows not yet written");

    QuickPngWriter refused;
    // This sink turns down every write, so begin already fails, and sinkFailed tells that cause
    // from a bad request.
    auto refuse = [](void*, const void*, std::size_t) { return false; };
    EXPECT_FALSE(refused.begin(refuse, nullptr, 8, 1, 0, error));
    EXPECT_TRUE(refused.sinkFailed());
    // The failure lasts: a valid row is refused as well once the sink has failed.
    EXPECT_FALSE(refused.writeRows(row.data(), 1, error));
}

}  // namespace
