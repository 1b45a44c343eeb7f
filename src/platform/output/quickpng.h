// An indexed PNG encoder of the library's own, for the film's frames: the
// pictures of lists, trees and graphs are mostly background with a few
// rows of boxes, text and lines, and most of their bytes are runs of one
// value or copies of the row above. So the encoder looks for just those two
// kinds of match (plus literals), in steps of eight bytes, and deflates
// what it finds with Huffman codes made for each band. Its time goes with
// what is drawn rather than with the picture's area (zlib scans every
// byte, and level 6 was nearly all of a film's time); the file is a
// little larger than zlib's level 6 makes it. Same interface and same
// pictures as IndexedPngWriter: 4 bits a pixel, the standard palette,
// index 0 in the background colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dsview {
namespace platform {

class QuickPngWriter {
public:
    // Takes size bytes; false stops the picture.
    using Sink = bool (*)(void* context, const void* data, std::size_t size);

    // Writes the header; false (error: why) when the size is impossible
    // or the sink refuses it.
    bool begin(Sink sink, void* context, int width, int height, int bkColor, std::string& error);
    // The next rows, width indices each, one after another.
    bool writeRows(const std::uint8_t* indices, int rows, std::string& error);
    // The same, leaving the rows all zero: a canvas kept clear between
    // pictures is cleared only where something was drawn.
    bool writeRowsClearing(std::uint8_t* indices, int rows, std::string& error);
    // After the last row: the end of the file.
    bool finish(std::string& error);

    bool sinkFailed() const { return m_SinkFailed; }

    struct Token {
        std::uint16_t length;    // a literal's byte, or a match's length (3..258)
        std::uint16_t distance;  // 0 for a literal, else 1..32768
        std::uint32_t count;     // how many times in a row
    };

private:
    bool encodeRows(const std::uint8_t* indices, int rows, std::uint8_t* clear, std::string& error);
    bool chunk(const char type[4], const std::uint8_t* data, std::size_t size);
    void encodeRow(const std::uint8_t* row, bool repeat);
    void flushZeros();
    void keepInWindow(std::size_t zeros);
    void addToChecksum(std::size_t n, std::uint64_t sum, std::uint64_t weighted);
    bool writeBlock(std::string& error);

    Sink m_Sink = nullptr;
    void* m_Context = nullptr;
    int m_Width = 0;
    int m_RowsLeft = 0;
    std::size_t m_Stride = 0;  // a row's bytes with its filter byte
    bool m_SinkFailed = false;
    bool m_Broken = false;
    // The stream's last bytes, the row being encoded after them: stream
    // byte m_WindowStart + i is m_Window[i], for i below m_WindowEnd.
    std::vector<std::uint8_t> m_Window;
    std::uint64_t m_WindowStart = 0;
    std::size_t m_WindowEnd = 0;
    bool m_HasPrevious = false;
    std::size_t m_PendingZeros = 0;  // zero bytes of background rows not yet coded
    int m_Last = -1;                 // the last byte coded, -1 before the first
    std::uint64_t m_Coded = 0;       // bytes of the stream before the row being encoded
    std::vector<std::uint64_t> m_Seen;  // by a hash of four bytes: where they last began, + 1
    std::uint64_t m_RowSum = 0;      // the checksum's sums of the last row coded
    std::uint64_t m_RowWeighted = 0;
    std::vector<Token> m_Tokens;
    std::uint32_t m_AdlerA = 1;
    std::uint32_t m_AdlerB = 0;
    std::vector<std::uint8_t> m_Out;  // deflate's bytes not yet in an IDAT chunk
    std::uint64_t m_Bits = 0;         // bits not yet a whole byte of m_Out
    int m_BitCount = 0;
};

}  // namespace platform
}  // namespace dsview
